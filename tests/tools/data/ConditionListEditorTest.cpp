/*
 * Tests the round trip of stored condition strings through editable rows: Init() splits them, the
 * setters change a row's type, text or number, and Confirm() joins them again. The rule behind the
 * cases is that an untouched row returns its original string, while an edited one is rebuilt from
 * its selected type. The other tests cover how removed rows are reused. Rows are addressed by
 * their position among those shown, so an index shifts after a removal.
 */
#include "tools/data/ConditionListEditor.h"
#include "core/conditions/GameCondition.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
// Gives the position that SetType() expects, so the tests do not depend on the order of the
// offered types. ADD_FAILURE() does not stop the test, so the caller goes on with -1.
int TypeOf(const std::string& key)
{
    const auto& types = ConditionListEditor::ConditionTypes();
    for (std::size_t index = 0; index < types.size(); ++index) {
        if (key == types[index].key)
            return static_cast<int>(index);
    }
    ADD_FAILURE() << "no type " << key;
    return -1;
}
} // namespace

TEST(ConditionListEditor, UntouchedRowsHandBackTheirConditionsWordForWord)
{
    // The odd entries, such as the unknown type, the missing parts and the space before the 4,
    // would not survive being rebuilt, so they show that untouched rows keep their original
    // string.
    const std::vector<std::string> stored {
        "character_level.3",
        "date_passed.01.06.1997",
        "feature_level.graphics_3d.2",
        "no_such_type.5",
        "feature_level.sound",
        "employees_number",
        "games_developed. 4",
    };
    ConditionListEditor editor;
    editor.Init(stored);
    ASSERT_EQ(editor.ShownCount(), stored.size());
    EXPECT_EQ(editor.Confirm(), stored);

    EXPECT_EQ(editor.Shown(1).text, "01.06.1997") << "a date shows whole, points included";
    EXPECT_EQ(editor.Shown(2).text, "graphics_3d");
    EXPECT_EQ(editor.Shown(2).number, "2");
    EXPECT_EQ(editor.Shown(3).type, -1) << "no offered type is selected for an unknown one";
    EXPECT_EQ(editor.Shown(3).StoredKey(), "no_such_type");
    EXPECT_EQ(editor.Shown(4).number, "0") << "a missing part shows empty, and fails nothing";
}

TEST(ConditionListEditor, AnEditedRowWritesItsSelectedTypeTrimmedWithDigitsOnly)
{
    ConditionListEditor editor;
    editor.Init({ "feature_level.graphics_3d.2", "employees_number", "no_such_type.5", "character_level.1" });

    editor.SetText(0, "  sound ");
    editor.SetType(1, TypeOf("employees_number"));
    // Setting the type a row already has and emptying its number still makes it an edited row, so
    // "employees_number" comes back as "employees_number.0".
    editor.SetNumber(1, "");
    // The new type is written with a text only, so the 5 of the unknown condition is dropped.
    editor.SetType(2, TypeOf("technology_researched"));
    editor.SetText(2, "engines");
    // Characters other than digits are left out and the rest joined, giving 12.
    editor.SetNumber(3, "1x2-");
    const std::vector<std::string> confirmed = editor.Confirm();

    EXPECT_EQ(confirmed,
        (std::vector<std::string> {
            "feature_level.sound.2", "employees_number.0", "technology_researched.engines", "character_level.12" }));
    for (const std::string& condition : confirmed)
        EXPECT_NO_THROW(GameCondition::Parse(condition)) << condition << " is read by the game";
}

TEST(ConditionListEditor, SwitchingTypeReadsOnlyTheInputsOfTheSelectedType)
{
    ConditionListEditor editor;
    editor.Init({ "feature_level.sound.4" });
    editor.SetType(0, TypeOf("character_level"));
    EXPECT_EQ(editor.Shown(0).text, "sound") << "the hidden input keeps its text";
    EXPECT_EQ(editor.Confirm(), std::vector<std::string> { "character_level.4" });
    EXPECT_FALSE(ConditionListEditor::TakesText(TypeOf("character_level")));
    EXPECT_TRUE(ConditionListEditor::TakesNumber(TypeOf("feature_level")));

    editor.SetNumber(0, "99999999999");
    EXPECT_EQ(editor.Confirm(), std::vector<std::string> { "character_level.2147483647" })
        << "a number beyond 32 bits is the largest the game reads";
}

TEST(ConditionListEditor, ARowReusedAfterAnotherTypeIsEmptiedOnTheFirstType)
{
    ConditionListEditor editor;
    editor.Init({ "date_passed.01.01.2000", "character_level.2", "games_developed.3" });
    // The later row goes first because removing row 0 would move the others up by one.
    editor.Remove(1);
    editor.Remove(0);
    // Fewer conditions than before leave hidden rows with old contents behind, which
    // AddCondition() must clear.
    editor.Init({ "games_developed.3" });

    EXPECT_EQ(editor.AddCondition(), 1u);
    EXPECT_EQ(editor.AddCondition(), 2u);
    EXPECT_EQ(editor.AddCondition(), 3u) << "a new row comes at the end when none is hidden";
    for (std::size_t row = 1; row < 4; ++row) {
        EXPECT_EQ(editor.Shown(row).type, 0);
        EXPECT_EQ(editor.Shown(row).number, "0");
    }
    EXPECT_EQ(editor.Confirm(),
        (std::vector<std::string> {
            "games_developed.3", "character_level.0", "character_level.0", "character_level.0" }));
}

TEST(ConditionListEditor, AddingAfterRemovingAMiddleRowFillsThatPlace)
{
    ConditionListEditor editor;
    editor.Init({});
    EXPECT_TRUE(editor.Confirm().empty());

    editor.Init({ "character_level.1", "character_level.2", "character_level.3" });
    editor.Remove(1);
    // The removed place is filled before the end is used, so the new condition is confirmed
    // between 1 and 3.
    EXPECT_EQ(editor.AddCondition(), 1u);
    editor.SetNumber(1, "9");
    EXPECT_EQ(
        editor.Confirm(), (std::vector<std::string> { "character_level.1", "character_level.9", "character_level.3" }));
}

} // namespace brannoch
