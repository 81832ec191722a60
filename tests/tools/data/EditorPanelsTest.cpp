/*
 * Runs the compatibility and condition panels over every row of the built-in themes and platforms
 * without typing anything, and checks that the saved tables hold the same values. The fixture
 * first loads the tables into the custom folder, each editor opens them from there, the panels
 * work on the rows in place, and Save() writes the custom file that is compared with the built-in
 * one.
 */
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "tools/data/CompatibilityEditor.h"
#include "tools/data/ConditionListEditor.h"
#include "tools/data/DataEditorFixture.h"
#include "tools/data/PlatformsEditor.h"
#include "tools/data/ThemesEditor.h"

namespace brannoch {

namespace {
class EditorPanelsTest : public testing::DataEditorFixture {
protected:
    EditorPanelsTest() { EXPECT_TRUE(shell.LoadSavedData()); }

    /// Opens a panel on the map and confirms it untouched.
    static void Confirm(CompatibilityEditor& panel, IntDictionary& map)
    {
        panel.Init(map);
        panel.Confirm();
    }
};

template <typename Table> std::string Normal(const std::string& text)
{
    // Parsing and writing again removes differences of layout, so the comparison is about values
    // only.
    return RecordJson::ToText(RecordJson::FromText<Table>(text));
}
} // namespace

TEST_F(EditorPanelsTest, ConfirmingEveryPanelUntouchedOnTheBuiltInTablesChangesNoValue)
{
    // The same panels serve all rows, so anything left over from an earlier row would show up as a
    // changed value.
    CompatibilityEditor genres(CompatibilityEditor::GenreKeys());
    CompatibilityEditor audiences(CompatibilityEditor::AudienceKeys());
    ConditionListEditor conditions;

    ThemesEditor themes;
    ASSERT_TRUE(themes.Open());
    for (std::size_t row = 0; row < themes.Table().ShownCount(); ++row) {
        Confirm(genres, themes.Table().Shown(row).genresCompatibility);
        Confirm(audiences, themes.Table().Shown(row).targetAudienceCompatibility);
    }
    // The custom file starts out equal to the built-in one, so without this check a failed save
    // would let the comparison pass.
    ASSERT_TRUE(themes.Save());

    PlatformsEditor platforms;
    ASSERT_TRUE(platforms.Open());
    for (std::size_t row = 0; row < platforms.Table().ShownCount(); ++row) {
        GamingPlatform& platform = platforms.Table().Shown(row).platform;
        Confirm(genres, platform.genresCompatibility);
        Confirm(audiences, platform.targetAudienceCompatibility);
        conditions.Init(platform.releaseConditions);
        // Unlike the compatibility panels, this one hands back a new list, which has to be
        // assigned to the platform.
        platform.releaseConditions = conditions.Confirm();
    }
    ASSERT_TRUE(platforms.Save());

    EXPECT_EQ(Normal<DataManager::ThemeArray>(Custom("themes")), Normal<DataManager::ThemeArray>(BuiltIn("themes")));
    EXPECT_EQ(Normal<DataManager::PlatformArray>(Custom("platforms")),
        Normal<DataManager::PlatformArray>(BuiltIn("platforms")));
}

} // namespace brannoch
