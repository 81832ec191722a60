#include "core/text/RichText.h"

#include <array>

namespace brannoch {

namespace {
constexpr std::array<std::string_view, 5> bareTags { "<b>", "</b>", "</color>", "</alpha>", "</size>" };
constexpr std::array<std::string_view, 4> valueTags { "<color=", "<alpha=", "<size=", "<sprite=" };

bool IsColourTag(std::string_view tag)
{
    return tag.starts_with("<color=") || tag.starts_with("</color") || tag.starts_with("<alpha=")
        || tag.starts_with("</alpha");
}

/// The bytes of the UTF-8 character that starts with `lead` (1 for a stray continuation byte, so text never stalls).
std::size_t CharacterLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}
} // namespace

std::size_t RichText::TagLength(std::string_view text, std::size_t position)
{
    const std::string_view rest = text.substr(position);
    if (!rest.starts_with('<'))
        return 0;
    for (std::string_view tag : bareTags) {
        if (rest.starts_with(tag))
            return tag.size();
    }
    for (std::string_view tag : valueTags) {
        if (!rest.starts_with(tag))
            continue;
        const std::size_t end = rest.find('>', tag.size());
        // A value holds no markup of its own; "<color=<b>" is text.
        if (end == std::string_view::npos || end == tag.size()
            || rest.substr(0, end).find('<', 1) != std::string_view::npos)
            return 0;
        return end + 1;
    }
    return 0;
}

std::size_t RichText::VisibleLength(std::string_view text)
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t tag = TagLength(text, i);
        if (tag > 0) {
            if (text.substr(i).starts_with("<sprite="))
                ++count;
            i += tag;
            continue;
        }
        i += CharacterLength(static_cast<unsigned char>(text[i]));
        ++count;
    }
    return count;
}

std::string RichText::AlphaTag(std::uint8_t opacity)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string tag = "<alpha=#";
    tag += digits[opacity >> 4];
    tag += digits[opacity & 0x0F];
    tag += '>';
    return tag;
}

std::string RichText::RevealPrefix(std::string_view text, std::size_t n, std::uint8_t fadingAlpha)
{
    std::string result;
    result.reserve(text.size() + 24);
    std::size_t seen = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t tag = TagLength(text, i);
        const bool sprite = tag > 0 && text.substr(i).starts_with("<sprite=");
        if (tag > 0 && !sprite) {
            // Past the fading character nothing may bring the opacity back, so colours and alphas are left out there;
            // sizes and boldness stay, because they shape the layout.
            if (seen <= n || !IsColourTag(text.substr(i, tag)))
                result += text.substr(i, tag);
            i += tag;
            continue;
        }
        // The tags that precede a character apply to it, so the opacity goes right before the character itself.
        if (seen == n)
            result += AlphaTag(fadingAlpha);
        else if (seen == n + 1 && fadingAlpha > 0)
            result += AlphaTag(0);
        const std::size_t length = sprite ? tag : CharacterLength(static_cast<unsigned char>(text[i]));
        result += text.substr(i, length);
        i += length;
        ++seen;
    }
    return result;
}

} // namespace brannoch
