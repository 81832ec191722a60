/*
 * Passes save text through the platform cipher in both directions, fetching the key from the
 * configuration at each call.
 */
#include "core/saves/SaveCipher.h"

#include "platform/config/Config.h"
#include "platform/crypto/Cipher.h"

namespace brannoch {

std::string SaveCipher::Encrypt(std::string_view text)
{
    return Cipher::Encrypt(text, Config::Get().CipherKey());
}

std::string SaveCipher::Decrypt(std::string_view text)
{
    return Cipher::Decrypt(text, Config::Get().CipherKey());
}

} // namespace brannoch
