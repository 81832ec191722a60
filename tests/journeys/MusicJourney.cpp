/*
 * Checks that entering the game plays music from two places, a manifest in a resources folder and
 * the player's own music folder, and that a toast names the track. SetUp writes short generated
 * WAV files to both and points MusicController at the temporary resources before a test enters the
 * game. The tests then watch the toast in the scene, once in the usual layout and once with the
 * bottom bar.
 */
#include "journeys/Journey.h"

#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "interface/audio/MusicController.h"
#include "interface/hud/UIController.h"
#include "platform/audio/WavBytes.h"
#include "platform/files/Paths.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace brannoch::testing {

namespace {
/// A quiet tone of `seconds`, written as a WAV file at `path`.
void WriteTrack(const std::filesystem::path& path, double seconds)
{
    // At 8000 samples a second, the six-second tracks below have 48'000 samples each.
    constexpr int Rate = 8000;
    std::vector<float> samples(static_cast<std::size_t>(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.05f * static_cast<float>(std::sin(2 * std::numbers::pi * 220 * static_cast<double>(i) / Rate));
    // An ofstream creates the file but not the folders above it.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << WavBytes(Rate, 1, samples);
}
} // namespace

/// The music of the game scene, from a shipped manifest and the player's own folder, announced by the song toast.
class MusicJourney : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        // A failed ASSERT in the base SetUp returns from that method alone, so without this check
        // the setup would carry on with a half-built journey.
        if (HasFatalFailure())
            return;
        ASSERT_NE(MusicController::Instance(), nullptr);
        const std::filesystem::path resources = _resources.path().toStdString();
        std::filesystem::create_directories(resources / "Music");
        // Binary mode keeps the "\r\n" as written. The entry must match the file name of the track
        // written next.
        std::ofstream(resources / "Music" / "MusicManifest.txt", std::ios::binary)
            << "Harbour Lights by Ada Vell.wav\r\n";
        WriteTrack(resources / "Music" / "Harbour Lights by Ada Vell.wav", 6);
        // A name that an address would misread: "#" starts a fragment, "%" an escape.
        WriteTrack(Paths::DataFolder() / "Music" / "Mixes" / "Mine #1 100% by Me.wav", 6);
        // Set once the files exist and before a test enters the game.
        MusicController::Instance()->folders.resources = resources;
    }
    QString Markup(const QString& name)
    {
        // With false, Find also returns an item that is hidden; a missing one gives an empty
        // string.
        QQuickItem* item = Find(name, false);
        return item ? item->property("markup").toString() : QString();
    }
    bool ToastUp() const
    {
        QQuickItem* toast = Find("songToast");
        // Measures the toast's bottom edge against its parent's top. With a height of 60, a y of
        // -110 gives -50 and counts as up, while -90 gives -30 and does not yet.
        return toast && toast->parentItem() && toast->y() + toast->height() < -40;
    }

    // Deletes the folder and its tracks when the fixture is destroyed.
    QTemporaryDir _resources;
};

TEST_F(MusicJourney, EnteringTheGamePlaysTheTracksAndTheToastNamesEach)
{
    PlayNewCompany();
    MusicController& music = *MusicController::Instance();
    ASSERT_TRUE(music.IsMainScene());
    // One track comes from the manifest and one from the "Mixes" subfolder, so the player's folder
    // is searched below its top level.
    ASSERT_EQ(music.SoundtrackPaths().size(), 2U);

    ASSERT_TRUE(AdvanceUntil([&] { return ToastUp(); }, 20));
    // Either track may play first, so both texts are accepted and the first is kept to recognise
    // the change to the other.
    const QString first = Markup("songToastText");
    EXPECT_TRUE(first == "Harbour Lights <size=75%><alpha=#CC>by Ada Vell"
        || first == "Mine #1 100% <size=75%><alpha=#CC>by Me")
        << first.toStdString();
    Advance(4);
    EXPECT_EQ(Find("songToast"), nullptr) << "the toast sinks away after three seconds";

    // The short tracks change over again and again, each one announced.
    ASSERT_TRUE(AdvanceUntil([&] { return ToastUp() && Markup("songToastText") != first; }, 20));
    EXPECT_EQ(music.SoundtrackPaths().size(), 2U);
}

TEST_F(MusicJourney, WithTheBottomBarTheToastFadesInAboveIt)
{
    // Both settings are written before the game is entered, so that the scene comes up with the
    // bottom bar.
    SavesController::SetBoolSetting(UIController::TutorialFinishedKey, true);
    SavesController::SetBoolSetting(UIController::BottomLayoutSettingKey, true);
    PlayNewCompany();
    ASSERT_TRUE(AdvanceUntil(
        [&] {
            QQuickItem* toast = Find("bottomSongToast");
            // This toast fades in, so its opacity tells when it is up, not its position as in
            // ToastUp.
            return toast && toast->opacity() > 0.9;
        },
        20));
    EXPECT_TRUE(Markup("bottomSongToastText").contains("<size=75%><alpha=#CC>by "));
    EXPECT_EQ(Find("songToast"), nullptr);
    Advance(4);
    EXPECT_EQ(Find("bottomSongToast"), nullptr);
}

} // namespace brannoch::testing
