/*
 * Tests the editor of game features, from opening the custom files to saving them. The editor
 * shows one category of one kind at a time, so edits have to be taken back from the shown rows
 * whenever the kind or category changes, a sorting panel opens or the table is saved; many tests
 * check that this loses and doubles nothing. Most write small files with Store(), call Open(), act
 * through the rows and panels, call Save() and parse the result again. Compatibility pairs live in
 * a second file that is opened and saved along with the features.
 */
#include "tools/data/GameFeaturesEditor.h"
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "tools/data/DataEditorFixture.h"

#include <algorithm>
#include <map>

namespace brannoch {

namespace {
using Features = DataManager::FeatureArray;
using Matrix = DataManager::FeatureCompatibilityMatrix;
using Editor = GameFeaturesEditor;

// Saving groups features by these keys in character order: audio, graphics, mechanics, world.
// Mechanics and world hold prototyping features here, graphics and audio production ones.
constexpr const char* Mechanics = "feature_category_mechanics";
constexpr const char* World = "feature_category_world";
constexpr const char* Graphics = "feature_category_graphics";
constexpr const char* Audio = "feature_category_audio";

class GameFeaturesEditorTest : public testing::DataEditorFixture {
protected:
    // An ASSERT macro returns from its function, which a constructor does not allow, so a failed
    // load is only recorded here.
    GameFeaturesEditorTest() { EXPECT_TRUE(shell.LoadSavedData()); }

