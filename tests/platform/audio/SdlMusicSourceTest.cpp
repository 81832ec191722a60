/*
 * Loads music files from disk into the device's MusicSource and checks playing, pausing and
 * recovery under the dummy driver. A load runs in the background: Load returns a handle, Await
 * polls it, and the track it yields goes to SetTrack before Play.
 */
#include "platform/audio/MusicSource.h"
#include "platform/audio/SdlAudioDevice.h"

#include "WavBytes.h"
#include "platform/audio/AudioClip.h"
#include "support/TempFolder.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace brannoch {

namespace {
// The temporary stream closes at the end of the statement, so the file is complete before it is
// loaded.
void Write(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

/// `seconds` of silent MPEG-1 layer III frames: 128 kbit/s, 44.1 kHz, mono, no side information.
std::string SilentMp3(double seconds)
{
    // Integer division drops the fraction: 417.96 becomes 417 bytes.
    constexpr std::size_t FrameBytes = 144 * 128000 / 44100;
    std::string frame(FrameBytes, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\xC4';
    std::string bytes;
    // Each frame holds 1152 samples. 1.5 s needs 57.4 frames, cut to 57, or about 1.49 s, which
    // the test's tolerance allows for.
    for (int i = 0; i < static_cast<int>(seconds * 44100 / 1152); ++i)
        bytes += frame;
    return bytes;
}

// Waits at most 5 seconds. Take is also where a failed load throws its AudioError.
std::shared_ptr<MusicTrack> Await(MusicLoad& load)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!load.Ready() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return load.Take();
}

class SdlMusic : public ::testing::Test {
protected:
    SdlMusic() { device.WaitUntilOpen(); }

    static bool DummyDriver() { return setenv("SDL_AUDIODRIVER", "dummy", 1) == 0; }

    // Members are initialised in this order, so the driver is chosen before `device` is
    // constructed.
    bool dummy = DummyDriver(); // before the device opens
    testing::TempFolder folder;
    SdlAudioDevice device;
    MusicSource& music = device.Music();
};
} // namespace

TEST(MusicSourceNames, OnlyAnMp3EndingInAnyCaseIsMpeg)
{
    for (const char* name : { "a.mp3", "b.MP3", "C by D.Mp3" })
        EXPECT_TRUE(MusicSource::IsMpeg(name)) << name;
    for (const char* name : { "a.wav", "a.mp3.wav", "mp3", "a.mp4" })
        EXPECT_FALSE(MusicSource::IsMpeg(name)) << name;
}

TEST_F(SdlMusic, TracksWithAddressCharactersInTheirNamesLoadByPathAndPlay)
{
    ASSERT_TRUE(device.Audible());
    // `#`, `?` and `%` have a meaning in URLs, so treating the path as one would look for the
    // wrong file.
    const auto wav = folder / "Song #1? 100% by Me.wav";
    Write(wav, testing::WavBytes(22050, 1, std::vector<float>(22050, 0.1f)));
    const auto mp3 = folder / "Loud #2 by You.MP3";
    Write(mp3, SilentMp3(1.5));

    auto load = music.Load(wav);
    music.SetTrack(Await(*load));
    EXPECT_NEAR(music.Length(), 1.0, 0.05);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.Resume();
    EXPECT_TRUE(music.IsPlaying());

    load = music.Load(mp3);
    music.SetTrack(Await(*load));
    // Setting a new track ends the playing one and waits for its own Play.
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_NEAR(music.Length(), 1.5, 0.1);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SdlMusic, AReopenedOutputPicksThePlayingTrackUpAgain)
{
    const auto wav = folder / "Long.wav";
    // Twenty seconds long, so the track can't run out while the output reopens.
    Write(wav, testing::WavBytes(8000, 1, std::vector<float>(8000 * 20, 0.1f)));
    auto load = music.Load(wav);
    music.SetTrack(Await(*load));
    music.Play();
    music.SetVolume(0.25f);
    ASSERT_TRUE(music.IsPlaying());
    device.Reset(); // as when a new output device appears
    ASSERT_TRUE(device.WaitUntilOpen());
    // No SetTrack, Play or SetVolume follows the reset; the source restores all three itself.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Length(), 20.0, 0.1);
    EXPECT_FLOAT_EQ(music.Volume(), 0.25f);
}

TEST_F(SdlMusic, AMissingOrUndecodableFileFailsItsLoad)
{
    auto missing = music.Load(folder / "gone.mp3");
    // Load itself returns normally for a missing file; the error comes out when the result is
    // taken.
    EXPECT_THROW(Await(*missing), AudioError);
    Write(folder / "noise.wav", "not a sound at all");
    auto noise = music.Load(folder / "noise.wav");
    EXPECT_THROW(Await(*noise), AudioError);
}

} // namespace brannoch
