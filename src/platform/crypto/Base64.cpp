/*
 * Converts between bytes and base64 with OpenSSL's block coder. Encode sizes its text in advance
 * and fills it in one call. Decode checks length, padding and alphabet itself before it calls
 * OpenSSL, then cuts off the bytes that stand for padding.
 */
#include "platform/crypto/Base64.h"

#include "platform/crypto/CipherError.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <openssl/evp.h>
#include <string_view>

namespace brannoch {

namespace {
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool InAlphabet(char c)
{
    // Built at compile time and indexed by unsigned byte, because a plain char may be signed and
    // 0xC3 would then index below zero.
    static constexpr auto alphabet = [] {
        std::array<bool, 256> in {};
        for (const char letter : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"))
            in[static_cast<unsigned char>(letter)] = true;
        return in;
    }();
    return alphabet[static_cast<unsigned char>(c)];
}
} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    // Four characters for each started group of three bytes: 5 bytes give 4 * (7 / 3) = 8. OpenSSL
    // also writes a closing zero, which falls on the string's own terminator.
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::string Base64::Decode(std::string_view text)
{
    // OpenSSL's block decoder accepts stray padding and spaces inside a quantum, so the text is checked here first.
    // A text of the alphabet and its padding alone, as the game writes them, is decoded where it stands.
    std::string compact;
    std::string_view quanta = text;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return InAlphabet(c) || c == '='; })) {
        compact.reserve(text.size());
        // Another foreign character is kept, so that the alphabet check below refuses it.
        std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return !IsSpace(c); });
        quanta = compact;
    }
    if (quanta.size() % 4 != 0)
        throw CipherError("The text is not base64: its length is not a multiple of four.");
    std::size_t padding = 0;
    // Stops at two, so a third '=' is left to fail the alphabet check.
    while (padding < 2 && padding < quanta.size() && quanta[quanta.size() - 1 - padding] == '=')
        ++padding;
    if (!std::all_of(quanta.begin(), quanta.end() - static_cast<std::ptrdiff_t>(padding), InAlphabet))
        throw CipherError("The text is not base64: it holds a character outside the alphabet.");
    if (quanta.empty())
        return {};

    std::string bytes(quanta.size() / 4 * 3, '\0');
    const int decoded = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
        reinterpret_cast<const unsigned char*>(quanta.data()), static_cast<int>(quanta.size()));
    if (decoded < 0)
        throw CipherError("The text is not base64.");
    // OpenSSL counts padding as zero bytes: "QUI=" decodes to 3 bytes, less 1 for its padding,
    // which leaves "AB".
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

} // namespace brannoch
