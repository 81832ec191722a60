/*
 * Checks a tab menu whose selection changes images, icons, titles and tab sizes together through
 * tweens, and reports the new index through an event. The fixture turns on titles, icons and
 * resizing for three tabs, with tab 0 looking selected. Tests call SelectSection or
 * ForceSelectSection, step the shared tweener with Run, and read the fake elements; the timing
 * tests stop partway to see the order in which the looks change.
 */
#include "interface/sections/SectionMenuSelector.h"

#include "interface/animation/FakeElement.h"
#include "platform/time/Tweener.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace brannoch {

using testing::FakeElement;

class SectionMenuSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tab 0 gets the selected look by hand, as the menu has no set-up call here. The tab sizes
        // are left alone, so sizes read later come from a selection.
        for (std::size_t i = 0; i < 3; ++i) {
            images[i].active = i == 0;
            images[i].color = i == 0 ? Rgba { 1, 1, 1, 1 } : Rgba { 1, 1, 1, 0 };
            titles[i].active = i == 0;
            menu.sectionImages.push_back(&images[i]);
            menu.sectionTitles.push_back(&titles[i]);
            menu.sectionIconImages.push_back(&icons[i]);
            menu.sizeDeltaTargets.push_back(&tabs[i]);
        }
        menu.useSectionTitles = true;
        menu.useSectionIcons = true;
        menu.changeSizeDelta = true;
        menu.targetSizeDelta = { 300, 80 };
        menu.defaultSizeDelta = { 120, 80 };
        menu.playSound = false;
        menu.onSectionChangedEvent.connect([this](std::int32_t s) { events.push_back(s); });
    }
    void Run(double seconds)
    {
        for (int i = static_cast<int>(seconds * 200 + 0.5); i > 0; --i)
            tweener.Update(0.005);
    }

    Tweener tweener;
    SectionMenuSelector menu { tweener };
    std::array<FakeElement, 3> images, titles, icons, tabs;
    std::vector<std::int32_t> events;
};

TEST_F(SectionMenuSelectorTest, ASelectionMovesEveryLookAndRaisesTheEventOnce)
{
    menu.SelectSection(2);
    EXPECT_EQ(events, std::vector<std::int32_t> { 2 });
    Run(0.3);
    EXPECT_FALSE(images[0].active);
    EXPECT_TRUE(images[2].active);
    EXPECT_EQ(images[2].color, menu.activeColor);
    EXPECT_EQ(icons[2].color, menu.iconActiveColor);
    EXPECT_EQ(icons[0].color, menu.iconInactiveColor);
    EXPECT_FALSE(titles[0].active);
    EXPECT_TRUE(titles[2].active);
    EXPECT_FLOAT_EQ(titles[2].color.a, 1);
    EXPECT_EQ(tabs[2].size, menu.targetSizeDelta);
    EXPECT_EQ(tabs[0].size, menu.defaultSizeDelta);

    menu.SelectSection(2);
    EXPECT_EQ(events.size(), 1u);
    // Covers two things: the first selection left no tween behind, and selecting the current tab
    // again started none.
    EXPECT_EQ(tweener.Count(), 0u);
}

TEST_F(SectionMenuSelectorTest, TheNewTitleWaitsUntilTheOldOneHasNearlyFaded)
{
    menu.SelectSection(1);
    Run(0.05);
    // The new title is still off at 0.05 s, both titles are on at 0.15 s, and the old one is off
    // by 0.35 s.
    EXPECT_FALSE(titles[1].active);
    Run(0.1);
    EXPECT_TRUE(titles[1].active);
    EXPECT_TRUE(titles[0].active); // the two overlap for a twentieth of a second
    Run(0.2);
    EXPECT_FALSE(titles[0].active);
}

TEST_F(SectionMenuSelectorTest, AQuickReturnLeavesTheFirstTabSelectedAndTheOtherHidden)
{
    menu.SelectSection(1);
    Run(0.05); // back before tab 1's title has begun to show
    // Tab 1's title is still waiting to show at this point. That pending step must be dropped, or
    // the title would appear later over tab 0's.
    menu.SelectSection(0);
    Run(0.5);
    EXPECT_TRUE(images[0].active);
    EXPECT_EQ(images[0].color, menu.activeColor);
    EXPECT_FALSE(images[1].active);
    EXPECT_TRUE(titles[0].active);
    EXPECT_FLOAT_EQ(titles[0].color.a, 1);
    EXPECT_FALSE(titles[1].active);
    EXPECT_EQ(events, (std::vector<std::int32_t> { 1, 0 }));
}

TEST_F(SectionMenuSelectorTest, ForcingAppliesTheLookAtOnceAndRaisesOnlyWhenAsked)
{
    // Tab 0 is already current, yet forcing still applies its look; false keeps the event quiet.
    menu.ForceSelectSection(0, false);
    EXPECT_TRUE(images[0].active);
    EXPECT_EQ(images[0].color, menu.activeColor);
    EXPECT_TRUE(titles[0].active);
    EXPECT_TRUE(events.empty());

    menu.ForceSelectSection(2);
    EXPECT_FALSE(images[0].active);
    EXPECT_EQ(images[2].color, menu.activeColor);
    EXPECT_EQ(tabs[2].size, menu.targetSizeDelta);
    EXPECT_EQ(events, std::vector<std::int32_t> { 2 });
    // Forcing leaves no tween, so the look is final without a Run.
    EXPECT_EQ(tweener.Count(), 0u);
}

TEST_F(SectionMenuSelectorTest, TheRowIsReLaidEveryFrameWhileTheTabsResize)
{
    int layouts = 0;
    menu.layoutGroupSetDirty = true;
    menu.relayoutRow = [&] { ++layouts; };
    menu.SelectSection(1);
    Run(0.1);
    EXPECT_TRUE(menu.IsLayoutRefreshing());
    Run(0.3);
    EXPECT_FALSE(menu.IsLayoutRefreshing());
    // 0.25 / 0.005 is 50 frames, and one more layout makes 51; the margin of 2 allows for rounding
    // in the summed steps.
    EXPECT_NEAR(layouts, 51, 2); // 0.25 s of 5 ms frames

    // An inactive menu still accepts the selection but does not lay out its row.
    menu.active = false;
    layouts = 0;
    menu.SelectSection(2);
    Run(0.3);
    EXPECT_EQ(layouts, 0);
}

TEST_F(SectionMenuSelectorTest, AnUnknownTabIsRefused)
{
    // With three tabs the valid indices are 0 to 2, so one call goes past the end and the other
    // below the start.
    EXPECT_THROW(menu.SelectSection(5), std::out_of_range);
    EXPECT_THROW(menu.ForceSelectSection(-1), std::out_of_range);
}

} // namespace brannoch
