/*
 * Checks which track MusicController plays and when it changes, fades, pauses or gives up. The
 * fixture lays out a resource folder with a manifest and a data folder with player files, and a
 * fake source decides which names load and how long the tracks are. Entering the game scene leads
 * from the intro to a shuffled playlist, and the main menu leads back. Tests set `source.position`
 * by hand to bring on a track's end and use Advance for load polls and fades.
 */
#include "AudioFixture.h"
#include "FakeMusicSource.h"
#include "support/TempFolder.h"

#include "core/scenes/ScenesController.h"
#include "interface/animation/FakeElement.h"
#include "interface/audio/CurrentSongPanel.h"
#include "interface/audio/MusicController.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace brannoch::testing {

namespace {
constexpr const char* Intro = MusicController::DefaultSoundtrack;

// Makes missing parent folders first. Binary mode keeps the "\r\n" of the manifest exactly as
// given on each platform.
void Write(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}
} // namespace

class MusicControllerTest : public AudioFixture {
protected:
    MusicControllerTest()
    {
        // The player files are empty and the manifest's tracks are not on disk at all: the fake
        // source goes by file name, so a name listed here is what makes a load succeed.
        source.lengths
            = { { Intro, 100 }, { "a.mp3", 100 }, { "b.wav", 100 }, { "mine.MP3", 100 }, { "deep.wav", 100 } };
        Write(folder / "res/Music/MusicManifest.txt", "a.mp3\r\n\r\n  b.wav  \r\n");
        Write(folder / "data/Music/mine.MP3", "");
        Write(folder / "data/Music/more/deep.wav", "");
    }
    // Builds the player on demand, so that a test can change settings, lengths or folders before
    // the constructor runs.
    MusicController& Start()
    {
        music = std::make_unique<MusicController>(source, MusicController::Folders { folder / "res", folder / "data" });
        return *music;
    }
    static void Enter(const char* scene) { ScenesController::ON_START_LOADING_SCENE().emit(scene); }

    /// Enters the game scene and lets the first track of the playlist fade in.
    MusicController& StartInGame()
    {
        MusicController& player = Start();
        // Four seconds finish the intro's fade-in and seven more finish the change to the first
        // entry. Afterwards `source.loads` holds two names, the intro and Entry(0), and later
        // tests count from there.
        Advance(4);
        Enter(ScenesController::GameScene);
        Advance(7);
        return player;
    }

    // The playlist is shuffled, so tests ask for the name at an index instead of expecting a fixed
    // one.
    std::string Entry(std::size_t index) const { return music->SoundtrackPaths().at(index).filename().string(); }

    // `music` comes last and is destroyed first, while the source it was built on still exists.
    TempFolder folder;
    FakeMusicSource source;
    std::unique_ptr<MusicController> music;
};

TEST(MusicManifest, NamesAreTrimmedAndEmptyLinesSkipped)
{
    using Names = std::vector<std::string>;
    // A lone "\r" ends a line too. Blanks are cut at the ends of a name but kept inside it.
    const std::vector<std::pair<std::string, Names>> cases {
        { "a.mp3\r\n\r\n  b.wav  \r\n", { "a.mp3", "b.wav" } },
        { "one.mp3\rtwo.mp3\nthree.mp3", { "one.mp3", "two.mp3", "three.mp3" } },
        { " \t\r\n\n", {} },
        { "Song by Someone.mp3", { "Song by Someone.mp3" } },
    };
    for (const auto& [text, names] : cases)
        EXPECT_EQ(MusicController::ParseManifest(text), names) << text;
}

TEST_F(MusicControllerTest, OutsideTheGameTheIntroFadesInAtTheSettingsVolume)
{
    SavesController::SetIntSetting(MusicController::VolumeSetting, 4);
    FakeElement rect;
    FakeElement label;
    // The panel exists before the player starts, so the intro's title has somewhere to appear.
    CurrentSongPanel panel;
    panel.SetElements({ &rect, &label, nullptr, nullptr });
    MusicController& player = Start();
    Advance(1.0 / 60);
    EXPECT_EQ(label.text, "First Light <size=75%><alpha=#CC>by Nell Carrow");
    EXPECT_EQ(source.loads, std::vector<std::string> { Intro });
    EXPECT_EQ(source.Current(), Intro);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.volume, 0.01f);
    // The setting 4 means 0.4, and the fade-in takes 3 s, so halfway through the volume is about
    // 0.2.
    Advance(1.5);
    EXPECT_NEAR(source.volume, 0.2f, 0.02f);
    Advance(2);
    EXPECT_FLOAT_EQ(source.volume, 0.4f);
    EXPECT_FALSE(player.IsLoading());
    EXPECT_FALSE(AudioController::IsLoadingClip());
}

