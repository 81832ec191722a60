/*
 * Checks the timing, sounds and limits of buttons, a toggle, a selector and a slider. The
 * fixture's Advance moves time on, which lets locks, tints and hops run, and its output records
 * the sounds played. FakeElement stands in for the visuals, so colours, alphas and positions can
 * be read back at chosen moments. Many checks come in pairs just before and just after a time
 * limit, so the order of clicks and Advance calls matters.
 */
#include "interface/animation/FakeElement.h"
#include "interface/audio/AudioFixture.h"
#include "interface/input/ButtonNoDoubleClick.h"
#include "interface/input/ButtonToggle.h"
#include "interface/input/CustomSmallSlider.h"
#include "interface/input/DoubleClickButton.h"
#include "interface/input/ListButtonSelector.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace brannoch {

class InputControlsTest : public testing::AudioFixture {
protected:
    // The controls under test are built on this shared instance, so their timed effects progress
    // when the fixture advances.
    Tweener& tweens = Tweener::Instance();
};

TEST_F(InputControlsTest, WithoutTheCueEveryClickOfTheArmedSecondConfirms)
{
    DoubleClickButton button(tweens);
    int confirmed = 0;
    button.onDoubleClick.connect([&] { ++confirmed; });
    button.Click();
    Advance(0.3);
    button.Click();
    Advance(0.3);
    button.Click();
    EXPECT_EQ(confirmed, 2);
    // Now 1.2 s after the first click but only 0.6 s after the last: the window runs from the
    // arming click, and a confirm does not extend it.
    Advance(0.6);
    EXPECT_FALSE(button.Armed());
    button.Click();
    EXPECT_EQ(confirmed, 2) << "a click after the window arms again";
    EXPECT_TRUE(button.Armed());
}

TEST_F(InputControlsTest, WithTheCueTheButtonTintsForOneAndAHalfSecondsAndOneConfirmDisarms)
{
    testing::FakeElement face;
    face.color = { 0.2f, 0.2f, 0.2f, 1 };
    DoubleClickButton button(tweens);
    button.colorAnimation = true;
    button.colorAnimationTarget = &face;
    button.Start();
    int confirmed = 0;
    button.onDoubleClick.connect([&] { ++confirmed; });

    button.Click();
    Advance(0.3);
    EXPECT_FLOAT_EQ(face.color.r, 1) << "armed: tinted red";
    Advance(1.1);
    button.Click(); // at 1.4 s, while the tint goes back
    EXPECT_EQ(confirmed, 1);
    // The confirm has used up the arming, so this click starts a new one while the first tint is
    // still fading.
    button.Click();
    EXPECT_EQ(confirmed, 1) << "right after a confirm a click only arms";
    EXPECT_TRUE(button.Armed());

    Advance(2);
    EXPECT_FALSE(button.Armed());
    // The second arming began on a face that was still partly red. Ending at 0.2 shows that the
    // resting colour is restored, not the one found at the click.
    EXPECT_NEAR(face.color.r, 0.2f, 1e-4);
}

TEST_F(InputControlsTest, AClickLocksItsButtonForHalfASecond)
{
    bool interactable = true;
    ButtonNoDoubleClick lock(tweens);
    lock.setInteractable = [&](bool on) { interactable = on; };
    lock.OnClick();
    EXPECT_FALSE(interactable);
    // Checks at 0.4 s and 0.6 s enclose the half second.
    Advance(0.4);
    EXPECT_FALSE(interactable);
    Advance(0.2);
    EXPECT_TRUE(interactable);
}

TEST_F(InputControlsTest, ATogglePaintsAndSoundsItsNewState)
{
    testing::FakeElement image;
    testing::FakeElement tick;
    ButtonToggle toggle(tweens);
    toggle.targetImage = &image;
    toggle.useCheckmark = true;
    toggle.checkmarkImage = &tick;
    std::vector<bool> events;
    toggle.onValueChangedEvent.connect([&](bool on) { events.push_back(on); });

    // Paints the final state at once, with neither event nor sound.
    toggle.SetValueInstantly(true);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(image.color.a, 50.0f / 255);
    EXPECT_FLOAT_EQ(tick.alpha, 1);
    EXPECT_TRUE(output.played.empty());

    // Setting the state it already has still clicks: event, sound and all.
    toggle.SetValue(true);
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_FLOAT_EQ(output.played[0].pitch, 10);
    toggle.OnClick();
    // Gives the fade to the off state time to finish before the alphas are read.
    Advance(0.3);
    EXPECT_EQ(events, (std::vector<bool> { true, false }));
    ASSERT_EQ(output.played.size(), 2u);
    EXPECT_FLOAT_EQ(output.played[1].pitch, 15);
    EXPECT_FLOAT_EQ(image.color.a, 10.0f / 255);
    EXPECT_FLOAT_EQ(tick.alpha, 0);
}

