#include "platform/crypto/Base64.h"

#include "platform/crypto/CipherError.h"

#include <openssl/evp.h>

namespace brannoch {

namespace {
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool InAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Base64::Decode(std::string_view text)
{
    // OpenSSL's block decoder accepts stray padding and spaces inside a quantum, so the text is checked here first.
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!IsSpace(c))
            compact.push_back(c);
    }
    if (compact.size() % 4 != 0)
        throw CipherError("The text is not base64: its length is not a multiple of four.");
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
        ++padding;
    for (std::size_t i = 0; i + padding < compact.size(); ++i) {
        if (!InAlphabet(compact[i]))
            throw CipherError("The text is not base64: it holds a character outside the alphabet.");
    }
    if (compact.empty())
        return {};

    std::string bytes(compact.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
        reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
    if (decoded < 0)
        throw CipherError("The text is not base64.");
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

} // namespace brannoch
