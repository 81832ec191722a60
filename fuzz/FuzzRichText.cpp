// The markup of the game's texts: every reading of it, on any text, ends and keeps its promises.
#include "core/text/RichText.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace brannoch;

namespace {
/// Every text reaches the markup as UTF-8: typed through the window or read from JSON, which refuses anything else.
bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1
            : lead >> 5 == 0x6                 ? 2
            : lead >> 4 == 0xE                 ? 3
            : lead >> 3 == 0x1E                ? 4
                                               : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int reveal = data[0] - 8;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!IsUtf8(text))
        return -1;
    const int length = RichText::VisibleLength(text);
    if (length < 0)
        std::abort();
    const std::string revealed = RichText::RevealPrefix(text, reveal);
    // Revealing keeps every character in place and shows no more than asked.
    if (RichText::PlainText(RichText::RevealPrefix(text, length)) != RichText::PlainText(text))
        std::abort();
    RichText::PlainText(revealed);
    RichText::ToStyledText(text, 0x102030ffu, 14);
    RichText::ToStyledText(revealed, 0xffffffffu, 0);
    // An escaped text shows exactly as written (the private character that stands for an escaped "<" aside).
    if (text.find("\xEE\x80\x80") == std::string::npos && RichText::PlainText(RichText::Escape(text)) != text)
        std::abort();
    RichText::FormatRich(text, { text, "<b>", "{0}" });
    RichText::SpriteName(reveal);
    return 0;
}
