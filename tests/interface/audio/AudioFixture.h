/*
 * Runs the sound player and the haptic controller on recorders instead of hardware and gives tests
 * control over time. A test calls the controllers, the two devices write down what reaches them,
 * and Advance moves the frame clock and the tweener that timed effects depend on. Clock, tweener
 * and platform identity are shared by the whole process, so their state carries over from one test
 * to the next unless it is reset.
 */
#pragma once

#include "core/saves/SavesController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/HapticDevice.h"
#include "platform/audio/SilentMusicSource.h"
#include "platform/services/GameService.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brannoch::testing {

/// An output that writes down what it was asked to do.
class RecordingAudioDevice final : public AudioDevice {
public:
    struct Played {
        std::size_t frames;
        float volume;
        float pitch;
        Voice voice;
    };
    std::vector<Played> played;
    std::vector<Voice> stopped;
    std::vector<std::string> calls;

    bool Audible() const override { return true; }
    Voice Play(const AudioClip& clip, float volume, float pitch) override
    {
        // The voice is the new length of the list: the first play gets 1, both in the record and
        // as the return value. Clearing `played` starts the numbers again.
        played.push_back({ clip.Frames(), volume, pitch, played.size() + 1 });
        return played.size();
    }
    void Stop(Voice voice) override { stopped.push_back(voice); }
    // Says no even while a sound should be live, so lifetimes in these tests rest on clip length
    // and clock.
    bool IsPlaying(Voice) const override { return false; }
    void PauseAll() override { calls.emplace_back("pause"); }
    void ResumeAll() override { calls.emplace_back("resume"); }
    void Reset() override { calls.emplace_back("reset"); }
    MusicSource& Music() override { return music; }
    void Update() override { }

    SilentMusicSource music;
};

class RecordingHapticDevice final : public HapticDevice {
public:
    std::vector<HapticKind> pulses;
    void Pulse(HapticKind kind) override { pulses.push_back(kind); }
};

/// A running sound player and haptics on a recording output, with clips whose length in frames tells them apart.
class AudioFixture : public ::testing::Test {
protected:
    // At 1000 frames a second a frame count reads as milliseconds: 0.25 s is 250 frames.
    static constexpr int Rate = 1000;

    AudioFixture()
    {
        for (const auto& [key, seconds] :
            std::vector<std::pair<std::string, double>> { { "click", 0.05 }, { "click_2", 0.06 }, { "swipe", 0.25 },
                { "error", 0.3 }, { "success", 0.5 }, { "slider", 0.03 }, { "bell", 1.0 } })
            audio.AddSound(key, Clip(seconds));
    }
    // Tests that pose as a phone change a global, so the desktop is restored for the next test.
    ~AudioFixture() override { PlatformIdentity::Set(PlatformIdentity::Kind::Desktop); }

    static std::shared_ptr<const AudioClip> Clip(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not
        // lose one. Frames must keep the same formula for comparisons to hold.
        return std::make_shared<const AudioClip>(
            Rate, 1, std::vector<float>(static_cast<std::size_t>(seconds * Rate + 0.5), 0.1f));
    }
    static std::size_t Frames(double seconds) { return static_cast<std::size_t>(seconds * Rate + 0.5); }

    /// Moves real time on in frames of 1/60 s, as the window does.
    static void Advance(double seconds)
    {
        // The last frame may be shorter: 0.04 s runs as two full frames and one of about 0.007 s.
        // The 1e-9 limit keeps rounding left over from the subtractions from adding another frame.
        for (double left = seconds; left > 1e-9; left -= 1.0 / 60) {
            const double step = std::min(left, 1.0 / 60);
            FrameClock::Instance().Advance(step);
            Tweener::Instance().Update(step);
        }
    }

    // The order matters: the controllers are built after the devices they are given and destroyed
    // before them.
    SavesController saves;
    RecordingAudioDevice output;
    RecordingHapticDevice motor;
    AudioController audio { output };
    HapticController haptics { motor };
};

} // namespace brannoch::testing
