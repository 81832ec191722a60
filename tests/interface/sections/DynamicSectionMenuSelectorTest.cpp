/*
 * Checks a menu whose number of buttons follows its list of titles, and the rules for choosing
 * one. The menu asks its host for buttons through updateButtons, and the fixture plays the host by
 * adding labels and fills as needed and returning them all. The chosen section shows as the one
 * active fill, which may take a short run of the tweener to settle after a click.
 */
#include "interface/sections/DynamicSectionMenuSelector.h"

#include "interface/animation/Animations.h"
#include "interface/animation/FakeElement.h"
#include "platform/time/Tweener.h"

#include <deque>
#include <gtest/gtest.h>

namespace brannoch {

using testing::FakeElement;

/// A menu whose scene made two buttons; the host clones the first for more.
class DynamicSectionMenuSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i)
            Make();
        for (std::size_t i = 0; i < 2; ++i)
            menu.sectionButtons.push_back({ &labels[i], &fills[i] });
        menu.updateButtons = [this](std::size_t count) {
            while (fills.size() < count)
                Make();
            std::vector<DynamicSectionMenuSelector::Button> all;
            for (std::size_t i = 0; i < fills.size(); ++i) {
                // Switches off fills beyond the requested count but never switches one on;
                // lighting the chosen fill is left to the menu.
                fills[i].active = fills[i].active && i < count;
                all.push_back({ &labels[i], &fills[i] });
            }
            ++updates;
            return all;
        };
    }
    void Make()
    {
        labels.emplace_back();
        fills.emplace_back().active = false;
    }
    void Run(double seconds)
    {
        for (int i = static_cast<int>(seconds * 200 + 0.5); i > 0; --i)
            tweener.Update(0.005);
    }

    Tweener tweener;
    Animations animations { tweener };
    // The menu keeps pointers to these elements. A deque leaves existing elements in place when it
    // grows at the end, while a vector could move them and leave the pointers dangling.
    std::deque<FakeElement> labels, fills;
    DynamicSectionMenuSelector menu { animations };
    int updates = 0;
};

TEST_F(DynamicSectionMenuSelectorTest, FiveTitlesOnTwoButtonsAddThreeClonesThatCanBeChosen)
{
    menu.SetSections({ "a", "b", "c", "d", "e" }, 1);
    ASSERT_EQ(menu.Buttons().size(), 5u);
    // The menu must use the buttons that the host returned, including the clones, and not just the
    // two it began with.
    EXPECT_EQ(menu.Buttons()[4].fill, &fills[4]);
    EXPECT_TRUE(fills[1].active);
    EXPECT_FLOAT_EQ(fills[1].color.a, 1);
    menu.SectionClick(4);
    Run(0.3);
    EXPECT_EQ(menu.Section(), 4);
    EXPECT_FALSE(fills[1].active);
    EXPECT_TRUE(fills[4].active);

    // The same titles again: the buttons stay, only the choice moves.
    menu.SetSections({ "a", "b", "c", "d", "e" }, 0);
    // The count of host calls is still one, so equal titles do not ask for buttons again.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(menu.Section(), 0);
    // No time is run here: setting the sections moves the choice at once, without waiting for a
    // fade.
    EXPECT_FALSE(fills[4].active);
}

TEST_F(DynamicSectionMenuSelectorTest, AClickOnTheChosenButtonClearsTheChoiceOnlyWhenNothingIsAllowed)
{
    menu.SetSections({ "a", "b" }, 0);
    menu.SectionClick(0);
    EXPECT_EQ(menu.Section(), 0);

    // The same click on the chosen button now clears the choice to -1, and a further click chooses
    // it again.
    menu.canBeNothing = true;
    menu.SectionClick(0);
    Run(0.3);
    EXPECT_EQ(menu.Section(), -1);
    EXPECT_FALSE(fills[0].active);
    menu.SectionClick(0);
    Run(0.3);
    EXPECT_EQ(menu.Section(), 0);
    EXPECT_TRUE(fills[0].active);

    menu.SetSection(-1);
    Run(0.3);
    EXPECT_EQ(menu.Section(), -1);
    EXPECT_FALSE(fills[0].active);
    // An index with no button throws, and the choice must be the same afterwards as before.
    EXPECT_THROW(menu.SectionClick(7), std::out_of_range);
    EXPECT_EQ(menu.Section(), -1);
}

} // namespace brannoch
