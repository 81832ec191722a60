/*
 * Checks when HapticController lets a pulse through to the motor: the platform must be a phone,
 * the haptics switch on, and enough time gone by since the last pulse of that kind. The switch is
 * read from the settings on the first pulse and afterwards changes through SyncFromSettings. The
 * tests therefore set platform and setting first, pulse, and count what the recording motor
 * received.
 */
#include "interface/audio/HapticController.h"

#include "interface/audio/AudioFixture.h"

#include <gmock/gmock.h>

namespace brannoch {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HapticControllerTest : public testing::AudioFixture { };

TEST_F(HapticControllerTest, ADesktopNeverPulsesWhateverTheSetting)
{
    for (const bool setting : { true, false }) {
        SavesController::SetBoolSetting("haptics", setting);
        // The sync makes sure that each setting really is taken over, so with `true` the platform
        // alone holds the pulses back.
        HapticController::SyncFromSettings();
        HapticController::PlayClick();
        HapticController::PlaySuccess();
        EXPECT_FALSE(HapticController::ShouldPlay());
    }
    EXPECT_THAT(motor.pulses, IsEmpty());
}

TEST_F(HapticControllerTest, APhonePulsesEachKindWhileTheSwitchIsOn)
{
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    // These four follow one another with no time between them and all arrive, so one kind does not
    // hold up another.
    HapticController::PlayClick();
    HapticController::PlaySuccess();
    HapticController::PlayError();
    HapticController::PlaySwipe();
    Advance(0.2);
    HapticController::PlaySlider();
    EXPECT_THAT(motor.pulses,
        ElementsAre(HapticKind::Selection, HapticKind::Success, HapticKind::Failure, HapticKind::LightImpact,
            HapticKind::LightImpact));

    // The switch is set once, on the first pulse; the settings screen takes a change over.
    SavesController::SetBoolSetting("haptics", false);
    // Five pulses came before this one. It is the sixth although the setting is now off, and after
    // the sync the next click adds none.
    HapticController::PlayClick();
    EXPECT_EQ(motor.pulses.size(), 6u);
    HapticController::SyncFromSettings();
    HapticController::PlayClick();
    EXPECT_EQ(motor.pulses.size(), 6u);
    EXPECT_FALSE(HapticController::ShouldPlay());
}

TEST_F(HapticControllerTest, TheSwitchStartsFromTheSettingOnTheFirstPulse)
{
    PlatformIdentity::Set(PlatformIdentity::Kind::IPhone);
    // The setting has to be stored before the first pulse, because that pulse fixes the switch.
    SavesController::SetBoolSetting("haptics", false);
    HapticController::PlayClick();
    EXPECT_THAT(motor.pulses, IsEmpty());
}

TEST_F(HapticControllerTest, PulsesThatFollowTooCloselyAreDropped)
{
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    struct Case {
        void (*pulse)();
        double gap;
        std::size_t pulses;
    };
    // The second pulse of a swipe is dropped after 0.05 s and passes after 0.1 s; for a slider it
    // passes after 0.09 s. Clicks have no such limit at 0.01 s.
    for (const Case& c : { Case { HapticController::PlaySwipe, 0.05, 1 }, Case { HapticController::PlaySwipe, 0.1, 2 },
             Case { HapticController::PlaySlider, 0.05, 1 }, Case { HapticController::PlaySlider, 0.09, 2 },
             Case { HapticController::PlayClick, 0.01, 2 } }) {
        motor.pulses.clear();
        // The wait clears the cooldown that the previous case left behind.
        Advance(1);
        c.pulse();
        Advance(c.gap);
        c.pulse();
        EXPECT_EQ(motor.pulses.size(), c.pulses) << "gap " << c.gap;
    }
}

} // namespace brannoch
