/*
 * Checks how achievement definitions and a studio's values become the rows, headings and texts of
 * a list. Build groups the definitions into rows that hold indices, so Show must be given the same
 * definition list that the layout was built from. Show then combines one row with the current
 * values and progress into a view. No scene or save is needed: the tests make their own
 * definitions and fill in the values by hand.
 */
#include "chronicle/achievements/AchievementRows.h"

#include "chronicle/achievements/Achievements.h"
#include "core/text/LanguageController.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

using Category = Achievement::Category;

// Makes a definition that tracks the games_number integer. The definitions differ only in key,
// category and target, so differences in the layout come from those.
Achievement Make(const std::string& key, Category category, std::int64_t target = 10)
{
    Achievement achievement;
    achievement.key = key;
    achievement.category = category;
    achievement.titleKey = "achievement_games_number";
    achievement.formattingType = Achievement::FormattingType::FormattedInt;
    achievement.dataType = Achievement::DataType::Int;
    achievement.dataKey = "games_number";
    achievement.longAndIntValue = target;
    // Stages of one family share an icon: "games.2" gives "achievement.games". A key without a dot
    // is kept whole, because substr accepts npos as its length.
    achievement.iconKey = "achievement." + key.substr(0, key.find('.'));
    return achievement;
}

TEST(AchievementRows, StagesShareARowAndEachCategoryGetsAHeadingInFrontOfItsFirstRow)
{
    const std::vector<Achievement> definitions { Make("games.1", Category::BusinessFinancial),
        Make("games.2", Category::BusinessFinancial), Make("alone", Category::BusinessFinancial),
        Make("engines.1", Category::GameDevelopmentTechnology), Make("games.3", Category::GameDevelopmentTechnology),
        Make("rating", Category::ReceptionAwardsMarketing) };
    const AchievementRows::Layout layout = AchievementRows::Build(definitions);
    ASSERT_EQ(layout.rows.size(), 4u);
    // The part of the key before the dot decides the row, even across categories: games.3 is
    // listed under another category but joins the row that games.1 opened, and the row keeps that
    // first place.
    EXPECT_EQ(layout.rows[0].definitions, (std::vector<std::size_t> { 0, 1, 4 }));
    EXPECT_TRUE(layout.rows[0].multiStage);
    EXPECT_FALSE(layout.rows[1].multiStage);
    EXPECT_EQ(layout.rows[2].definitions, (std::vector<std::size_t> { 3 }));
    // A single definition still counts as a stage when its key has a stage suffix, as engines.1
    // does; "alone" has none.
    EXPECT_TRUE(layout.rows[2].multiStage);
    ASSERT_EQ(layout.headings.size(), 3u);
    EXPECT_EQ(layout.headings[0].row, 0u);
    EXPECT_EQ(layout.headings[1].category, Category::GameDevelopmentTechnology);
    // Rows are games, alone, engines and rating, numbered 0 to 3, so the second category begins at
    // row 2 and the third at row 3.
    EXPECT_EQ(layout.headings[1].row, 2u);
    EXPECT_EQ(layout.headings[2].row, 3u);
    for (const auto& [category, key] :
        std::vector<std::pair<Category, std::string>> { { Category::BusinessFinancial, "business_financial" },
            { Category::GameDevelopmentTechnology, "game_development_technology" },
            { Category::ReceptionAwardsMarketing, "reception_awards_marketing" },
            { Category::SecretAchievements, "secret_achievements" } })
        EXPECT_EQ(AchievementRows::CategoryKey(category), key);
}

