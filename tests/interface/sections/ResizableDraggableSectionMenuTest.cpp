/*
 * Checks a menu row in which the selected section is wide and the rest narrow, under a bar that
 * can be dragged. The fixture joins fake elements, highlighter and menu to one tweener. Tests
 * select a section or drag the bar, call Run to play out the tweens, then compare sizes and
 * positions worked out by hand from the width of 800.
 */
#include "interface/sections/ResizableDraggableSectionMenu.h"

#include "interface/animation/FakeElement.h"
#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"
#include "platform/time/Tweener.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace brannoch {

using testing::FakeElement;

/// Four sections on a menu 800 wide with the usual padding, spacing and narrow width.
class ResizableDraggableSectionMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (std::size_t i = 0; i < 4; ++i) {
            rects[i].size = { i == 0 ? 375.0f : 100.0f, 80 };
            titles[i].color = i == 0 ? Rgba { 1, 1, 1, 1 } : Rgba { 1, 1, 1, 0 };
            menu.sectionRects.push_back(&rects[i]);
            menu.sectionTitles.push_back(&titles[i]);
            menu.sectionIcons.push_back(&icons[i]);
        }
        // The bar starts with no width, so the 425 the first test reads was set by Init.
        bar.size = { 0, 80 };
        menu.Init(800);
        menu.onSectionChanged.connect([this](std::int32_t s) { events.push_back(s); });
    }
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame before the cast cuts: 0.6 s gives 120 steps of 5
        // ms.
        for (int i = static_cast<int>(seconds * 200 + 0.5); i > 0; --i)
            tweener.Update(0.005);
    }
    float Centre() const { return bar.position.x + bar.size.x / 2; }

    // Declared first because the highlighter and the menu are constructed from it.
    Tweener tweener;
    FakeElement bar;
    std::array<FakeElement, 4> rects, titles, icons;
    ResizableSectionHighlighter highlighter { tweener, bar };
    ResizableDraggableSectionMenu menu { tweener, highlighter };
    std::vector<std::int32_t> events;
};

TEST_F(ResizableDraggableSectionMenuTest, TheWideSectionTakesWhatTheNarrowOnesLeave)
{
    // Five gaps of 25 and three narrow sections of 100 leave 800 - 125 - 300 = 375; the bar adds a
    // gap on each side.
    EXPECT_FLOAT_EQ(menu.selectedWidth, 375);
    EXPECT_FLOAT_EQ(menu.BarWidth(), 425);
    EXPECT_FLOAT_EQ(menu.RowLength(), 800);
    // Section 2's centre if it were the wide one: 25 + 2 * 125 + 187.5.
    EXPECT_FLOAT_EQ(menu.GetSectionSelectedPos(2), 462.5f);
    EXPECT_FLOAT_EQ(bar.size.x, 425);
    EXPECT_FLOAT_EQ(Centre(), 212.5f);
    EXPECT_FLOAT_EQ(rects[1].position.x, 25 + 375 + 25);
}

TEST_F(ResizableDraggableSectionMenuTest, AChangeNarrowsTheOldSectionFadesItsTitleAndReLaysTheRow)
{
    menu.SelectSection(2);
    menu.SelectSection(1); // no cooldown: the second click counts at once
    EXPECT_EQ(events, (std::vector<std::int32_t> { 2, 1 }));
    Run(0.6);
    EXPECT_FLOAT_EQ(titles[0].color.a, 0);
    EXPECT_EQ(icons[0].color, menu.deselctedColor);
    EXPECT_EQ(titles[1].color, menu.selectedColor);
    EXPECT_FLOAT_EQ(rects[0].size.x, 100);
    EXPECT_FLOAT_EQ(rects[2].size.x, 100);
    EXPECT_FLOAT_EQ(rects[1].size.x, 375);
    EXPECT_FLOAT_EQ(rects[1].position.x, 150);
    EXPECT_FLOAT_EQ(rects[2].position.x, 550);
    EXPECT_FLOAT_EQ(Centre(), 25 + 125 + 187.5f);
    EXPECT_FALSE(menu.IsLayingOut());
}

TEST_F(ResizableDraggableSectionMenuTest, TheCurrentSectionIsNeverSelectedAgain)
{
    menu.SelectSection(0);
    menu.ForceSelectSection(0, true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweener.Count(), 0u);
    menu.ForceSelectSection(3, true);
    EXPECT_EQ(events, std::vector<std::int32_t> { 3 });
    // Read without a Run, because forcing sets sizes and bar at once.
    EXPECT_FLOAT_EQ(rects[3].size.x, 375);
    EXPECT_FLOAT_EQ(Centre(), menu.GetSectionSelectedPos(3));
}

TEST_F(ResizableDraggableSectionMenuTest, TheDraggedBarWidensTheSectionsUnderItAndSqueezesAtTheEnd)
{
    highlighter.PointerDown();
    highlighter.BeginDrag();
    for (int i = 0; i < 30; ++i)
        highlighter.Drag(10);
    // The wide centres are 212.5, 337.5, 462.5 and 587.5, so 512.5 is 50 from section 2 and 75
    // from section 3.
    EXPECT_EQ(menu.highlitedSection, 2); // 512.5 lies nearest section 2's wide centre
    for (int i = 0; i < 20; ++i)
        highlighter.Drag(10);
    EXPECT_EQ(menu.highlitedSection, 3);
    // The drag asks for a centre of 712.5, where a full-width bar would end at 925.
    EXPECT_FLOAT_EQ(bar.position.x + bar.size.x, 800);
    EXPECT_LT(bar.size.x, 425);
    highlighter.EndDrag();
    Run(0.6);
    // Passing over section 2 raised no event; the change is reported for the section dropped on.
    EXPECT_EQ(events, std::vector<std::int32_t> { 3 });
    EXPECT_FLOAT_EQ(Centre(), menu.GetSectionSelectedPos(3));
    EXPECT_FLOAT_EQ(bar.size.x, 425);
    EXPECT_FLOAT_EQ(rects[3].size.x, 375);
}

} // namespace brannoch