TEST_F(MusicControllerTest, TheGameScenePlaysTheManifestAndEveryPlayerFileShuffled)
{
    MusicController& player = StartInGame();
    std::vector<std::string> names;
    for (const auto& path : player.SoundtrackPaths())
        names.push_back(path.filename().string());
    // Sorting removes the shuffle from the comparison. The list shows that blanks in the manifest,
    // a subfolder and an upper-case extension are all coped with.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "a.mp3", "b.wav", "deep.wav", "mine.MP3" }));
    EXPECT_TRUE(
        std::find(player.SoundtrackPaths().begin(), player.SoundtrackPaths().end(), folder / "data/Music/more/deep.wav")
        != player.SoundtrackPaths().end());
    EXPECT_EQ(source.Current(), Entry(0));
    EXPECT_FLOAT_EQ(source.volume, 1);

    // Leaving for the menu brings the intro back; the game scene's next entry reshuffles.
    Enter(ScenesController::MainMenuScene);
    Advance(4);
    EXPECT_EQ(source.Current(), Intro);
}

TEST_F(MusicControllerTest, ATrackChangeStartsFiveSecondsBeforeTheEndAndCrossesOverInThreePlusThree)
{
    StartInGame();
    const std::string first = Entry(0);
    // With 100 s of length, 94.9 leaves 5.1 s and nothing happens; 95 leaves exactly 5 s and the
    // next load starts. Advance does not move the position.
    source.position = 94.9;
    Advance(0.1);
    EXPECT_EQ(source.loads.size(), 2U); // the intro and the first entry
    source.position = 95;
    Advance(1.0 / 60);
    ASSERT_EQ(source.loads.size(), 3U);
    EXPECT_EQ(source.loads.back(), Entry(1));

    // The old track plays on at full volume for two seconds, then fades out over three and stops.
    Advance(1.9);
    EXPECT_EQ(source.Current(), first);
    EXPECT_FLOAT_EQ(source.volume, 1);
    // About 3.5 s after the change began: 2 s of delay and 1.5 s of the 3 s fade, so half the
    // volume.
    Advance(1.6);
    EXPECT_NEAR(source.volume, 0.5f, 0.05f);
    // At about 5.1 s the new track has just begun its own 3 s fade-in, which is complete after the
    // next 3 s.
    Advance(1.6);
    EXPECT_EQ(source.Current(), Entry(1));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.volume, 0.2f);
    Advance(3);
    EXPECT_FLOAT_EQ(source.volume, 1);
    EXPECT_EQ(music->Soundtrack(), 1U);
}

TEST_F(MusicControllerTest, ASlowLoadShortensTheFadeAndTheLastEntryWrapsAround)
{
    MusicController& player = StartInGame();
    // 360 polls at 60 frames a second take 6 s, against 2 s of delay and 3 s of fade-out. The 7 s
    // waits below cover such a load.
    source.loadFrames = 6 * 60; // longer than the delay and the fade together
    // Starting at 1 makes three changes for four entries and ends on index 3. The change after the
    // loop must go round to 0.
    for (std::size_t i = 1; i < player.SoundtrackPaths().size(); ++i) {
        source.position = source.Length();
        Advance(1.0 / 60);
        Advance(7);
    }
    EXPECT_EQ(player.Soundtrack(), player.SoundtrackPaths().size() - 1);
    source.position = source.Length();
    Advance(1.0 / 60);
    Advance(7);
    EXPECT_EQ(player.Soundtrack(), 0U);
    EXPECT_EQ(source.Current(), Entry(0));
}

TEST_F(MusicControllerTest, ATrackShorterThanTheLeadIsFollowedAtOnce)
{
    // With 4 s tracks the remaining time is below the 5 s lead from the start, so the next change
    // is due at once. Removing the player folder leaves the two manifest entries, and a missing
    // folder must not be an error.
    source.lengths = { { Intro, 100 }, { "a.mp3", 4 }, { "b.wav", 4 } };
    std::filesystem::remove_all(folder / "data/Music");
    StartInGame(); // the first track's fade-in alone outlasts the short track's lead
    EXPECT_GE(source.loads.size(), 3U);
}

