/*
 * Drives a row of sections and the bar that marks the chosen one, through clicks, drags, disabled
 * sections and resizing. The menu decides which section is chosen and colours the labels, while
 * the highlighter takes the pointer calls and moves the bar. Both run on one tweener, so springs
 * and fades advance only when the test steps it. The tests read the bar's left edge and width, the
 * label colours, and the list of announced sections.
 */
#include "interface/sections/DraggableSectionMenu.h"

#include "interface/animation/FakeElement.h"
#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"
#include "platform/log/Log.h"
#include "platform/time/Tweener.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brannoch {

using testing::FakeElement;

/// Four sections of 100 on a row 400 wide.
class DraggableSectionMenuTest : public ::testing::Test {
protected:
    // The labels are in place before Init, and the listener is connected last, so events holds
    // nothing from the set-up itself.
    void SetUp() override
    {
        bar.size = { 0, 56 };
        for (FakeElement& label : labels)
            menu.sectionGraphics.push_back(&label);
        menu.Init();
        menu.SetWidth(400);
        menu.onSectionChanged.connect([this](std::int32_t s) { events.push_back(s); });
    }
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest step count, as a product that falls just under a whole
        // number would otherwise lose a step.
        for (int i = static_cast<int>(seconds * 200 + 0.5); i > 0; --i)
            tweener.Update(0.005);
    }
    float Centre() const { return bar.position.x + bar.size.x / 2; }
    /// Grabs the bar, moves it by `dx` in steps of at most 10 and lets go.
    void DragBy(float dx, bool drop = true)
    {
        highlighter.PointerDown();
        highlighter.BeginDrag();
        // The last step takes exactly what is left, so the remainder becomes exactly 0 and the
        // comparison of floats ends the loop.
        for (float left = dx; left != 0;) {
            const float step = left > 10 ? 10 : left < -10 ? -10 : left;
            highlighter.Drag(step);
            left -= step;
        }
        // Without the drop the bar stays held, which lets a test look at it in the middle of a
        // drag.
        if (drop)
            highlighter.EndDrag();
    }

    Tweener tweener;
    FakeElement bar;
    std::array<FakeElement, 4> labels;
    // Declared after the tweener and the bar and before the menu, since each is built from members
    // above it.
    DraggableSectionMenuSelectionHighlighter highlighter { tweener, bar };
    DraggableSectionMenu menu { tweener, highlighter };
    std::vector<std::int32_t> events;
};

TEST_F(DraggableSectionMenuTest, AClickSpringsTheBarOntoItsSectionWhichTakesNoPointerMeanwhile)
{
    EXPECT_FLOAT_EQ(Centre(), 50);
    EXPECT_FLOAT_EQ(bar.size.x, 100);
    menu.SelectSection(2);
    // The choice is announced at the click, before the bar has moved.
    EXPECT_EQ(events, std::vector<std::int32_t> { 2 });
    EXPECT_FALSE(bar.interactive);
    Run(0.25);
    // The bar travels from centre 50 to 250 and is past most of the way here, but not yet at rest.
    EXPECT_GT(Centre(), 200);
    Run(0.3);
    EXPECT_FLOAT_EQ(Centre(), 250);
    EXPECT_TRUE(bar.interactive);
    EXPECT_EQ(labels[2].color, menu.selectedColor);
    EXPECT_EQ(labels[0].color, menu.deselctedColor);
}

TEST_F(DraggableSectionMenuTest, ClicksDuringTheCooldownAreDropped)
{
    menu.sectionChangeDelay = 0.3f;
    menu.SelectSection(1);
    Run(0.1);
    // Comes 0.1 into a delay of 0.3, so it is dropped and not kept for later: the events show 1
    // and 3 with no 2. The next click comes at 0.35.
    menu.SelectSection(2);
    EXPECT_EQ(menu.section, 1);
    Run(0.25);
    menu.SelectSection(3);
    EXPECT_EQ(events, (std::vector<std::int32_t> { 1, 3 }));
}

TEST_F(DraggableSectionMenuTest, TheSpringSqueezesTheBarAgainstTheEndInsteadOfOvershootingIt)
{
    menu.SelectSection(3);
    float narrowest = 100;
    float rightmost = 0;
    for (int i = 0; i < 100; ++i) {
        // One tweener step at a time, so that a brief overshoot between two longer runs cannot go
        // unseen.
        Run(0.005);
        narrowest = std::min(narrowest, bar.size.x);
        rightmost = std::max(rightmost, bar.position.x + bar.size.x);
    }
    // The spring does pass its target, but at the last section the excess is taken from the bar's
    // width while its right edge stays within 400.
    EXPECT_LT(narrowest, 99);
    EXPECT_LE(rightmost, 400.01f);
    EXPECT_FLOAT_EQ(bar.size.x, 100);
}

TEST_F(DraggableSectionMenuTest, DraggingPastTheLastSectionShrinksTheBarFlushWithTheEndAndItSpringsBack)
{
    menu.ForceSelectSection(3);
    DragBy(80, false);
    EXPECT_FLOAT_EQ(bar.size.x, 92); // a tenth of the 80 past the end
    EXPECT_FLOAT_EQ(bar.position.x + bar.size.x, 400);
    highlighter.EndDrag();
    Run(0.55);
    EXPECT_FLOAT_EQ(Centre(), 350);
    EXPECT_FLOAT_EQ(bar.size.x, 100);
    // The bar is dropped on the section it came from, which is not a change and so is not
    // announced.
    EXPECT_TRUE(events.empty());

    // Far past the start the bar vanishes but never turns inside out.
    DragBy(-5000, false);
    EXPECT_GE(bar.size.x, 0);
    EXPECT_FLOAT_EQ(bar.position.x, 0);
}

