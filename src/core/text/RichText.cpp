/*
 * Cuts a marked-up text into literal runs and known tags, and builds from these tokens the visible
 * length, a partly hidden copy, the plain text or Qt's styled text. Tokenize is the common step,
 * so that all four agree on what is a tag and what counts as a character. Tokens are views into
 * the caller's text, which must outlive them. ToStyledText walks them with a running Style that
 * tags change and that text and pictograms read. Escape swaps "<" for a private character, which
 * PlainText and ToStyledText turn back.
 */
#include "core/text/RichText.h"

#include "core/text/Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace brannoch {

namespace {

/// What `Escape` puts in place of "<": a character of the private use area that shows as "<" and never opens a tag.
constexpr std::string_view LiteralLess = "\xEE\x80\x80";

/// One clear pixel, as a picture that takes room and shows nothing.
constexpr std::string_view ClearPicture
    = "data:image/"
      "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGNgAAIAAAUAAXpeqz8AAAAASUVORK5CYII=";

enum class Kind { Text, BoldOpen, BoldClose, ColorOpen, ColorClose, Alpha, SizeOpen, SizeClose, Sprite, Invisible };

// `raw` spans the token as written, brackets included. Of the value fields, a kind sets only its
// own, such as `rgba` for ColorOpen.
struct Token {
    Kind kind = Kind::Text;
    std::string_view raw;
    std::uint32_t rgba = 0;
    std::uint8_t alpha = 0;
    double scale = 1;
    int sprite = 0;
};

// The position is the number in the sprite tag. Empty names mark numbers without a pictogram: 5
// and 7 are refused by ReadTag, and the tag shows literally.
constexpr std::array<std::string_view, 9> Sprites = { "icon.money", "icon.fans", "icon.research", "icon.date",
    "icon.star", "", "icon.design", "", "icon.technology" };

std::string Lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Does not check the length, which is left to the callers: more than eight digits would push the
// first ones out, and no digits give 0.
std::optional<std::uint32_t> ParseHex(std::string_view digits)
{
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" as 0xRRGGBBAA.
std::optional<std::uint32_t> ParseColour(std::string_view value)
{
    value = Unquote(value);
    if (value.empty() || value[0] != '#')
        return std::nullopt;
    const std::string_view digits = value.substr(1);
    const auto parsed = ParseHex(digits);
    if (!parsed)
        return std::nullopt;
    switch (digits.size()) {
    case 3:
    case 4: {
        std::uint32_t rgba = 0;
        // Each digit is doubled and a missing fourth one counts as F: "#F80" gives 0xFF8800FF.
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint32_t nibble
                = i < digits.size() ? static_cast<std::uint32_t>(HexDigit(digits[i])) : std::uint32_t { 0xF };
            rgba = rgba << 8 | nibble << 4 | nibble;
        }
        return rgba;
    }
    case 6:
        return *parsed << 8 | 0xFFu;
    case 8:
        return *parsed;
    default:
        return std::nullopt;
    }
}

std::optional<double> ParsePercent(std::string_view value)
{
    value = Unquote(value);
    if (value.size() < 2 || value.back() != '%')
        return std::nullopt;
    double percent = 0;
    const std::string_view number = value.substr(0, value.size() - 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), percent);
    // The whole number must be used up, so "50x%" is refused. Writing the lower bound as a negated
    // comparison also refuses NaN, which from_chars accepts as "nan".
    if (error != std::errc() || end != number.data() + number.size() || !(percent > 0) || percent > 1000)
        return std::nullopt;
    return percent / 100;
}