TEST_F(MusicControllerTest, AFailedLoadWithNothingPlayingTriesTheNextEntryOnceRound)
{
    source.lengths = { { Intro, 100 } };
    MusicController& player = Start();
    Advance(4);
    // With a track still playing, a failed load would keep that track. Stopping it brings out the
    // other path, where the next entry is tried straight away.
    source.Stop(); // the intro has ended
    Enter(ScenesController::GameScene);
    Advance(1);
    // Every entry was tried once, and then the player gave up rather than spin.
    EXPECT_EQ(source.loads.size(), 1 + player.SoundtrackPaths().size());
    EXPECT_FALSE(AudioController::IsLoadingClip());

    // One good file among bad ones is found.
    source.lengths = { { "deep.wav", 100 } };
    Enter(ScenesController::MainMenuScene);
    Advance(1);
    Enter(ScenesController::GameScene);
    Advance(4);
    EXPECT_EQ(source.Current(), "deep.wav");
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(MusicControllerTest, AFailedLoadWhilePlayingKeepsTheOldTrackAndMovesOnNextFrame)
{
    StartInGame();
    const std::string first = Entry(0);
    source.lengths.erase(Entry(1));
    // The position stays at 96, inside the 5 s lead, so after the failure the next change is due
    // again on the following frame. `loads` then runs intro, Entry(0), the failed Entry(1),
    // Entry(2).
    source.position = 96;
    Advance(1.0 / 60);
    Advance(1.0 / 60);
    EXPECT_EQ(source.Current(), first);
    ASSERT_GE(source.loads.size(), 4U);
    EXPECT_EQ(source.loads.at(2), Entry(1));
    EXPECT_EQ(source.loads.at(3), Entry(2));
}

TEST_F(MusicControllerTest, SwitchingOffAndOnResumesTheTrackEvenWithinThePauseFade)
{
    MusicController& player = StartInGame();
    const std::string playing = source.Current();

    player.UpdateMusicEnabled(false);
    // 0.1 s is still within the pause fade, so switching on has to call off the coming pause. The
    // 0.3 s further down let the pause happen, and the track must then be resumed.
    Advance(0.1);
    player.UpdateMusicEnabled(true);
    Advance(0.5);
    EXPECT_FALSE(player.Paused());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.volume, 1);

    player.UpdateMusicEnabled(false);
    Advance(0.3);
    EXPECT_TRUE(player.Paused());
    EXPECT_FALSE(source.IsPlaying());
    player.UpdateMusicEnabled(true);
    Advance(0.3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Current(), playing);
    EXPECT_FLOAT_EQ(source.volume, 1);
}

TEST_F(MusicControllerTest, ATrackThatArrivesWhileSwitchedOffPlaysWhenSwitchedOn)
{
    MusicController& player = StartInGame();
    source.position = 96;
    Advance(1.0 / 60);
    // The change has already begun, and it goes on while music is off: 6 s cover its 2 s of delay
    // and 3 s of fade-out.
    player.UpdateMusicEnabled(false);
    Advance(6);
    EXPECT_EQ(source.Current(), Entry(1));
    EXPECT_FALSE(source.IsPlaying());
    // SetTrack left the source stopped, and the fake's Resume cannot start a stopped source, so
    // being heard here also takes a call to Play.
    player.UpdateMusicEnabled(true);
    Advance(0.3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.volume, 1);
}

TEST_F(MusicControllerTest, StartedWithMusicOffNothingLoadsUntilItIsSwitchedOn)
{
    SavesController::SetBoolSetting(MusicController::MusicSetting, false);
    MusicController& player = Start();
    // The scene is entered while music is off and must not cause a load. After switching on, the
    // intro is what plays.
    Enter(ScenesController::GameScene);
    Advance(4);
    EXPECT_TRUE(source.loads.empty());
    player.UpdateMusicEnabled(true);
    Advance(4);
    EXPECT_EQ(source.Current(), Intro);
}

TEST_F(MusicControllerTest, LeavingDuringATrackChangeCancelsItAndFreesTheLoadingMark)
{
    StartInGame();
    // 1000 polls last over 16 s, so this load is still pending when the scene changes. Setting the
    // field back to 0 affects the intro's load alone, because a started load keeps its own count.
    source.loadFrames = 1000;
    source.position = 96;
    Advance(0.1);
    EXPECT_TRUE(AudioController::IsLoadingClip());
    source.loadFrames = 0;
    Enter(ScenesController::MainMenuScene);
    Advance(7);
    // The intro could not have loaded if the cancelled change still held the mark, since a load
    // waits for it to be free.
    EXPECT_EQ(source.Current(), Intro);
    EXPECT_FALSE(AudioController::IsLoadingClip());
}

TEST_F(MusicControllerTest, ALoadWaitsForTheSharedLoadingMark)
{
    // The mark is taken before the player starts, so the intro's load is held back from the first
    // frame.
    AudioController::SetLoadingClip(true);
    Start();
    Advance(0.5);
    EXPECT_TRUE(source.loads.empty());
    AudioController::SetLoadingClip(false);
    Advance(0.1);
    EXPECT_EQ(source.Current(), Intro);
}

TEST_F(MusicControllerTest, VolumeZeroPlaysSilentlyAndStillChangesTracks)
{
    SavesController::SetIntSetting(MusicController::VolumeSetting, 0);
    StartInGame();
    EXPECT_FLOAT_EQ(source.volume, 0);
    source.position = 96;
    // Six seconds pass the 2 s of delay and 3 s of fade-out, so the new track is in place although
    // nothing could be heard.
    Advance(6);
    EXPECT_EQ(source.Current(), Entry(1));
    // Takes the setting's own tenths: 7 becomes 0.7, reached within 0.3 s.
    music->UpdateVolume(7);
    Advance(0.3);
    EXPECT_FLOAT_EQ(source.volume, 0.7f);
}

} // namespace brannoch::testing