TEST_F(DraggableSectionMenuTest, TheHighlightFollowsTheDraggedBarAndTheDropSelects)
{
    struct Case {
        std::vector<bool> enabled;
        float by; // from section 0, centre 50
        std::int32_t dropped;
    };
    // In the last case the centre ends at 160, over the disabled section 1. Section 0 is 110 away
    // and section 2 is 90 away, so section 2 wins.
    const std::vector<Case> cases {
        { { true, true, true, true }, 100, 1 },
        { { true, true, true, true }, 150, 2 }, // halfway between 1 and 2: the later one
        { { false, false, true, true }, 1, 2 }, // over a disabled section: the nearest enabled
        { { true, false, true, true }, 110, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        // Everything is enabled before going back to section 0, because a disabled section refuses
        // even a forced choice and one case disables section 0.
        menu.UpdateSectionsEnabled({ true, true, true, true });
        menu.ForceSelectSection(0);
        // Lets the bar come to rest at centre 50, from which the distances in the cases are
        // counted.
        Run(0.6);
        menu.UpdateSectionsEnabled(c.enabled);
        events.clear();
        DragBy(c.by, false);
        // The highlight already names the section that a drop would choose, before the bar is let
        // go.
        EXPECT_EQ(menu.highlitedSection, c.dropped);
        highlighter.EndDrag();
        Run(0.6);
        EXPECT_EQ(menu.section, c.dropped);
        EXPECT_EQ(events, std::vector<std::int32_t> { c.dropped });
        EXPECT_FLOAT_EQ(Centre(), 50 + 100.0f * static_cast<float>(c.dropped));
    }
}

TEST_F(DraggableSectionMenuTest, DisabledSectionsStayDimmedAndCannotBeChosen)
{
    menu.ForceSelectSection(2);
    // Disabling the chosen section dims its label as well: the disabled colour wins over the
    // selected one.
    menu.UpdateSectionsEnabled({ true, true, false, true });
    EXPECT_EQ(labels[2].color, menu.disabledColor);
    EXPECT_EQ(labels[1].color, menu.deselctedColor);

    menu.SelectSection(2);
    menu.ForceSelectSection(2, true);
    EXPECT_TRUE(events.empty());

    // The highlight leaves the disabled section without making it look enabled again.
    menu.ForceSelectSection(0);
    Run(0.6);
    EXPECT_EQ(labels[2].color, menu.disabledColor);
    EXPECT_EQ(labels[0].color, menu.selectedColor);
}

TEST_F(DraggableSectionMenuTest, WithEverySectionDisabledTheDropChangesNothing)
{
    menu.ForceSelectSection(1);
    menu.UpdateSectionsEnabled({ false, false, false, false });
    // The bar is dropped over section 0, but with no enabled section to go to it returns to
    // section 1 at centre 150.
    DragBy(-100);
    Run(0.6);
    EXPECT_EQ(menu.section, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(Centre(), 150);
}

TEST_F(DraggableSectionMenuTest, AListOfTheWrongLengthIsRefusedAndChangesNoColour)
{
    std::vector<std::string> errors;
    Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            errors.emplace_back(line);
    });
    // A colour set by hand, so that any repainting by the refused call would show.
    labels[1].color = { 0.5f, 0.5f, 0.5f, 1 };
    menu.UpdateSectionsEnabled({ true, false, true });
    // The sink refers to the local list of errors and must be gone before that list is.
    Log::SetSink(previous);
    EXPECT_EQ(errors, std::vector<std::string> { "Wrong sections number!" });
    EXPECT_EQ(labels[1].color, (Rgba { 0.5f, 0.5f, 0.5f, 1 }));
    // The refused list had false for section 1; choosing it still works, so no part of the list
    // was applied.
    menu.SelectSection(1);
    EXPECT_EQ(menu.section, 1);
}

TEST_F(DraggableSectionMenuTest, TheBarAnswersThePointer)
{
    highlighter.PointerEnter();
    Run(0.15);
    EXPECT_NEAR(bar.color.a, highlighter.pointerEnterColor.a, 1e-6f);
    highlighter.PointerDown();
    Run(0.15);
    EXPECT_NEAR(bar.color.a, highlighter.onDragColor.a, 1e-6f);
    highlighter.PointerExit(); // held: it keeps the drag look
    Run(0.15);
    EXPECT_NEAR(bar.color.a, highlighter.onDragColor.a, 1e-6f);
    // The pointer has already left, so letting go leads to the default colour and not to the one
    // for hovering.
    highlighter.PointerUp();
    Run(0.15);
    EXPECT_NEAR(bar.color.a, highlighter.defaultColor.a, 1e-6f);
}

TEST_F(DraggableSectionMenuTest, AResizedMenuRefitsTheBarOnItsSection)
{
    FakeElement window;
    highlighter.duplicator = &window;
    menu.ForceSelectSection(2);
    // Sections become 200 wide, so section 2 runs from 400 to 600 with its centre at 500. No time
    // is run: the refit is immediate, and the duplicator follows in position and width.
    menu.SetWidth(800);
    EXPECT_FLOAT_EQ(bar.size.x, 200);
    EXPECT_FLOAT_EQ(Centre(), 500);
    EXPECT_EQ(window.position.x, bar.position.x);
    EXPECT_EQ(window.size.x, bar.size.x);
}

} // namespace brannoch
