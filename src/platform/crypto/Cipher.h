#pragma once

#include <string>
#include <string_view>

namespace brannoch {

/// The cipher of every save file: AES-192 in CBC mode with PKCS7 padding under a 24-byte key, a fresh random
/// 16-byte vector per text, stored as base64 of the vector followed by the ciphertext. The key is taken byte for byte
/// as it stands, so files written under the same key text open on every installation.
class Cipher {
public:
    static constexpr std::size_t KeyBytes = 24;
    static constexpr std::size_t VectorBytes = 16;

    /// Throws std::invalid_argument when the key is not 24 bytes long.
    static std::string Encrypt(std::string_view plain, std::string_view key);
    /// Throws CipherError for a text that is not base64, too short or wrongly padded.
    static std::string Decrypt(std::string_view text, std::string_view key);
};

} // namespace brannoch
