/*
 * Serves the fixed font list by position. The accessors all go through one static array, so the
 * references and the span they return stay valid while the program runs.
 */
#include "core/text/FontsController.h"

#include <array>
#include <stdexcept>

namespace brannoch {

namespace {
// Built on the first call. The array size has to grow with each new entry, here and in the return
// type.
const std::array<GameFont, 7>& List()
{
    static const std::array<GameFont, 7> fonts = {
        GameFont { "Inter", ":/fonts/opentype/inter/Inter-Bold.otf" },
        GameFont { "Lato", ":/fonts/truetype/lato/Lato-Bold.ttf" },
        GameFont { "DejaVu Serif", ":/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf" },
        GameFont { "DejaVu Sans Mono", ":/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf" },
        GameFont { "Comfortaa", ":/fonts/truetype/comfortaa/Comfortaa-Bold.ttf" },
        GameFont { "Roboto Slab", ":/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf" },
        GameFont { "Kaushan Script", ":/fonts/opentype/kaushanscript/KaushanScript-Regular.otf" },
    };
    return fonts;
}
} // namespace

int FontsController::GetFontsNumber()
{
    return static_cast<int>(List().size());
}

const GameFont& FontsController::GetFont(int index)
{
    // Tested while still signed: cast first, -1 would become a huge position. With seven fonts, 0
    // to 6 pass.
    if (index < 0 || index >= GetFontsNumber())
        throw std::out_of_range("No font at position " + std::to_string(index));
    return List()[static_cast<std::size_t>(index)];
}

const std::string& FontsController::GetLegacyFont(int index)
{
    return GetFont(index).file;
}

const GameFont& FontsController::GetDefaultFont()
{
    return GetFont(DefaultFontIndex());
}

int FontsController::DefaultFontIndex()
{
    return 0;
}

std::span<const GameFont> FontsController::Fonts()
{
    return List();
}

} // namespace brannoch