/// The tag that `content` (between "<" and ">") names, if it is one of ours.
std::optional<Token> ReadTag(std::string_view content)
{
    const std::size_t equals = content.find('=');
    const std::string name = Lower(content.substr(0, equals));
    const std::string_view value = equals == std::string_view::npos ? std::string_view() : content.substr(equals + 1);
    Token token;
    // A tag must have a value or lack it exactly as listed: "<b=1>" and "<color>" are both left as
    // text.
    if (equals == std::string_view::npos) {
        if (name == "b")
            token.kind = Kind::BoldOpen;
        else if (name == "/b")
            token.kind = Kind::BoldClose;
        else if (name == "/color")
            token.kind = Kind::ColorClose;
        else if (name == "/size")
            token.kind = Kind::SizeClose;
        else if (name == "invisible")
            token.kind = Kind::Invisible;
        else
            return std::nullopt;
        return token;
    }
    if (name == "color") {
        const auto rgba = ParseColour(value);
        if (!rgba)
            return std::nullopt;
        token.kind = Kind::ColorOpen;
        token.rgba = *rgba;
        return token;
    }
    if (name == "alpha") {
        const std::string_view digits = Unquote(value);
        // Exactly two digits, so that the value fits the byte it is cast to.
        const auto alpha = digits.size() == 3 && digits[0] == '#' ? ParseHex(digits.substr(1)) : std::nullopt;
        if (!alpha)
            return std::nullopt;
        token.kind = Kind::Alpha;
        token.alpha = static_cast<std::uint8_t>(*alpha);
        return token;
    }
    if (name == "size") {
        const auto scale = ParsePercent(value);
        if (!scale)
            return std::nullopt;
        token.kind = Kind::SizeOpen;
        token.scale = *scale;
        return token;
    }
    if (name == "sprite") {
        int index = -1;
        const std::string_view digits = Unquote(value);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // A minus sign parses, but SpriteName is empty for a negative number as for one past the
        // list.
        if (error != std::errc() || end != digits.data() + digits.size() || RichText::SpriteName(index).empty())
            return std::nullopt;
        token.kind = Kind::Sprite;
        token.sprite = index;
        return token;
    }
    return std::nullopt;
}

/// The text cut into literal runs and the tags we know. A "<" that opens no known tag is part of a literal run.
std::vector<Token> Tokenize(std::string_view text)
{
    // Joined in order, the `raw` parts give back the whole text; RevealPrefix relies on it.
    std::vector<Token> tokens;
    std::size_t runStart = 0;
    const auto flush = [&](std::size_t end) {
        if (end > runStart)
            tokens.push_back(Token { Kind::Text, text.substr(runStart, end - runStart) });
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // Stopping at "<" as well lets a later tag be found: in "a < b <b>" the first "<" stays
        // text and the bold tag is still read.
        const std::size_t close = text.find_first_of("<>", i + 1);
        if (close == std::string_view::npos || text[close] != '>') {
            ++i;
            continue;
        }
        auto tag = ReadTag(text.substr(i + 1, close - i - 1));
        // Stepping on without moving `runStart` keeps the unknown tag in the current run.
        if (!tag) {
            ++i;
            continue;
        }
        flush(i);
        tag->raw = text.substr(i, close + 1 - i);
        tokens.push_back(*tag);
        i = close + 1;
        runStart = i;
    }
    flush(text.size());
    return tokens;
}

std::size_t CodePointLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // A continuation or invalid byte counts as one character, so walking the text always moves on.
    return 1;
}

/// Byte offsets of the code points of a literal run (the end offset not included).
template <typename Visit> void ForEachCodePoint(std::string_view run, Visit visit)
{
    std::size_t i = 0;
    while (i < run.size()) {
        // A sequence cut off by the end of the run is clipped to the bytes left.
        const std::size_t length = std::min(CodePointLength(static_cast<unsigned char>(run[i])), run.size() - i);
        visit(i, run.substr(i, length));
        i += length;
    }
}

// The character that Escape puts for "<" is one code point of three bytes, so it counts as one,
// like the "<" it shows.
int CountCodePoints(std::string_view run)
{
    int count = 0;
    ForEachCodePoint(run, [&](std::size_t, std::string_view) { ++count; });
    return count;
}

/// Qt's styled text has seven font sizes; this is the nearest to `scale` (3 is the label's own size).
int StyledSize(double scale)
{
    constexpr std::array<double, 7> Scales = { 0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4 };
    int best = 2;
    for (int i = 0; i < 7; ++i) {
        // Only a strictly closer size replaces the best so far. For 1.8 the distances to 1.5 and
        // 2.0 are 0.3 and 0.2, so index 5 wins and the size is 6.
        if (std::fabs(Scales[static_cast<std::size_t>(i)] - scale)
            < std::fabs(Scales[static_cast<std::size_t>(best)] - scale))
            best = i;
    }
    return best + 1;
}