TEST(AchievementRows, AStageRowShowsTheFirstStageStillOpenWithItsSegmentFilling)
{
    const std::vector<Achievement> definitions { Make("games.1", Category::BusinessFinancial, 1),
        Make("games.2", Category::BusinessFinancial, 5), Make("games.3", Category::BusinessFinancial, 20) };
    const AchievementRows::Layout layout = AchievementRows::Build(definitions);
    Achievement::Values values;
    values.intValues.Set("games_number", 5);
    values.achievementsProgress.Set("games.1", 1.0f);
    values.achievementsProgress.Set("games.2", 1.0f);
    values.achievementsProgress.Set("games.3", 0.25f);
    const AchievementRows::View view = AchievementRows::Show(layout.rows[0], definitions, values);
    // Stages count from zero. The first two are at full progress, so the one with the target 20 is
    // shown, at 5 / 20 = 0.25.
    EXPECT_EQ(view.stage, 2u);
    EXPECT_EQ(view.stages, 3u);
    EXPECT_EQ(view.title, "Games released: 20");
    EXPECT_EQ(view.progressText, "5 / 20");
    EXPECT_FLOAT_EQ(view.bar, 0.25f);
    EXPECT_FALSE(view.collected);
    EXPECT_EQ(view.icon, "achievement.games");
    ASSERT_EQ(view.segments.size(), 3u);
    EXPECT_TRUE(view.segments[0].active);
    EXPECT_TRUE(view.segments[1].active);
    EXPECT_FALSE(view.segments[2].active);
    // Three stages divide the circle into steps of 120 degrees. The third segment lies two steps
    // on, 240 degrees, past the fixed offset of -2.7.
    EXPECT_FLOAT_EQ(view.segments[2].rotation, -2.7f - 240.0f);
    // A segment fills a third of the circle, divided by 1.06 to leave a gap: about 0.314 instead
    // of 0.333.
    EXPECT_FLOAT_EQ(view.segments[2].fill, 1.0f / 3.0f / 1.06f);
    EXPECT_FLOAT_EQ(view.overlay.rotation, view.segments[2].rotation);
    // The overlay lies on the open segment and fills it by the stage's progress, here 0.25 of
    // about 0.314, or roughly 0.079.
    EXPECT_FLOAT_EQ(view.overlay.fill, 0.25f * view.segments[2].fill);

    // With every stage collected the last one shows, collected.
    values.achievementsProgress.Set("games.3", 1.0f);
    const AchievementRows::View done = AchievementRows::Show(layout.rows[0], definitions, values);
    EXPECT_EQ(done.stage, 2u);
    EXPECT_TRUE(done.collected);
    EXPECT_EQ(done.progressText, "Collected");
    // The segment of the shown stage stays inactive even when collected; the overlay covers it at
    // its full length instead.
    EXPECT_FALSE(done.segments[2].active);
    EXPECT_FLOAT_EQ(done.overlay.fill, done.segments[2].fill);
}

TEST(AchievementRows, ASecretIsVeiledUntilCollected)
{
    Achievement secret = Make("secret", Category::SecretAchievements, 4);
    secret.isHidden = true;
    const std::vector<Achievement> definitions { secret };
    const AchievementRows::Layout layout = AchievementRows::Build(definitions);
    Achievement::Values values;
    values.intValues.Set("games_number", 2);
    values.achievementsProgress.Set("secret", 0.5f);
    const AchievementRows::View veiled = AchievementRows::Show(layout.rows[0], definitions, values);
    EXPECT_TRUE(veiled.veiled);
    EXPECT_EQ(veiled.icon, Achievements::HiddenIconKey);
    EXPECT_EQ(veiled.title, LanguageController::GetCapString("secret_achievement"));
    // Two of four games is half the target, but the bar stays empty and the text gives no count,
    // so the veil does not reveal how near the secret is.
    EXPECT_FLOAT_EQ(veiled.bar, 0.0f);
    EXPECT_EQ(veiled.progressText, "Not collected");
    values.achievementsProgress.Set("secret", 1.0f);
    const AchievementRows::View shown = AchievementRows::Show(layout.rows[0], definitions, values);
    EXPECT_FALSE(shown.veiled);
    EXPECT_EQ(shown.icon, "achievement.secret");
    EXPECT_EQ(shown.title, "Games released: 4");
    EXPECT_FLOAT_EQ(shown.bar, 1.0f);
}

TEST(AchievementRows, TheHeadingCountsTheCollectedAndRoundsThePercentDown)
{
    struct Case {
        int definitions;
        int collected;
        const char* text;
    };
    // 7 of 20 is exactly 35 percent, 1 of 3 is 33.3 and shows as 33, and the empty list must give
    // 0 percent without dividing by zero.
    for (const Case& entry : { Case { 20, 7, "Collected: 7 / 20 (35%)" }, Case { 3, 1, "Collected: 1 / 3 (33%)" },
             Case { 0, 0, "Collected: 0 / 0 (0%)" } }) {
        std::vector<Achievement> definitions;
        FloatDictionary progress;
        for (int i = 0; i < entry.definitions; ++i) {
            definitions.push_back(Make("a" + std::to_string(i), Category::BusinessFinancial));
            // Those not collected stand at half progress, which must add nothing to the count.
            progress.Set(definitions.back().key, i < entry.collected ? 1.0f : 0.5f);
        }
        // An entry of no definition, left by an older list, is not counted.
        progress.Set("removed", 1.0f);
        EXPECT_EQ(AchievementRows::HeadingText(definitions, progress), entry.text);
    }
}

} // namespace
} // namespace brannoch