    static GameFeature Feature(const std::string& key, const std::string& category, bool prototyping = true)
    {
        GameFeature feature;
        feature.key = key;
        feature.categoryKey = category;
        feature.titleKey = "title_" + key;
        feature.iconKey = "icon.atom";
        feature.timeRequired = 20;
        feature.moneyRequired = 20;
        // The four effects must add up to exactly 100 for a feature to be accepted, so a test that
        // changes one has to balance it with another.
        feature.gameplayEffect = feature.visualsEffect = feature.narrativeEffect = feature.polishEffect = 25;
        feature.isPrototypingFeature = prototyping;
        return feature;
    }
    static GameIncrementalFeature Incremental(const std::string& key)
    {
        GameIncrementalFeature feature;
        feature.key = key;
        feature.titleKey = "title_" + key;
        feature.polishIncreasePerLevel = 1.5F;
        return feature;
    }
    // Writes straight to the disk, so it must come before Open(). It also empties the
    // compatibility file, so a test that needs pairs writes them afterwards.
    static void Store(const std::vector<GameFeature>& features,
        const std::vector<GameIncrementalFeature>& incremental = { Incremental("extra") })
    {
        Write(DataLoader::CustomPath("game_features"), RecordJson::ToText(Features { features, incremental }));
        Write(DataLoader::CustomPath("feature_compatibility"), RecordJson::ToText(Matrix {}));
    }
    Features Saved() const { return RecordJson::FromText<Features>(Custom("game_features")); }
    static std::vector<std::string> Keys(const std::vector<GameFeature>& features)
    {
        std::vector<std::string> keys;
        for (const GameFeature& feature : features)
            keys.push_back(feature.key);
        return keys;
    }
    /// The pairs of a compatibility file, each under its keys in character order.
    static std::map<std::pair<std::string, std::string>, std::int32_t> Pairs(const Matrix& matrix)
    {
        std::map<std::pair<std::string, std::string>, std::int32_t> pairs;
        // Ordering the two keys makes "b", "a" and "a", "b" the same pair, so files can be
        // compared whichever way round they store it. std::minmax returns references into the
        // entry, which are copied as the map key is made.
        for (const DataManager::FeatureCompatibilityEntry& entry : matrix.entries)
            pairs[std::minmax(entry.featureKey1, entry.featureKey2)] = entry.compatibility;
        return pairs;
    }
    Matrix SavedMatrix() const { return RecordJson::FromText<Matrix>(Custom("feature_compatibility")); }
};
} // namespace

TEST_F(GameFeaturesEditorTest, OpeningAndSavingTheBuiltInTableChangesNoValue)
{
    Editor editor;
    ASSERT_TRUE(editor.Open());
    // Visiting each category puts its rows on show and takes them back again, which is where a
    // value could be lost or changed.
    for (std::size_t kind : { Editor::Prototyping, Editor::Production }) {
        editor.ShowKind(kind);
        for (std::size_t category = 0; category < Editor::CategoryKeys(kind).size(); ++category)
            editor.ShowCategory(category);
    }
    editor.ShowKind(Editor::Incremental);
    editor.ShowKind(Editor::Prototyping);
    ASSERT_TRUE(editor.Save());

    Features expected = RecordJson::FromText<Features>(BuiltIn("game_features"));
    // The saved file is grouped by category while the built-in one need not be. The sort has to be
    // stable, because the order within a category must be kept.
    std::stable_sort(expected.features.begin(), expected.features.end(),
        [](const auto& left, const auto& right) { return left.categoryKey < right.categoryKey; });
    EXPECT_EQ(RecordJson::ToText(Saved()), RecordJson::ToText(expected));
    EXPECT_EQ(Pairs(SavedMatrix()), Pairs(RecordJson::FromText<Matrix>(BuiltIn("feature_compatibility"))));
    for (const DataManager::FeatureCompatibilityEntry& entry : SavedMatrix().entries)
        EXPECT_LT(entry.featureKey1, entry.featureKey2);
}

TEST_F(GameFeaturesEditorTest, AMissingUnreadableOrUnwritableFileLeavesItAsItWas)
{
    Editor editor;
    fs::remove(DataLoader::CustomPath("game_features"));
    EXPECT_FALSE(editor.Open());
    // Valid JSON, but a number stands where the list of features belongs, so Open() has to refuse
    // it.
    Write(DataLoader::CustomPath("game_features"), "{\"features\": 3}");
    EXPECT_FALSE(editor.Open());

    Store({ Feature("a", Mechanics) });
    const std::string before = Custom("game_features");
    const std::string matrixBefore = Custom("feature_compatibility");
    ASSERT_TRUE(editor.Open());
    int errorPanels = 0;
    shell.onSaveError.connect([&] { ++errorPanels; });
    // 40 + 25 + 25 + 10 is still 100, so the save passes the check of the effects and fails on the
    // disk alone.
    editor.Rows().Shown(0).gameplayEffect = 40;
    editor.Rows().Shown(0).polishEffect = 10;
    FailFromNow();
    EXPECT_FALSE(editor.Save());
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_EQ(errorPanels, 1);
    files.failFrom.reset();
    EXPECT_EQ(Custom("game_features"), before);
    EXPECT_EQ(Custom("feature_compatibility"), matrixBefore);
}

TEST_F(GameFeaturesEditorTest, LeavingTheIncrementalListTakesNoCategoryBackTwice)
{
    Store({ Feature("m1", Mechanics), Feature("m2", Mechanics), Feature("w1", World) });
    Editor editor;
    ASSERT_TRUE(editor.Open());
    editor.Rows().Shown(0).titleKey = "edited";
    editor.ShowKind(Editor::Incremental);
    editor.IncrementalRows().Shown(0).key = " spaced ";
    // The mechanics rows were already taken back on the way to the incremental list. Taking them
    // back again here would show four rows instead of two.
    editor.ShowKind(Editor::Prototyping);
    EXPECT_EQ(editor.Rows().ShownCount(), 2u);
    ASSERT_TRUE(editor.Save());

    const Features saved = Saved();
    EXPECT_EQ(Keys(saved.features), (std::vector<std::string> { "m1", "m2", "w1" }));
    EXPECT_EQ(saved.features[0].titleKey, "edited");
    ASSERT_EQ(saved.incrementalFeatures.size(), 1u);
    EXPECT_EQ(saved.incrementalFeatures[0].key, " spaced ") << "incremental keys are stored as typed";
}

TEST_F(GameFeaturesEditorTest, ANewIncrementalFeatureIsSavedLastAsItIsShownEvenInARemovedPlace)
{
    Store({ Feature("m1", Mechanics) }, { Incremental("first"), Incremental("gone"), Incremental("last") });
    Editor editor;
    ASSERT_TRUE(editor.Open());
    editor.ShowKind(Editor::Incremental);
    editor.IncrementalRows().Remove(1);
    const std::size_t row = editor.AddIncrementalFeature();
    // "first" and "last" remain shown as 0 and 1, so the new row is 2. It must not fill the gap
    // left by "gone", or it would be saved before "last".
    ASSERT_EQ(row, 2u);
    editor.IncrementalRows().Shown(row) = Incremental("new");
    ASSERT_TRUE(editor.Save());

    std::vector<std::string> keys;
    for (const GameIncrementalFeature& feature : Saved().incrementalFeatures)
        keys.push_back(feature.key);
    EXPECT_EQ(keys, (std::vector<std::string> { "first", "last", "new" }));
}

TEST_F(GameFeaturesEditorTest, EveryFeatureIsCheckedAlsoInCategoriesNotShown)
{
    const auto broken = [](auto change) {
        // The world category is not on show after Open(), so the bad feature is found only if
        // hidden categories are checked too. It starts out valid, so the one change is the only
        // reason for a refusal.
        GameFeature feature = Feature("bad", World);
        change(feature);
        return feature;
    };
    const std::vector<std::pair<const char*, GameFeature>> cases {
        { "effects 99", broken([](GameFeature& f) { f.polishEffect = 24; }) },
        { "effects 101", broken([](GameFeature& f) { f.polishEffect = 26; }) },
        { "blank title", broken([](GameFeature& f) { f.titleKey = "  "; }) },
        { "blank key", broken([](GameFeature& f) { f.key = ""; }) },
        { "blank icon", broken([](GameFeature& f) { f.iconKey = " "; }) },
        { "blank category", broken([](GameFeature& f) { f.categoryKey = ""; }) },
    };
    for (const auto& [what, feature] : cases) {
        Store({ Feature("fine", Mechanics), feature });
        const std::string before = Custom("game_features");
        Editor editor;
        ASSERT_TRUE(editor.Open());
        EXPECT_FALSE(editor.OpenSorting()) << what;
        EXPECT_FALSE(editor.Save()) << what;
        EXPECT_TRUE(editor.IsOpen()) << what;
        EXPECT_EQ(Custom("game_features"), before) << what;
    }
    EXPECT_NE(std::find(log.begin(), log.end(), "Can't generate feature: bad"), log.end());

    Store({ Feature("fine", Mechanics) }, { Incremental("  ") });
    Editor editor;
    ASSERT_TRUE(editor.Open());
    EXPECT_FALSE(editor.Save());
    // The colon is followed by three spaces: one from the message and two from the blank key.
    EXPECT_NE(std::find(log.begin(), log.end(), "Can't generate incremental feature:   "), log.end());
}

TEST_F(GameFeaturesEditorTest, RowsAreSavedInTheirCategoryOrderAndNewOnesTakeTheShownKind)
{
    Store({ Feature("w1", World), Feature("m1", Mechanics), Feature("m2", Mechanics), Feature("g1", Graphics, false),
        Feature("a1", Audio, false) });
    Editor editor;
    ASSERT_TRUE(editor.Open());
    ASSERT_EQ(editor.Rows().ShownCount(), 2u);
    editor.Rows().Remove(0);
    // Once m1 is gone, m2 has moved up to row 0, so the same index removes both.
    editor.Rows().Remove(0);
    editor.ShowKind(Editor::Production);
    editor.ShowCategory(0);
    const std::size_t row = editor.AddFeature();
    GameFeature& added = editor.Rows().Shown(row);
    EXPECT_EQ(added.timeRequired, 40);
    // A feature's key is trimmed on saving, unlike an incremental one.
    added.key = "  g2 ";
    added.titleKey = "title";
    added.iconKey = "icon.atom";
    // Time and money are stored in steps of five with at least two steps: 42 becomes 8 steps, so
    // 40, and 7 would be a single step but is raised to two, so 10.
    added.timeRequired = 42;
    added.moneyRequired = 7;
    ASSERT_TRUE(editor.Save());

    const Features saved = Saved();
    EXPECT_EQ(Keys(saved.features), (std::vector<std::string> { "a1", "g1", "g2", "w1" }))
        << "grouped by category key, the mechanics removed";
    EXPECT_FALSE(saved.features[2].isPrototypingFeature);
    EXPECT_EQ(saved.features[2].categoryKey, Graphics);
    EXPECT_EQ(saved.features[2].timeRequired, 40) << "the slider holds whole fifths";
    EXPECT_EQ(saved.features[2].moneyRequired, 10) << "and starts at 2";
}

TEST_F(GameFeaturesEditorTest, RowPagesStoreTheirValuesOnlyAsTheyAreClosed)
{
    GameFeature upgrade = Feature("m1", Mechanics);
    upgrade.isUpgrade = true;
    upgrade.upgradeKey = "older";
    upgrade.timelineOutputBottom = 3;
    Store({ upgrade });
    Editor editor;
    ASSERT_TRUE(editor.Open());
    editor.OpenUpgradePage(0);
    EXPECT_EQ(editor.Upgrade()->upgradeKey, "older");
    editor.SetUpgradeKey(" newer ");
    // The key typed just before is dropped as well, because closing the page with the upgrade
    // switched off clears it.
    editor.SetUpgrade(false);
    editor.CloseUpgradePage();
    EXPECT_FALSE(editor.Rows().Shown(0).isUpgrade);
    EXPECT_EQ(editor.Rows().Shown(0).upgradeKey, "") << "an upgrade switched off keeps no key";

    // Index 3 is the bottom output, which wraps from 3 to 0, and index 0 the top input, which
    // moves on by one.
    editor.CycleConnector(0, 3);
    editor.CycleConnector(0, 0);
    EXPECT_EQ(editor.Rows().Shown(0).timelineOutputBottom, 0) << "from the last aspect back to the first";
    EXPECT_EQ(editor.Rows().Shown(0).timelineInputTop, 1);
}

TEST_F(GameFeaturesEditorTest, SortingMovesTheRecordItselfAndACategoryMoveOutlivesARevert)
{
    GameFeature twin = Feature("same", Mechanics);
    twin.timeRequired = 50;
    // Two records share a key and differ only in their time, 20 and 50, so a move that looked
    // records up by key could take the wrong one.
    Store({ Feature("same", Mechanics), twin, Feature("other", Mechanics), Feature("g1", Graphics, false) });
    Editor editor;
    ASSERT_TRUE(editor.Open());
    ASSERT_TRUE(editor.OpenSorting());
    // The first row cannot move up, so nothing happens and false is returned.
    EXPECT_FALSE(editor.MoveInSorting(0, -1));
    ASSERT_TRUE(editor.MoveInSorting(1, 1));
    std::vector<const GameFeature*> rows = editor.SortingRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1]->key, "other");
    EXPECT_EQ(rows[2]->timeRequired, 50) << "the second of the twins moved";
    editor.ConfirmSorting();
    EXPECT_EQ(editor.Rows().Shown(1).key, "other");

    ASSERT_TRUE(editor.OpenSorting());
    editor.MoveInSorting(0, 1);
    // After the move above, row 0 is "other", and category 3 is graphics. Reverting undoes the
    // order but not this change of category, so "other" stays among the production features.
    editor.ChangeSortingCategory(0, 3);
    EXPECT_EQ(editor.SortingRows().size(), 2u);
    editor.RevertSorting();
    EXPECT_EQ(editor.Rows().ShownCount(), 2u) << "the moved feature left the mechanics";
    editor.ShowKind(Editor::Production);
    ASSERT_EQ(editor.Rows().ShownCount(), 2u);
    EXPECT_FALSE(editor.Rows().Shown(0).isPrototypingFeature);
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Keys(Saved().features), (std::vector<std::string> { "g1", "other", "same", "same" }));

    // Saving while the panel is still open keeps the move and takes no stale row back.
    ASSERT_TRUE(editor.Open());
    editor.ShowKind(Editor::Prototyping);
    ASSERT_TRUE(editor.OpenSorting());
    editor.ChangeSortingCategory(0, 3);
    // The sorting panel is neither confirmed nor reverted here.
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Keys(Saved().features), (std::vector<std::string> { "g1", "other", "same", "same" }));
    // The list of keys is the same as after the previous save, so only this category shows that
    // the first twin moved.
    EXPECT_EQ(Saved().features[2].categoryKey, Graphics);
}