/// Literal text in styled-text form: markup characters as entities, line breaks kept. Styled text drops a blank at
/// the start, after a picture and after another blank, so those become fixed blanks; `lastWasBlank` carries that
/// across runs.
void AppendEscaped(std::string& out, std::string_view run, bool& lastWasBlank)
{
    ForEachCodePoint(run, [&](std::size_t, std::string_view c) {
        const bool blank = c == " ";
        if (c == LiteralLess || c == "<")
            out += "&lt;";
        else if (c == ">")
            out += "&gt;";
        else if (c == "&")
            out += "&amp;";
        else if (c == "\n")
            out += "<br>";
        else if (c == "\r")
            return;
        else if (blank && lastWasBlank)
            out += "&nbsp;";
        else if (c == "\t")
            out += "&nbsp;&nbsp;&nbsp;&nbsp;";
        else
            out += c;
        // A fixed blank counts as a blank too: after a letter, three in a row become one plain and
        // two fixed. A carriage return has returned before this line and leaves the flag as it
        // was.
        lastWasBlank = blank;
    });
}

struct Style {
    // Open colours, the innermost last; closing one returns to the colour around it.
    std::vector<std::uint32_t> colours;
    int alpha = -1; // none: the colour's own
    std::vector<double> scales;
    int bold = 0;
    bool hidden = false;

    // The order matters: an alpha tag replaces the colour's own alpha, and `hidden` then clears it
    // whatever was set, so no later tag shows text again.
    std::uint32_t Colour(std::uint32_t base) const
    {
        std::uint32_t rgba = colours.empty() ? base : colours.back();
        if (alpha >= 0)
            rgba = (rgba & 0xFFFFFF00u) | static_cast<std::uint32_t>(alpha);
        if (hidden)
            rgba &= 0xFFFFFF00u;
        return rgba;
    }
    double Scale() const { return scales.empty() ? 1.0 : scales.back(); }

    void Apply(const Token& token)
    {
        switch (token.kind) {
        case Kind::BoldOpen:
            ++bold;
            break;
        case Kind::BoldClose:
            // A closing tag without an opening one is ignored rather than counted below zero.
            bold = bold > 0 ? bold - 1 : 0;
            break;
        case Kind::ColorOpen:
            colours.push_back(token.rgba);
            // A new colour brings its own alpha, so an earlier alpha tag ends here, and also at
            // the closing colour tag.
            alpha = -1;
            break;
        case Kind::ColorClose:
            if (!colours.empty())
                colours.pop_back();
            alpha = -1;
            break;
        case Kind::Alpha:
            alpha = token.alpha;
            break;
        case Kind::SizeOpen:
            scales.push_back(token.scale);
            break;
        case Kind::SizeClose:
            if (!scales.empty())
                scales.pop_back();
            break;
        case Kind::Invisible:
            hidden = true;
            break;
        case Kind::Text:
        case Kind::Sprite:
            break;
        }
    }
};

// Moves alpha from the last byte to the front: 0x112233FF becomes "#FF112233".
std::string QtColour(std::uint32_t rgba)
{
    return fmt::format("#{:02X}{:06X}", rgba & 0xFFu, rgba >> 8);
}

/// Wraps `content` in the bold and font tags of `style`.
void AppendStyled(std::string& out, const Style& style, std::uint32_t base, const std::string& content)
{
    const std::uint32_t colour = style.Colour(base);
    const int size = StyledSize(style.Scale());
    // Text in the label's own colour and size gets no font tag; 3 is the size of scale 1.
    const bool font = colour != base || size != 3;
    if (style.bold > 0)
        out += "<b>";
    if (font) {
        out += "<font";
        if (colour != base)
            out += " color=\"" + QtColour(colour) + "\"";
        if (size != 3)
            out += " size=\"" + std::to_string(size) + "\"";
        out += ">";
    }
    out += content;
    if (font)
        out += "</font>";
    if (style.bold > 0)
        out += "</b>";
}

} // namespace

std::string_view RichText::SpriteName(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= Sprites.size())
        return {};
    return Sprites[static_cast<std::size_t>(index)];
}

