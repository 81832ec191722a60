/*
 * Drives the key features page end to end: a test puts a table in the custom file, opens the
 * editor, changes rows in memory, saves, and parses the file again. The fixture loads the saved
 * data first, because opening the page needs the custom file to exist. Rows are edited through
 * references into the editor, so a change reaches the file just when Save succeeds. Compatibility
 * between two features is kept in both features' maps, and the tests check both sides.
 */
#include "tools/data/KeyFeaturesEditor.h"
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "tools/data/DataEditorFixture.h"

namespace brannoch {

namespace {
using KeyFeatures = DataManager::KeyFeatureArray;

class KeyFeaturesEditorTest : public testing::DataEditorFixture {
protected:
    KeyFeaturesEditorTest() { EXPECT_TRUE(shell.LoadSavedData()); }

    static GameKeyFeature Feature(const std::string& key)
    {
        GameKeyFeature feature;
        feature.key = key;
        feature.titleKey = "title_" + key;
        feature.iconKey = "icon.atom";
        return feature;
    }
    static void Store(const std::vector<GameKeyFeature>& features)
    {
        // Writing through the same serializer the editor's result is compared with keeps later
        // text comparisons free of layout differences.
        Write(DataLoader::CustomPath("key_features"), RecordJson::ToText(KeyFeatures { features }));
    }
    KeyFeatures Saved() const { return RecordJson::FromText<KeyFeatures>(Custom("key_features")); }
};
} // namespace

TEST_F(KeyFeaturesEditorTest, OpeningAndSavingTheBuiltInTableChangesNoValue)
{
    KeyFeaturesEditor editor;
    ASSERT_TRUE(editor.Open());
    ASSERT_TRUE(editor.Save());
    // The built-in file is parsed and written again before comparing, so its layout does not
    // count, while a changed value or a changed order of features would.
    EXPECT_EQ(Custom("key_features"), RecordJson::ToText(RecordJson::FromText<KeyFeatures>(BuiltIn("key_features"))))
        << "the same values, written compact";
}

TEST_F(KeyFeaturesEditorTest, AMissingUnreadableOrUnwritableFileLeavesItAsItWas)
{
    KeyFeaturesEditor editor;
    fs::remove(DataLoader::CustomPath("key_features"));
    EXPECT_FALSE(editor.Open());
    // An array that is opened but not closed cannot be parsed.
    Write(DataLoader::CustomPath("key_features"), "[");
    EXPECT_FALSE(editor.Open());

    Store({ Feature("a") });
    const std::string before = Custom("key_features");
    ASSERT_TRUE(editor.Open());
    int errorPanels = 0;
    shell.onSaveError.connect([&] { ++errorPanels; });
    // The edit makes the row differ from the file, so the last comparison would notice a write
    // that got through.
    editor.Rows().Shown(0).polishEffect = 90;
    FailFromNow();
    EXPECT_FALSE(editor.Save());
    EXPECT_TRUE(editor.IsOpen());
    EXPECT_EQ(errorPanels, 1);
    files.failFrom.reset();
    EXPECT_EQ(Custom("key_features"), before);
}

TEST_F(KeyFeaturesEditorTest, ConfirmingTheCompatibilityPanelEditsBothFeaturesMaps)
{
    GameKeyFeature partnerB = Feature("b");
    partnerB.keyFeaturesCompatibility.Set("a", 10);
    GameKeyFeature partnerD = Feature("d");
    partnerD.keyFeaturesCompatibility.Set("a", 45);
    // The blanks around the first key matter: the partners' maps hold "a", so an untrimmed lookup
    // would find none of their values.
    Store({ Feature(" a "), partnerB, Feature("c"), partnerD });
    KeyFeaturesEditor editor;
    ASSERT_TRUE(editor.Open());
    editor.OpenCompatibility(0);
    ASSERT_TRUE(editor.Compatibility());
    const std::vector<CompatibilityPartner>& partners = editor.Compatibility()->partners;
    // The feature itself is not its own partner: four features give three partners, b, c and d in
    // table order.
    ASSERT_EQ(partners.size(), 3u);
    EXPECT_EQ(partners[0].value, "10") << "the partner's map, read by the trimmed key";
    EXPECT_TRUE(partners[0].included);
    // Feature c has no entry for "a", so it is offered with the value 60 but not included.
    EXPECT_EQ(partners[1].value, "60");
    EXPECT_FALSE(partners[1].included);
    editor.Compatibility()->SetValue(0, "80");
    editor.Compatibility()->SetIncluded(1, true);
    editor.Compatibility()->SetValue(1, "30");
    editor.Compatibility()->SetIncluded(2, false);
    editor.ConfirmCompatibility();
    ASSERT_TRUE(editor.Save());

    const KeyFeatures saved = Saved();
    EXPECT_EQ(saved.features[0].key, "a");
    // Only b and c remain. The 45 that d held for "a" is gone from its own map too, because
    // un-including partner 2 works on both sides.
    EXPECT_EQ(saved.features[0].keyFeaturesCompatibility.Count(), 2u);
    EXPECT_EQ(saved.features[0].keyFeaturesCompatibility.At("b"), 80);
    EXPECT_EQ(saved.features[0].keyFeaturesCompatibility.At("c"), 30);
    EXPECT_EQ(saved.features[1].keyFeaturesCompatibility.At("a"), 80);
    EXPECT_EQ(saved.features[2].keyFeaturesCompatibility.At("a"), 30);
    EXPECT_FALSE(saved.features[3].keyFeaturesCompatibility.Contains("a")) << "un-included in both maps";
}

TEST_F(KeyFeaturesEditorTest, ANewKeyFeatureTakesTheRemovedPlaceAndOtherMapsKeepItsKey)
{
    GameKeyFeature first = Feature("first");
    // This entry names a feature that is removed below. Saving must not prune it.
    first.keyFeaturesCompatibility.Set("gone", 70);
    Store({ first, Feature("gone"), Feature("last") });
    KeyFeaturesEditor editor;
    ASSERT_TRUE(editor.Open());
    editor.Rows().Remove(1);
    const std::size_t row = editor.AddFeature();
    EXPECT_EQ(row, 1u) << "shown where the removed one stood";
    EXPECT_EQ(editor.Rows().Shown(2).key, "last");
    GameKeyFeature& added = editor.Rows().Shown(row);
    EXPECT_EQ(added.gameplayEffect, 25);
    // The trailing blank is trimmed on saving, as the saved key "new" shows.
    added.key = "new ";
    ASSERT_TRUE(editor.Save());

    const KeyFeatures saved = Saved();
    ASSERT_EQ(saved.features.size(), 3u);
    EXPECT_EQ(saved.features[1].key, "new") << "in the removed place";
    EXPECT_EQ(saved.features[0].keyFeaturesCompatibility.At("gone"), 70);
}

} // namespace brannoch
