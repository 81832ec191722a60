/*
 * Tests how a compatibility panel turns a map of numbers into editable texts and writes them back,
 * and which colour a typed text gets. The first test goes from Init() through SetText() to
 * Confirm() and then reads the caller's own map; the second calls the static BandColour() and
 * needs no panel.
 */
#include "tools/data/CompatibilityEditor.h"

#include <gtest/gtest.h>

namespace brannoch {

TEST(CompatibilityEditor, ShowsMissingKeysAsNeutralAndConfirmsEveryKeyIntoTheCallersMap)
{
    IntDictionary map;
    map.Set("action", 80);
    map.Set("kids", 5);
    CompatibilityEditor editor(CompatibilityEditor::GenreKeys());
    // Confirm() takes no map, so the one given here must stay alive until then.
    editor.Init(map);
    EXPECT_EQ(editor.Texts(), (std::vector<std::string> { "80", "60", "60", "60", "60", "60" }));

    editor.SetText(0, "150");
    editor.SetText(1, "-5");
    editor.SetText(2, "ten");
    editor.SetText(3, "");
    editor.Confirm();

    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(map.Get("action", 0), 150) << "neither clamped nor refused";
    EXPECT_EQ(map.Get("simulation", 0), -5);
    EXPECT_EQ(map.Get("strategy", 0), 60) << "a text that is no number";
    EXPECT_EQ(map.Get("rpg", 0), 60);
    EXPECT_EQ(map.Get("casual", 0), 60) << "a key missing before is written";
    EXPECT_EQ(map.Get("kids", 0), 5) << "keys of no input stay";
}

TEST(CompatibilityEditor, ColoursTheBandOfTheTypedText)
{
    const Color grey { 0.4f, 0.4f, 0.4f, 1 };
    const Color red { 1, 0.2f, 0, 1 };
    const Color orange { 1, 0.6f, 0, 1 };
    const Color yellow { 1, 0.9f, 0, 1 };
    const Color lightGreen { 0.6f, 0.9f, 0.4f, 1 };
    const Color green { 0.2f, 0.8f, 0.2f, 1 };
    // Neighbouring entries pin the band edges: 20 is still red and 21 already orange. Grey is for
    // a text that is not purely a whole number, which a leading space is enough to cause.
    const std::vector<std::pair<const char*, Color>> bands {
        { "-5", red },
        { "20", red },
        { "21", orange },
        { "40", orange },
        { "41", yellow },
        { "60", yellow },
        { "61", lightGreen },
        { "80", lightGreen },
        { "81", green },
        { "150", green },
        { "6a", grey },
        { "", grey },
        { " 5", grey },
    };
    for (const auto& [text, colour] : bands)
        EXPECT_EQ(CompatibilityEditor::BandColour(text), colour) << '"' << text << '"';
}

} // namespace brannoch
