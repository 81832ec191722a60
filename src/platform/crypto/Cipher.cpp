/*
 * Enciphers and deciphers whole texts in memory through OpenSSL. Encrypt fills one buffer with the
 * random vector and the ciphertext behind it and encodes the two together; Decrypt decodes, splits
 * at the same place and reverses the steps. A key of the wrong length throws std::invalid_argument
 * before any other work, while a text that does not decipher throws CipherError.
 */
#include "platform/crypto/Cipher.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/CipherError.h"

#include <limits>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace brannoch {

namespace {
using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The smart pointer frees the context on each way out, the throwing ones included.
Context NewContext()
{
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw std::bad_alloc();
    return context;
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL gets the key as a bare pointer and reads 24 bytes from it, so a shorter key would be
// read past its end.
void CheckKey(std::string_view key)
{
    if (key.size() != Cipher::KeyBytes)
        throw std::invalid_argument("The cipher key must be 24 bytes long.");
}

// OpenSSL takes lengths as int. The margin of 32 leaves room for the padding block, so that
// written + last cannot overflow.
int Size(std::size_t size)
{
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max() - 32))
        throw std::length_error("The text is too long to encipher.");
    return static_cast<int>(size);
}
} // namespace

std::string Cipher::Encrypt(std::string_view plain, std::string_view key)
{
    CheckKey(key);
    // The second VectorBytes is room for padding, which adds 1 to 16 bytes. A text of 20 bytes
    // gets a buffer of 52, of which 16 + 32 = 48 are used, and these become 64 characters of
    // base64.
    std::string output(VectorBytes + plain.size() + VectorBytes, '\0');
    if (RAND_bytes(Bytes(output), static_cast<int>(VectorBytes)) != 1)
        throw std::runtime_error("The system has no randomness for the cipher's vector.");

    Context context = NewContext();
    int written = 0;
    int last = 0;
    unsigned char* cipher = Bytes(output) + VectorBytes;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_192_cbc(), nullptr, Bytes(key), Bytes(output)) != 1
        || EVP_EncryptUpdate(context.get(), cipher, &written, Bytes(plain), Size(plain.size())) != 1
        || EVP_EncryptFinal_ex(context.get(), cipher + written, &last) != 1)
        throw std::runtime_error("The text could not be enciphered.");
    output.resize(VectorBytes + static_cast<std::size_t>(written + last));
    return Base64::Encode(output);
}

std::string Cipher::Decrypt(std::string_view text, std::string_view key)
{
    CheckKey(key);
    const std::string data = Base64::Decode(text);
    // The vector and at least one padded block.
    if (data.size() < 2 * VectorBytes || data.size() % VectorBytes != 0)
        throw CipherError("The enciphered text is too short or cut off.");

    const std::string_view vector = std::string_view(data).substr(0, VectorBytes);
    const std::string_view cipher = std::string_view(data).substr(VectorBytes);
    // One block more than the ciphertext, the room OpenSSL asks for when it deciphers with
    // padding.
    std::string plain(cipher.size() + VectorBytes, '\0');
    Context context = NewContext();
    int written = 0;
    int last = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_192_cbc(), nullptr, Bytes(key), Bytes(vector)) != 1
        || EVP_DecryptUpdate(context.get(), Bytes(plain), &written, Bytes(cipher), Size(cipher.size())) != 1)
        throw CipherError("The enciphered text could not be deciphered.");
    // The last block is held back until here, where its padding is checked and removed. For 32
    // bytes of ciphertext from a text of 20, the update writes 16 and this call 4.
    if (EVP_DecryptFinal_ex(context.get(), Bytes(plain) + written, &last) != 1)
        throw CipherError("The enciphered text does not decipher under this key: its padding does not check out.");
    plain.resize(static_cast<std::size_t>(written + last));
    return plain;
}

} // namespace brannoch
