/*
 * Tests how a console's look becomes six picture layers, three for the body and three for the
 * gamepad, and how the design table is read. Home() takes designs and colours directly, while Of()
 * first looks the designs up by the indices in a console record and then has to give the same
 * picture. A small table made here keeps the layer tests apart from the shipped data, which the
 * last test loads.
 */
#include "development/consoles/ConsolePicture.h"

#include "core/company/PlayerConsole.h"
#include "core/saves/RecordError.h"
#include "development/consoles/ConsoleDesignTable.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace brannoch {
namespace {

// Fills in the sprite keys even when the flags are false, so a layer that went by a non-empty key
// instead of by its flag would show up in the tests.
ConsoleDesign Design(const std::string& name, bool background, bool additional)
{
    ConsoleDesign design;
    design.hasBackground = background;
    design.backgroundSpriteKey = name + ".background";
    design.backgroundColor = { 0.5f, 0.5f, 0.5f, 1 };
    design.mainColorSpriteKey = name + ".main";
    design.hasAdditionalColor = additional;
    design.additionalColorSpriteKey = name + ".additional";
    return design;
}

ConsoleDesignTable Table()
{
    ConsoleDesignTable table;
    table.consoleDesigns = { Design("home_1", true, true), Design("home_2", false, false) };
    table.portableConsoleDesigns = { Design("portable_1", true, true) };
    table.gamepadDesigns = { Design("pad_1", true, false), Design("pad_2", false, true) };
    return table;
}

// Four different colours, so two swapped colour arguments would give a picture that does not
// compare equal.
constexpr Color Red { 1, 0, 0, 1 };
constexpr Color Green { 0, 1, 0, 1 };
constexpr Color Blue { 0, 0, 1, 1 };
constexpr Color Grey { 0.2f, 0.2f, 0.2f, 1 };

TEST(ConsolePicture, EachLayerShowsOnlyWhenTheDesignHasIt)
{
    const ConsoleDesignTable table = Table();
    using P = ConsolePicture;

    // A body with all three layers and a gamepad without an additional colour.
    const P full = P::Home(table.Home(0), table.Gamepad(0), Red, Green, Blue, Grey);
    // The background takes its colour from the design itself, whereas the main and additional
    // layers take the ones passed in.
    EXPECT_EQ(full.layers[P::Background], (P::Layer { true, "home_1.background", { 0.5f, 0.5f, 0.5f, 1 } }));
    EXPECT_EQ(full.layers[P::Main], (P::Layer { true, "home_1.main", Red }));
    EXPECT_EQ(full.layers[P::Additional], (P::Layer { true, "home_1.additional", Green }));
    EXPECT_TRUE(full.layers[P::GamepadBackground].shown);
    EXPECT_EQ(full.layers[P::GamepadMain], (P::Layer { true, "pad_1.main", Blue }));
    EXPECT_FALSE(full.layers[P::GamepadAdditional].shown);

    // A design with neither background nor second colour draws one image.
    const P bare = P::Home(table.Home(1), table.Gamepad(1), Red, Green, Blue, Grey);
    EXPECT_FALSE(bare.layers[P::Background].shown);
    EXPECT_TRUE(bare.layers[P::Main].shown);
    EXPECT_FALSE(bare.layers[P::Additional].shown);
    EXPECT_FALSE(bare.layers[P::GamepadBackground].shown);
    EXPECT_EQ(bare.layers[P::GamepadAdditional], (P::Layer { true, "pad_2.additional", Grey }));
}

TEST(ConsolePicture, AConsoleRecordIsDrawnFromItsDesigns)
{
    const ConsoleDesignTable table = Table();
    using P = ConsolePicture;
    PlayerConsole console;
    console.consoleDesign = 0;
    console.gamepadDesign = 1;
    console.mainColor = Red;
    console.additionalColor = Green;
    console.gamepadMainColor = Blue;
    console.gamepadAdditionalColor = Grey;
    EXPECT_EQ(P::Of(console, table), P::Home(table.Home(0), table.Gamepad(1), Red, Green, Blue, Grey));

    // A portable console never shows a gamepad, whatever its stored gamepad fields say, and reads the portable
    // list by its index.
    console.isPortable = true;
    // Index 7 lies outside the gamepad list of two, so this also proves that a portable console's
    // gamepad is not looked up; a lookup would throw.
    console.gamepadDesign = 7;
    const P portable = P::Of(console, table);
    EXPECT_EQ(portable.layers[P::Main].spriteKey, "portable_1.main");
    for (std::size_t layer = P::GamepadBackground; layer < P::LayerCount; ++layer)
        EXPECT_FALSE(portable.layers[layer].shown) << layer;

    // A look the table lacks is an error, not a guess.
    console.consoleDesign = 1;
    // Index 1 exists among the home designs but not in the portable list of one, so the type
    // decides which list sets the limit. The -1 below must be refused as well, not turned into a
    // huge index.
    EXPECT_THROW(P::Of(console, table), std::out_of_range);
    console.isPortable = false;
    console.consoleDesign = -1;
    EXPECT_THROW(P::Of(console, table), std::out_of_range);
}

TEST(ConsoleDesignTable, TheShippedTableKeepsItsOrderAndFindsEverySprite)
{
    const ConsoleDesignTable table = ConsoleDesignTable::Load();
    ASSERT_EQ(table.consoleDesigns.size(), 5u);
    ASSERT_EQ(table.portableConsoleDesigns.size(), 4u);
    ASSERT_EQ(table.gamepadDesigns.size(), 4u);
    EXPECT_EQ(table.Home(0).mainColorSpriteKey, "console_design.home_1.main");
    // Indices count from 0 and the sprite names from 1, so index 3 is portable_4. Saved consoles
    // store the index, and reordering the table would change their look.
    EXPECT_EQ(table.Portable(3).mainColorSpriteKey, "console_design.portable_4.main");
    EXPECT_EQ(table.Gamepad(1).mainColorSpriteKey, "console_design.gamepad_2.main");
    EXPECT_FALSE(table.Gamepad(1).hasAdditionalColor);

    // Well-formed text with empty lists is refused as an invalid table, while text that cannot be
    // parsed raises RecordError: two kinds of failure with two exceptions.
    EXPECT_THROW(
        ConsoleDesignTable::FromText(R"({"consoleDesigns":[],"portableConsoleDesigns":[],"gamepadDesigns":[]})"),
        std::invalid_argument);
    EXPECT_THROW(ConsoleDesignTable::FromText("{"), RecordError);
}

} // namespace
} // namespace brannoch
