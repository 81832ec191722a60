/*
 * Plays clips through the SDL device under drivers that need no hardware and judges the result by
 * what comes out. With the disk driver the mixed output lands in a file, which is read back,
 * trimmed and searched for single frequencies. The dummy driver serves for device changes and
 * resets, and a driver name that doesn't exist for the silent fallback. SDL reads its driver from
 * the environment when it opens, so every test sets the variable before it creates the device.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/PitchCurve.h"
#include "platform/log/Log.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <numbers>
#include <optional>
#include <thread>

namespace brannoch {

namespace {
/// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    // `name` is kept as a pointer and has to outlive the object; string literals do.
    ScopedVariable(const char* name, const std::string& value)
        : _name(name)
    {
        // Copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name))
            _old = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    // Empty if the variable wasn't set at all, in which case the destructor removes it instead of
    // leaving an empty value.
    std::optional<std::string> _old;
};

// A mono tone with a peak of 0.4, so two overlapping plays reach 0.8 at most and don't clip.
AudioClip Sine(double frequency, double seconds, int rate = 48000)
{
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i]
            = 0.4f * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate));
    return AudioClip(rate, 1, std::move(samples));
}

/// How strongly `frequency` sounds in `signal` (a Goertzel filter), relative to the signal's length.
double Strength(const std::vector<float>& signal, double frequency, int rate)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * frequency / rate);
    double s1 = 0, s2 = 0;
    for (const float x : signal) {
        const double s0 = x + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The magnitude divided by the sample count comes to about half the amplitude of a matching
    // sine: a 0.4 tone gives about 0.2. The tests ask for more than 0.1 where a tone must sound
    // and less than 0.02 where it must not.
    return std::sqrt(s1 * s1 + s2 * s2 - coefficient * s1 * s2) / static_cast<double>(signal.size());
}

/// The first channel of what the disk driver recorded, from the first sound to the last.
std::vector<float> Recorded(const std::filesystem::path& file, int channels)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> all(bytes.size() / sizeof(float));
    std::memcpy(all.data(), bytes.data(), all.size() * sizeof(float));
    std::vector<float> first;
    // Steps by whole frames and drops an incomplete one at the end.
    for (std::size_t i = 0; i + static_cast<std::size_t>(channels) <= all.size();
         i += static_cast<std::size_t>(channels))
        first.push_back(all[i]);
    const auto loud = [](float x) { return std::abs(x) > 1e-4f; };
    const auto begin = std::find_if(first.begin(), first.end(), loud);
    // The base of the reverse iterator is one past the last loud sample. If nothing is loud,
    // `begin` is the end and `end` is the beginning, and the check below returns an empty vector.
    const auto end = std::find_if(first.rbegin(), first.rend(), loud).base();
    return begin < end ? std::vector<float>(begin, end) : std::vector<float>();
}

// The order of members matters: the folder comes first, the file path is built from it, and the
// variable needs that path. All are set before a test opens a device.
class RecordedOutput : public ::testing::Test {
protected:
    testing::TempFolder folder;
    std::filesystem::path file = folder / "output.raw";
    ScopedVariable driver { "SDL_AUDIODRIVER", "disk" };
    ScopedVariable target { "SDL_DISKAUDIOFILE", file.string() };

    /// What `play` starts on a fresh output that records to `file`, once every voice it returned has ended.
    std::vector<float> Record(const std::function<std::vector<AudioDevice::Voice>(SdlAudioDevice&)>& play)
    {
        // Declared outside the block because it is needed after the device is gone.
        int channels = 0;
        {
            // Lives in its own block, so the output is closed before the file is read.
            SdlAudioDevice device;
            EXPECT_TRUE(device.WaitUntilOpen());
            EXPECT_EQ(device.Rate(), 48000);
            int rate = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&rate, &format, &channels);
            // Recorded copies the raw bytes into floats, which is right for this format alone.
            EXPECT_EQ(format, AUDIO_F32SYS);
            const std::vector<AudioDevice::Voice> voices = play(device);
            // The deadline keeps a voice that never ends from hanging the test. An empty list of
            // voices skips the wait.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (std::any_of(voices.begin(), voices.end(), [&](auto voice) { return device.IsPlaying(voice); })
                && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // The mixer has handed over the last samples; give the driver time to write them.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
        }
        return Recorded(file, channels);
    }
};
} // namespace

TEST_F(RecordedOutput, APitchedPlayIsHigherAndShorterAndTwoPlaysOverlap)
{
    const AudioClip tone = Sine(440, 0.3);
    const std::vector<float> sound = Record([&](SdlAudioDevice& device) {
        const auto first = device.Play(tone, 1, 1);
        const auto second = device.Play(tone, 1, 1.5f);
        EXPECT_NE(first, 0u);
        EXPECT_NE(second, first);
        EXPECT_TRUE(device.IsPlaying(first));
        EXPECT_TRUE(device.IsPlaying(second));
        return std::vector { first, second };
    });
    // Over 12000 samples, or 0.25 s. The pitched play alone would last 0.3 / 1.5 = 0.2 s, so this
    // also shows that the plain one ran on.
    ASSERT_GT(sound.size(), 48000u * 25 / 100);

    // While both play, both the clip's own tone and the one a fifth higher sound at once.
    const std::vector<float> together(sound.begin(), sound.begin() + 48000 / 10);
    EXPECT_GT(Strength(together, 440, 48000), 0.1);
    // 440 * 1.5 = 660 Hz. The 550 Hz check below lies between the two tones and confirms that the
    // filter doesn't simply answer to any sound.
    EXPECT_GT(Strength(together, 660, 48000), 0.1);
    EXPECT_LT(Strength(together, 550, 48000), 0.02);
    // The pitched play ended after 0.2 s, the plain one 0.1 s later: only 440 Hz is left.
    const std::vector<float> tail(sound.end() - 48000 / 20, sound.end());
    EXPECT_GT(Strength(tail, 440, 48000), 0.1);
    EXPECT_LT(Strength(tail, 660, 48000), 0.02);
}

TEST_F(RecordedOutput, AVeryHighPitchIsBentButStillSoundsHigh)
{
    // Made at 44100 Hz while the device runs at 48000, so the length and tone below also depend on
    // correct rate conversion.
    const AudioClip tone = Sine(300, 0.4, 44100);
    const float speed = PitchCurve::Speed(20);
    const std::vector<float> sound
        = Record([&](SdlAudioDevice& device) { return std::vector { device.Play(tone, 1, 20) }; });
    // The expected length and tone follow from the bent speed, not from the requested 20, which
    // would leave 0.02 s at 6000 Hz.
    EXPECT_NEAR(static_cast<double>(sound.size()) / 48000, 0.4 / speed, 0.003);
    EXPECT_GT(Strength(sound, 300 * speed, 48000), 0.1);
    EXPECT_LT(Strength(sound, 300, 48000), 0.02);
}

TEST_F(RecordedOutput, VolumeScalesAndAStoppedVoiceFallsSilent)
{
    const AudioClip tone = Sine(440, 0.5);
    const std::vector<float> sound = Record([&](SdlAudioDevice& device) {
        const auto voice = device.Play(tone, 0.25f, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        device.Stop(voice);
        EXPECT_FALSE(device.IsPlaying(voice));
        // Returns no voices, so Record doesn't wait for the stopped one.
        return std::vector<AudioDevice::Voice>();
    });
    ASSERT_FALSE(sound.empty());
    // The full tone would last 0.5 s; less than 0.3 s shows that Stop cut it off.
    EXPECT_LT(static_cast<double>(sound.size()) / 48000, 0.3);
    EXPECT_NEAR(*std::max_element(sound.begin(), sound.end()), 0.4f * 0.25f, 0.01f);
}

TEST(SdlAudioDevice, ReportsOnlyANewOutputDeviceAndOpensAgainOnReset)
{
    ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    SdlAudioDevice device;
    ASSERT_TRUE(device.WaitUntilOpen());
    int changes = 0;
    device.onDeviceChanged.connect([&] { ++changes; });
    // Puts device events into SDL's queue by hand; they take effect when Update reads them.
    const auto push = [](Uint32 type, Uint8 capture) {
        SDL_Event event {};
        event.type = type;
        event.adevice.type = type;
        event.adevice.iscapture = capture;
        SDL_PushEvent(&event);
    };
    push(SDL_AUDIODEVICEREMOVED, 0);
    push(SDL_AUDIODEVICEADDED, 1);
    device.Update();
    EXPECT_EQ(changes, 0) << "a lost device or a new microphone is no new output";
    // Two arrivals before one Update count as a single change.
    push(SDL_AUDIODEVICEADDED, 0);
    push(SDL_AUDIODEVICEADDED, 0);
    device.Update();
    EXPECT_EQ(changes, 1);

    const AudioClip tone = Sine(440, 0.5);
    const auto before = device.Play(tone, 1, 1);
    device.Reset();
    // Voices don't survive a reset; their handles simply stop playing, and new plays work once the
    // output is open again.
    EXPECT_FALSE(device.IsPlaying(before));
    EXPECT_TRUE(device.WaitUntilOpen());
    EXPECT_TRUE(device.IsPlaying(device.Play(tone, 1, 1)));
}

TEST(SdlAudioDevice, WithoutADeviceTheOutputIsSilentAndSaysSoOnce)
{
    ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    std::vector<std::string> lines;
    const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    {
        // The block ends the device before the log sink is restored, so lines logged while closing
        // are counted too.
        SdlAudioDevice device;
        EXPECT_FALSE(device.WaitUntilOpen());
        EXPECT_FALSE(device.Audible());
        const AudioClip tone = Sine(440, 0.1);
        const auto voice = device.Play(tone, 1, 1);
        // 0 is the handle for nothing played; asking about it or stopping it has no effect.
        EXPECT_EQ(voice, 0u);
        EXPECT_FALSE(device.IsPlaying(voice));
        device.Stop(voice);
        device.PauseAll();
        device.ResumeAll();
        device.Update();
    }
    Log::SetSink(previous);
    // The calls above must add no lines of their own to the one about the missing output.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);
}

} // namespace brannoch
