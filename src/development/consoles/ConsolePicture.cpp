/*
 * Builds the six-layer sprite stack of a console from its designs and colours. Of looks the
 * designs up by the record's ids and hands them to Home or Portable, which fill the stack through
 * Draw, three layers at a time.
 */
#include "development/consoles/ConsolePicture.h"

#include "core/company/PlayerConsole.h"
#include "development/consoles/ConsoleDesignTable.h"

namespace brannoch {

namespace {
/// The three layers of one design, from `first` on.
void Draw(ConsolePicture& picture, std::size_t first, const ConsoleDesign& design, Color main, Color additional)
{
    // The background takes its tint from the design, not the player. Without a background the key
    // is left empty even if the design names one.
    picture.layers.at(first)
        = { design.hasBackground, design.hasBackground ? design.backgroundSpriteKey : "", design.backgroundColor };
    picture.layers.at(first + 1) = { true, design.mainColorSpriteKey, main };
    picture.layers.at(first + 2)
        = { design.hasAdditionalColor, design.hasAdditionalColor ? design.additionalColorSpriteKey : "", additional };
}
} // namespace

ConsolePicture ConsolePicture::Home(const ConsoleDesign& body, const ConsoleDesign& gamepad, Color main,
    Color additional, Color gamepadMain, Color gamepadAdditional)
{
    ConsolePicture picture;
    Draw(picture, Background, body, main, additional);
    Draw(picture, GamepadBackground, gamepad, gamepadMain, gamepadAdditional);
    return picture;
}

ConsolePicture ConsolePicture::Portable(const ConsoleDesign& design, Color main, Color additional)
{
    // Only layers 0 to 2 are filled; the gamepad's layers 3 to 5 keep their defaults, which are
    // hidden.
    ConsolePicture picture;
    Draw(picture, Background, design, main, additional);
    return picture;
}

ConsolePicture ConsolePicture::Of(const PlayerConsole& console, const ConsoleDesignTable& table)
{
    // The gamepad id of a portable console is never looked up, so a value outside the table does
    // not throw here.
    if (console.isPortable)
        return Portable(table.Portable(console.consoleDesign), console.mainColor, console.additionalColor);
    return Home(table.Home(console.consoleDesign), table.Gamepad(console.gamepadDesign), console.mainColor,
        console.additionalColor, console.gamepadMainColor, console.gamepadAdditionalColor);
}

} // namespace brannoch
