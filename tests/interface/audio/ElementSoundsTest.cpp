/*
 * Checks the sound and the pulse that buttons, toggles, sliders and the Feedback calls give. Each
 * case clears the two recorders, performs one action and compares what the devices received. The
 * platform is set to a phone because pulses are dropped on a desktop.
 */
#include "interface/audio/AudioFixture.h"
#include "interface/audio/ButtonSound.h"
#include "interface/audio/Feedback.h"
#include "interface/audio/SliderSound.h"
#include "interface/audio/ToggleSound.h"

#include <gmock/gmock.h>

namespace brannoch {

using ::testing::ElementsAre;

class ElementSoundsTest : public testing::AudioFixture {
protected:
    void SetUp() override { PlatformIdentity::Set(PlatformIdentity::Kind::Android); }
};

TEST_F(ElementSoundsTest, EachAnswerPlaysItsSoundAndItsPulse)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        std::size_t frames;
        float pitch;
        float volume;
        HapticKind pulse;
    };
    // The lambda below captures this button by reference, so it is declared before the table and
    // outlives it. Its sound, pitch and volume count because the default click is turned off.
    ButtonSound own;
    own.useDefaultClickSound = false;
    own.sound = "bell";
    own.pitch = 2;
    own.volume = 0.5f;
    // Frame counts identify the clips: 60 is click_2, 50 click, 300 error, 500 success and 250
    // swipe.
    const std::vector<Case> cases {
        { "button", [] { ButtonSound().OnClick(); }, Frames(0.06), 20, 1, HapticKind::Selection },
        { "button with its own sound", [&] { own.OnClick(); }, Frames(1.0), 2, 0.5f, HapticKind::Selection },
        { "toggle", [] { ToggleSound().OnValueChanged(); }, Frames(0.05), 10, 1, HapticKind::Selection },
        { "click", [] { Feedback::Click(); }, Frames(0.06), 20, 1, HapticKind::Selection },
        { "refusal", [] { Feedback::Error(); }, Frames(0.3), 1, 1, HapticKind::Failure },
        { "completion", [] { Feedback::Success(); }, Frames(0.5), 1, 1, HapticKind::Success },
        { "page change", [] { Feedback::Swipe(); }, Frames(0.25), 1.5f, 0.8f, HapticKind::LightImpact },
    };
    for (const Case& c : cases) {
        output.played.clear();
        motor.pulses.clear();
        // A second of quiet lets pulse cooldowns from the case before run out.
        Advance(1);
        c.act();
        ASSERT_EQ(output.played.size(), 1u) << c.what;
        EXPECT_EQ(output.played[0].frames, c.frames) << c.what;
        EXPECT_FLOAT_EQ(output.played[0].pitch, c.pitch) << c.what;
        EXPECT_FLOAT_EQ(output.played[0].volume, c.volume) << c.what;
        EXPECT_THAT(motor.pulses, ElementsAre(c.pulse)) << c.what;
    }
}

TEST_F(ElementSoundsTest, ASliderTicksAtMostEveryFiftiethOfASecondAndQuieterWhenSooner)
{
    struct Case {
        double after;
        bool ticks;
        float volumeShare;
    };
    // The volume share grows with the gap and stops at 1: 0.06 s gives 0.06 / 0.1 = 0.6, so 0.8 *
    // 0.6 = 0.48, while 0.1 s and 0.5 s both give the full 0.8. A gap of 0.02 s brings no tick.
    for (const Case& c :
        { Case { 0.02, false, 0 }, Case { 0.06, true, 0.6f }, Case { 0.1, true, 1 }, Case { 0.5, true, 1 } }) {
        SliderSound slider;
        // The second of waiting frees the motor from the previous case. The first change then
        // starts both cooldowns, and clearing the recorders leaves the second change as the one
        // that is measured.
        Advance(1);
        slider.OnValueChanged();
        output.played.clear();
        motor.pulses.clear();
        Advance(c.after);
        slider.OnValueChanged();
        ASSERT_EQ(output.played.size(), c.ticks ? 1u : 0u) << "after " << c.after;
        if (c.ticks) {
            EXPECT_NEAR(output.played[0].volume, 0.8f * c.volumeShare, 1e-3) << "after " << c.after;
            EXPECT_FLOAT_EQ(output.played[0].pitch, 1.5f);
            EXPECT_EQ(output.played[0].frames, Frames(0.03));
            // The motor's own cooldown is longer than the sound's.
            EXPECT_EQ(motor.pulses.size(), c.after >= HapticController::SliderCooldown ? 1u : 0u);
        }
    }
}

} // namespace brannoch