std::string RichText::Escape(std::string_view plain)
{
    std::string result;
    result.reserve(plain.size());
    for (char c : plain) {
        if (c == '<')
            result += LiteralLess;
        else
            result += c;
    }
    return result;
}

std::string RichText::FormatRich(std::string_view format, const std::vector<std::string>& arguments)
{
    std::vector<std::string> escaped;
    escaped.reserve(arguments.size());
    // Escaped before the fill, because afterwards the format's own tags could not be told from an
    // argument's.
    for (const std::string& argument : arguments)
        escaped.push_back(Escape(argument));
    return FormatText(format, escaped);
}

int RichText::VisibleLength(std::string_view text)
{
    int count = 0;
    for (const Token& token : Tokenize(text)) {
        if (token.kind == Kind::Text)
            count += CountCodePoints(token.raw);
        else if (token.kind == Kind::Sprite)
            ++count;
    }
    return count;
}

std::string RichText::RevealPrefix(std::string_view text, int visibleCharacters)
{
    if (visibleCharacters <= 0)
        return "<invisible>" + std::string(text);
    // Past this check at least one character is left to hide, so the loop below reaches its cut.
    if (visibleCharacters >= VisibleLength(text))
        return std::string(text);
    std::string result;
    // 11 is the length of "<invisible>".
    result.reserve(text.size() + 11);
    int remaining = visibleCharacters;
    bool cut = false;
    // For "<b>ab</b>cd" and 3, "ab" leaves 1, and "cd" is split after "c", which gives
    // "<b>ab</b>c<invisible>d". `remaining` is at least 1 until the cut.
    for (const Token& token : Tokenize(text)) {
        if (cut || token.kind != Kind::Text) {
            if (!cut && token.kind == Kind::Sprite && --remaining == 0) {
                result += token.raw;
                result += "<invisible>";
                cut = true;
                continue;
            }
            result += token.raw;
            continue;
        }
        const int length = CountCodePoints(token.raw);
        // A run that ends exactly at the count is not passed over: the cut goes right after it, so
        // a following pictogram is hidden.
        if (length < remaining) {
            remaining -= length;
            result += token.raw;
            continue;
        }
        std::size_t split = token.raw.size();
        int seen = 0;
        ForEachCodePoint(token.raw, [&](std::size_t offset, std::string_view c) {
            if (++seen == remaining)
                split = offset + c.size();
        });
        result += token.raw.substr(0, split);
        result += "<invisible>";
        result += token.raw.substr(split);
        cut = true;
    }
    return result;
}

std::string RichText::PlainText(std::string_view text)
{
    std::string result;
    for (const Token& token : Tokenize(text)) {
        if (token.kind != Kind::Text)
            continue;
        // The result is no longer markup: an escaped tag comes out with real brackets and would be
        // read as a tag if passed in again.
        ForEachCodePoint(token.raw, [&](std::size_t, std::string_view c) { result += c == LiteralLess ? "<" : c; });
    }
    return result;
}

std::string RichText::ToStyledText(std::string_view text, std::uint32_t baseRgba, int pixelSize)
{
    std::string out;
    out.reserve(text.size() + 16);
    Style style;
    // True at the start, as styled text drops a leading blank. It lives outside the loop because
    // tags between two runs do not separate blanks.
    bool lastWasBlank = true;
    for (const Token& token : Tokenize(text)) {
        if (token.kind == Kind::Text) {
            std::string content;
            AppendEscaped(content, token.raw, lastWasBlank);
            AppendStyled(out, style, baseRgba, content);
        } else if (token.kind == Kind::Sprite) {
            lastWasBlank = true;
            // Uses the exact scale, while letters take the nearest of seven sizes: 20 pixels at
            // 150% give a side of 30.
            const long side = std::lround(pixelSize * style.Scale());
            // A pictogram that is not shown yet keeps its room as a clear picture of the same size.
            const std::string source
                = style.hidden ? std::string(ClearPicture) : "image://sprite/" + std::string(SpriteName(token.sprite));
            out += fmt::format(R"(<img src="{}" width="{}" height="{}" align="middle">)", source, side, side);
        } else {
            style.Apply(token);
        }
    }
    return out;
}

} // namespace brannoch