TEST_F(GameFeaturesEditorTest, CompatibilityPairsAreKeptBothWaysAndWrittenOnce)
{
    Store({ Feature("b", Mechanics), Feature("a", Mechanics), Feature("Z", World), Feature("g", Graphics, false) });
    // Stored with the larger key first, so the lookup has to work in either order.
    Write(DataLoader::CustomPath("feature_compatibility"), RecordJson::ToText(Matrix { { { "b", "a", 20 } } }));
    Editor editor;
    ASSERT_TRUE(editor.Open());
    editor.OpenCompatibility(0);
    ASSERT_TRUE(editor.Compatibility());
    const std::vector<CompatibilityPartner>& partners = editor.Compatibility()->partners;
    ASSERT_EQ(partners.size(), 2u) << "every other prototyping feature, never a production one";
    EXPECT_EQ(partners[0].key, "a");
    EXPECT_EQ(partners[0].value, "20");
    EXPECT_TRUE(partners[0].included);
    EXPECT_EQ(partners[1].key, "Z");
    // A pair without an entry offers 60 but is not included, and so is not written unless it is
    // switched on.
    EXPECT_EQ(partners[1].value, "60");
    EXPECT_FALSE(partners[1].included);
    // Both changes are made from the side of "b", yet the checks below and the panel of "a" must
    // see them too.
    editor.Compatibility()->SetIncluded(0, false);
    editor.Compatibility()->SetIncluded(1, true);
    editor.Compatibility()->SetValue(1, "85");
    editor.ConfirmCompatibility();
    EXPECT_FALSE(editor.Matrix().Find("a", "b"));
    EXPECT_EQ(editor.Matrix().Find("Z", "b").value_or(-1), 85);

    editor.OpenCompatibility(1);
    EXPECT_FALSE(editor.Compatibility()->partners[0].included) << "removed in both directions";
    // Closes the panel without confirming it, so nothing from it reaches the matrix.
    editor.Compatibility().reset();
    ASSERT_TRUE(editor.Save());
    const Matrix saved = SavedMatrix();
    ASSERT_EQ(saved.entries.size(), 1u);
    // Character order puts every upper-case letter before the lower-case ones, so "Z" precedes "b"
    // although it was added as the partner.
    EXPECT_EQ(saved.entries[0].featureKey1, "Z") << "an upper-case key comes first";
    EXPECT_EQ(saved.entries[0].featureKey2, "b");
    EXPECT_EQ(saved.entries[0].compatibility, 85);
}

TEST_F(GameFeaturesEditorTest, AMalformedCompatibilityFileIsKeptAsideBeforeItIsReplaced)
{
    Store({ Feature("a", Mechanics) });
    // The text breaks off inside an entry, so no pair can be read. The matrix then starts empty,
    // and saving would lose the old text if it were not copied under another key.
    Write(DataLoader::CustomPath("feature_compatibility"), "{\"entries\": [{\"featureKey1\": ");
    Editor editor;
    ASSERT_TRUE(editor.Open()) << "the features still open";
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Custom(CompatibilityMatrix::UnreadableCopyKey), "{\"entries\": [{\"featureKey1\": ");
    EXPECT_TRUE(SavedMatrix().entries.empty());
}

} // namespace brannoch
