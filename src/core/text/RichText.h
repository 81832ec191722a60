#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace brannoch {

/// What the game's rich text is made of, for code that must look inside it without breaking it: the tags `<b>`,
/// `<color=#RRGGBBAA>`, `<alpha=#AA>`, `<size=N%>` (with their closing forms) and `<sprite=N>`; anything else, a
/// lone "<" included, is text.
class RichText {
public:
    /// The number of characters a player sees: tags count as nothing, a sprite as one, a UTF-8 sequence as one.
    static std::size_t VisibleLength(std::string_view text);

    /// `text` with only its first `n` visible characters showing and everything after them laid out but invisible,
    /// so a text typed onto a label does not reflow. No tag is ever cut. The character at `n`, when there is one,
    /// shows with the opacity `fadingAlpha` (0, invisible, by default) so that typing can fade each one in.
    static std::string RevealPrefix(std::string_view text, std::size_t n, std::uint8_t fadingAlpha = 0);

    /// The alpha tag of an opacity: 128 gives "<alpha=#80>".
    static std::string AlphaTag(std::uint8_t opacity);

    /// The length of the tag that starts at `position`, or 0 when no tag starts there.
    static std::size_t TagLength(std::string_view text, std::size_t position);
};

} // namespace brannoch
