/*
 * Checks what AudioController plays, at which volume and pitch and for how long, and how it
 * follows settings, a device change and files on disk. The fixture's tests call the static
 * methods, move time on with Advance and read what the recording output wrote down, telling clips
 * apart by their frame counts. The last two tests build their own controller without the fixture,
 * because a second one beside the fixture's throws.
 */
#include "interface/audio/AudioController.h"

#include "interface/audio/AudioFixture.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gmock/gmock.h>

namespace brannoch {

using testing::AudioFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AudioControllerTest : public AudioFixture { };

TEST_F(AudioControllerTest, PlaysNothingForAnUnknownKeySoundsOffOrNoVolume)
{
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::string key;
        float volume;
    };
    const std::vector<Case> cases {
        { "unknown key", [] {}, "no_such_sound", 1 },
        { "sounds off", [] { SavesController::SetBoolSetting("sounds", false); }, "click", 1 },
        { "volume factor 0", [] {}, "click", 0 },
        { "master volume 0", [] { SavesController::SetIntSetting("sounds_volume", 0); }, "click", 1 },
    };
    for (const Case& c : cases) {
        // Settings outlive a case, so both are put back before each one. Otherwise "sounds off"
        // would still hold in the cases after it, and they would pass for the wrong reason.
        SavesController::SetBoolSetting("sounds", true);
        SavesController::SetIntSetting("sounds_volume", 10);
        c.setUp();
        AudioController::PlaySound(c.key, 1, c.volume);
        EXPECT_THAT(audio.LiveSounds(), IsEmpty()) << c.what;
        EXPECT_THAT(output.played, IsEmpty()) << c.what;
    }
}