TEST_F(InputControlsTest, TheSelectorStepsStopOrWrapAtTheEnds)
{
    struct Case {
        bool circular;
        int from;
        int step;
        int lands;
        bool sounds;
    };
    // A sound goes with a change of item only. Wrapping is not modular: from 0 a step of -2 lands
    // on the last item, 3, where modulo 4 would give 2. Without wrapping, 1 + 5 is cut to 3 and
    // still sounds.
    for (const Case& c : { Case { false, 3, +1, 3, false }, Case { true, 3, +1, 0, true },
             Case { true, 0, -2, 3, true }, Case { false, 0, -2, 0, false }, Case { false, 1, +5, 3, true } }) {
        ListButtonSelector selector(tweens);
        selector.numberOfItems = 4;
        selector.circular = c.circular;
        selector.selectedItem = c.from;
        // The output is shared by all cases, so earlier sounds must not be counted.
        output.played.clear();
        selector.SwitchItem(c.step);
        EXPECT_EQ(selector.selectedItem, c.lands) << c.from << " + " << c.step;
        EXPECT_EQ(output.played.size(), c.sounds ? 1u : 0u) << c.from << " + " << c.step;
    }
}

TEST_F(InputControlsTest, TheSelectorFollowsItsCountDimsItsArrowsAndHops)
{
    testing::FakeElement down;
    testing::FakeElement up;
    testing::FakeElement marker;
    ListButtonSelector selector(tweens);
    selector.downButton = &down;
    selector.upButton = &up;
    selector.anchorPosAnimTarget = &marker;
    selector.numberOfItems = 4;
    selector.selectedItem = 3;
    selector.Start();
    EXPECT_FLOAT_EQ(down.color.a, 1);
    EXPECT_FLOAT_EQ(up.color.a, 0.2f);
    std::vector<int> events;
    selector.itemChangedEvent.connect([&](int item) { events.push_back(item); });

    // Item 3 no longer exists among two, so the selection drops to the new last item, 1, and the
    // up arrow stays dimmed.
    selector.SetNumberOfItems(2);
    Advance(0.05);
    EXPECT_LT(marker.position.y, -2) << "the marker hops up";
    Advance(0.5);
    EXPECT_FLOAT_EQ(marker.position.y, 0);
    EXPECT_EQ(selector.selectedItem, 1);
    EXPECT_FLOAT_EQ(up.color.a, 0.2f);
    EXPECT_FLOAT_EQ(down.color.a, 1);

    // With nothing to select the index becomes -1, and listeners are told so.
    selector.SetNumberOfItems(0);
    EXPECT_EQ(selector.selectedItem, -1);
    EXPECT_EQ(events, (std::vector<int> { 1, -1 }));
}

TEST_F(InputControlsTest, TheSmallSliderMovesByTheDragNotToThePointer)
{
    CustomSmallSlider slider;
    std::vector<float> changes;
    slider.onValueChanged.connect([&](float v) { changes.push_back(v); });
    slider.SetValue(0.5f);
    EXPECT_TRUE(output.played.empty()) << "set by code: no tick";

    slider.Drag({ 900, 10 }); // not pressed: nothing
    // Pressing only records where the drag starts; the value stays 0.5.
    slider.PointerDown({ 600, 400 });
    slider.Drag({ 700, 900 });
    Advance(0.03);
    // 800 - 600 = 200 units sideways add 0.2 to 0.5, so one unit is worth 0.001. The vertical
    // jumps have no effect.
    slider.Drag({ 800, 0 });
    EXPECT_NEAR(slider.GetValue(), 0.7f, 1e-5) << "only the sideways 200 count";
    EXPECT_EQ(output.played.size(), 1u) << "two steps 0.03 s apart tick once";

    slider.Drag({ 2000, 0 });
    EXPECT_FLOAT_EQ(slider.GetValue(), 1);
    const std::size_t ticks = output.played.size();
    // Waits well past the 0.03 s spacing that muted a tick above, so the silence that follows
    // comes from the value standing still at 1.
    Advance(0.5);
    slider.Drag({ 2100, 0 }); // past the end: reported, silent
    EXPECT_EQ(output.played.size(), ticks);
    EXPECT_FLOAT_EQ(changes.back(), 1);
    slider.PointerUp();

    slider.Scroll(4);
    EXPECT_FLOAT_EQ(slider.GetValue(), 1) << "the wheel counts only over the slider";
    slider.PointerEnter();
    // Twenty steps down take off 0.1, or 0.005 a step.
    slider.Scroll(-20);
    EXPECT_NEAR(slider.GetValue(), 0.9f, 1e-5);
}

TEST_F(InputControlsTest, TheSlidersVisualShowsOnlyNormalNumbers)
{
    // Finite values are clamped to 0..1, but infinity shows as 0, not 1, so the test for a normal
    // number has to come before the clamp.
    for (const auto& [value, shown] : std::vector<std::pair<float, float>> { { 0.25f, 0.25f }, { 2, 1 }, { -1, 0 },
             { std::numeric_limits<float>::quiet_NaN(), 0 }, { std::numeric_limits<float>::infinity(), 0 },
             { std::numeric_limits<float>::denorm_min(), 0 } })
        EXPECT_FLOAT_EQ(CustomSmallSlider::VisualValue(value), shown) << value;
}

} // namespace brannoch
