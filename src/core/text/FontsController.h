#pragma once

#include <span>
#include <string>

namespace brannoch {

/// A lettering the player can choose for the studio's name and for the words of a logo.
struct GameFont {
    std::string family; // the family name the interface asks for
    std::string file; // the font file inside the program, for drawing outside the interface
};

/// The fonts the player chooses from. Companies and logos store a font as its position in this list, so the order
/// is part of the save format: new fonts go at the end.
class FontsController {
public:
    static int GetFontsNumber();
    /// Throws std::out_of_range for a position outside the list (a damaged save or table).
    static const GameFont& GetFont(int index);
    static const std::string& GetLegacyFont(int index);
    static const GameFont& GetDefaultFont();
    static int DefaultFontIndex();
    static std::span<const GameFont> Fonts();
};

} // namespace brannoch
