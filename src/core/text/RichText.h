#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The markup of the game's texts and how a label shows it.
///
/// A text may hold `<b>`, `<color=#RRGGBBAA>`, `<alpha=#AA>`, `<size=N%>` (colour, alpha and size often stay open
/// to the end), `<sprite=N>` for the game's pictograms and `<invisible>`, after which nothing shows (typed texts).
/// Everything else, any other tag included, shows literally. Only texts of the game's own tables carry markup: a
/// name typed by a player or taken from a file goes in as an argument of `FormatRich`, or through `Escape`.
class RichText {
public:
    /// `plain` made safe to join into markup: it shows exactly as written, tags and all.
    static std::string Escape(std::string_view plain);
    /// "{0}", "{1}", ... of `format` (markup) filled with the arguments, which show literally.
    static std::string FormatRich(std::string_view format, const std::vector<std::string>& arguments);

    /// How many characters the text shows: every character outside tags, and one for each pictogram.
    static int VisibleLength(std::string_view text);
    /// The same text, with everything after its first `visibleCharacters` characters invisible but still in place,
    /// so the words do not move as they appear. No tag is ever cut.
    static std::string RevealPrefix(std::string_view text, int visibleCharacters);
    /// What the text shows, without its markup.
    static std::string PlainText(std::string_view text);

    /// The text as Qt's styled text for a label of colour `baseRgba` (0xRRGGBBAA) and `pixelSize`: colours become
    /// "#AARRGGBB" font colours, pictograms images of the "sprite" image provider at the size of the lettering.
    static std::string ToStyledText(std::string_view text, std::uint32_t baseRgba, int pixelSize);

    /// The sprite key of pictogram `index` ("icon.money" for 0), or empty when the game has none there.
    static std::string_view SpriteName(int index);
};

} // namespace brannoch