TEST_F(AudioControllerTest, PlaysAtTheMasterVolumeTimesTheFactorAndPassesThePitchOn)
{
    // The setting counts in tenths: 5 gives 0.5, and times the factor 0.8 that makes 0.4. The
    // pitch of 20 arrives unchanged.
    SavesController::SetIntSetting("sounds_volume", 5);
    AudioController::PlaySound("bell", 20, 0.8f);
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_FLOAT_EQ(output.played[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(output.played[0].pitch, 20);
    EXPECT_EQ(output.played[0].frames, Frames(1.0));
}

TEST_F(AudioControllerTest, EachPlayLivesForItsClipsLengthAndPlaysOverlap)
{
    // The plays start at 0 s and 0.5 s and the clip lasts 1 s, so at 1.05 s the first has ended
    // and at 1.55 s both have. If pitch 3 shortened the second play, it would be gone by about
    // 0.83 s.
    AudioController::PlaySound("bell");
    Advance(0.5);
    AudioController::PlaySound("bell", 3);
    EXPECT_THAT(audio.LiveSounds(), ElementsAre("Sound (bell)", "Sound (bell)"));
    Advance(0.55);
    // The first play ends after one second of real time, the second keeps going whatever its pitch.
    EXPECT_THAT(audio.LiveSounds(), ElementsAre("Sound (bell)"));
    EXPECT_THAT(output.stopped, ElementsAre(output.played[0].voice));
    Advance(0.5);
    EXPECT_THAT(audio.LiveSounds(), IsEmpty());
}

TEST_F(AudioControllerTest, TheStandardSoundsPlayWithTheirOwnPitchAndVolume)
{
    AudioController::PlayClickSound();
    AudioController::PlaySwipeSound();
    AudioController::PlayErrorSound();
    AudioData().Play();
    ASSERT_EQ(output.played.size(), 4u);
    // Rows hold frames, pitch and volume in call order. The 60 frames show that PlayClickSound
    // uses click_2, while the 50 frames of a default AudioData are those of click.
    const std::vector<std::tuple<std::size_t, float, float>> expected { { Frames(0.06), 20.0f, 1.0f },
        { Frames(0.25), 1.5f, 0.8f }, { Frames(0.3), 1.0f, 1.0f }, { Frames(0.05), 10.0f, 1.0f } };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(output.played[i].frames, std::get<0>(expected[i])) << i;
        EXPECT_FLOAT_EQ(output.played[i].pitch, std::get<1>(expected[i])) << i;
        EXPECT_FLOAT_EQ(output.played[i].volume, std::get<2>(expected[i])) << i;
    }
}

TEST_F(AudioControllerTest, ASeriesTicksOnNominalTimeWithMovingPitchAndVolume)
{
    // A desktop does not pulse, so the pulse count at the end needs a phone.
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    AudioController::SoundTransition("slider", 1, 0.03f, 20, 5, 0.4f, 0);
    Advance(3);
    // Ticks fall at 0, 0.03 and so on up to 0.99 s, which makes 34. Counting each step from the
    // frame that played the last tick would stretch it to two frames, about 0.033 s, and give some
    // 30 ticks.
    ASSERT_EQ(output.played.size(), 34u);
    EXPECT_FLOAT_EQ(output.played.front().pitch, 20);
    EXPECT_FLOAT_EQ(output.played.front().volume, 0.4f);
    for (std::size_t i = 1; i < output.played.size(); ++i) {
        EXPECT_LT(output.played[i].pitch, output.played[i - 1].pitch);
        EXPECT_LT(output.played[i].volume, output.played[i - 1].volume);
    }
    // The last tick comes at 0.99 of the way: pitch 20 - 14.85 = 5.15 and volume 0.4 * 0.01 =
    // 0.004. The end values themselves are not reached.
    EXPECT_NEAR(output.played.back().pitch, 20 + 0.99f * (5 - 20), 1e-3);
    EXPECT_NEAR(output.played.back().volume, 0.4f * 0.01f, 1e-4);
    EXPECT_EQ(motor.pulses.size(), 34u);
}

TEST_F(AudioControllerTest, ASeriesWaitsForItsDelayAndCanGoWithoutHaptics)
{
    PlatformIdentity::Set(PlatformIdentity::Kind::IPhone);
    // A length of 0.1 s in steps of 0.05 s gives two ticks, at the start and halfway, with none at
    // the end. They wait for the 0.5 s delay, so 0.45 s is still silent.
    AudioController::SoundTransition("slider", 0.1f, 0.05f, 1, 2, 1, 1, 0.5f, false);
    Advance(0.45);
    EXPECT_THAT(output.played, IsEmpty());
    Advance(0.5);
    EXPECT_EQ(output.played.size(), 2u);
    EXPECT_THAT(motor.pulses, IsEmpty());
    // A step of zero would never move the series on, so it is refused with an exception.
    EXPECT_THROW(AudioController::SoundTransition("slider", 1, 0, 1, 1, 1, 1), std::invalid_argument);
}

TEST_F(AudioControllerTest, TheTestTriggerPlaysItsSeriesOnce)
{
    // The flag is a one-shot trigger that the player clears itself; the test never sets it back.
    audio.anim = true;
    Advance(1);
    EXPECT_FALSE(audio.anim);
    EXPECT_EQ(output.played.size(), 25u);
    EXPECT_FLOAT_EQ(output.played.front().pitch, 2);
}

TEST_F(AudioControllerTest, FollowsTheSettingsWhenTheyAreLoadedAndWhenTheyChange)
{
    SavesController::SaveObject stored;
    stored.bools.Set("sounds", false);
    stored.ints.Set("sounds_volume", 3);
    // Replaced settings are taken over on the next frame, so the old state still holds right after
    // this call. A single setting changed through SetBoolSetting or SetIntSetting works at once.
    saves.ReplaceSettings(stored, true);
    EXPECT_TRUE(AudioController::AudioEnabled());
    Advance(1.0 / 60);
    EXPECT_FALSE(AudioController::AudioEnabled());
    EXPECT_FLOAT_EQ(AudioController::Volume(), 0.3f);

    SavesController::SetBoolSetting("sounds", true);
    EXPECT_TRUE(AudioController::AudioEnabled());
    // An edited file may hold any number: the volume stays between silent and full.
    SavesController::SetIntSetting("sounds_volume", 50);
    // In tenths 50 would be 5.0 and -4 would be -0.4; they are held to 1 and 0.
    EXPECT_FLOAT_EQ(AudioController::Volume(), 1);
    SavesController::SetIntSetting("sounds_volume", -4);
    EXPECT_FLOAT_EQ(AudioController::Volume(), 0);
}

TEST_F(AudioControllerTest, ANewOutputDeviceRestartsTheOutput)
{
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous sink has to return before the test
    // ends, or a later log line would reach a destroyed vector.
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    output.onDeviceChanged.emit();
    Log::SetSink(previous);
    EXPECT_THAT(lines, ElementsAre("Audio device was changed. Restarting audio output..."));
    EXPECT_THAT(output.calls, ElementsAre("pause", "resume", "reset"));
}

TEST_F(AudioControllerTest, WithoutAPlayerEveryOperationDoesNothing)
{
    testing::RecordingAudioDevice other;
    {
        // The fixture's controller already exists, so building a second one throws. The click
        // afterwards lands in `output`, which shows that the failed attempt did not displace the
        // first.
        EXPECT_THROW(AudioController { other }, std::logic_error);
    }
    AudioController::PlaySound("click");
    EXPECT_EQ(output.played.size(), 1u);
}

TEST(AudioControllerSounds, TheSoundFolderHoldsEveryKeyTheGamePlaysByName)
{
    testing::RecordingAudioDevice output;
    AudioController audio(output);
    // AddSounds returns how many sounds it took in. The keys below number 18, and further files in
    // the folder are allowed.
    EXPECT_GE(audio.AddSounds(Paths::Resources() / "Sounds"), 18);
    for (const char* key :
        { "click", "click_2", "swipe", "error", "success", "money", "slider", "bubble", "stamp", "fire", "nature",
            "bell", "rating.1_2", "rating.3_4", "rating.5_6", "rating.7_8", "rating.9", "rating.10" })
        EXPECT_TRUE(audio.HasSound(key)) << key;
}

TEST(AudioControllerSounds, AFileThatDoesNotDecodeIsLeftOutAndLogged)
{
    testing::TempFolder folder;
    // The temporary stream closes its file at the end of the statement, so the content is written
    // before AddSounds reads the folder. The text file must be passed over silently, as a single
    // log line is expected.
    std::ofstream(folder / "broken.wav") << "not a sound";
    std::ofstream(folder / "notes.txt") << "ignored";
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    testing::RecordingAudioDevice output;
    AudioController audio(output);
    const int added = audio.AddSounds(folder.Path());
    Log::SetSink(previous);
    EXPECT_EQ(added, 0);
    EXPECT_FALSE(audio.HasSound("broken"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("broken.wav"), std::string::npos);
}

} // namespace brannoch
