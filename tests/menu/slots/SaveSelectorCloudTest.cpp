/*
 * Follows the cloud buttons of the save list from the click to the flash that reports the outcome.
 * Opening the list signs in silently, a click starts a transfer, and Settle lets it finish before
 * anything is checked. Flashes are noted as text, button and colour, so one comparison covers
 * their number, order and result. A download that would lose progress stops at a question, and the
 * stored files show whether anything was applied.
 */
#include "core/cloud/SaveTransferFixture.h"
#include "core/text/LanguageController.h"
#include "menu/MainMenuAnimator.h"
#include "menu/MenuTestClock.h"
#include "menu/slots/SaveSelectorController.h"

namespace brannoch {

namespace {
using CloudButton = SaveSelectorController::CloudButton;

/// The save list's cloud block on a phone, over the game's own cloud components and a game service in the test's
/// hands.
class SaveSelectorCloudTest : public testing::SaveTransferFixture {
protected:
    SaveSelectorCloudTest()
    {
        PlatformIdentity::Set(PlatformIdentity::Kind::Android);
        LanguageController::Reset();
        flashes = list->onCloudFlash.connect([this](CloudButton button, bool success) {
            // Indexed by the button's numeric value, so the names must stand in the order in which
            // CloudButton declares its values.
            const char* names[] = { "sign-in", "upload", "download" };
            flashed.push_back(std::string(names[static_cast<int>(button)]) + (success ? " green" : " red"));
        });
    }
    ~SaveSelectorCloudTest() override
    {
        // The handler writes to flashed, which is declared after the list and so destroyed before
        // it; cutting the connection here keeps a late signal from reaching it.
        flashes.disconnect();
        PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
    }

    SaveSelectorController& Open()
    {
        list->OpenSavesSelection();
        menuClock.Run(0.5);
        return *list;
    }

    testing::MenuTestClock menuClock;
    MainMenuAnimator animator { { [](float min, float) { return min; }, [](int min, int) { return min; } } };
    std::unique_ptr<SaveSelectorController> list = std::make_unique<SaveSelectorController>();
    sigc::connection flashes;
    std::vector<std::string> flashed;
};
} // namespace

TEST_F(SaveSelectorCloudTest, OnlyPhonesShowTheBlockWhichSignsInSilentlyThenOnTheButton)
{
    StartCloud(false);
    PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
    EXPECT_FALSE(list->CloudBlockShown());
    PlatformIdentity::Set(PlatformIdentity::Kind::IPhone);
    EXPECT_TRUE(list->CloudBlockShown());

    service->signInSucceeds = false;
    Open();
    EXPECT_EQ(service->signIns, 1);
    EXPECT_FALSE(service->lastSignInInteractive) << "opening the list signs in without the service's screen";
    EXPECT_FALSE(list->CloudSignedIn());

    list->SignInClick();
    EXPECT_TRUE(service->lastSignInInteractive);
    // A single entry, although two sign-ins have failed by now: the silent one on opening shows
    // the player nothing.
    EXPECT_EQ(flashed, std::vector<std::string> { "sign-in red" });
    EXPECT_FALSE(list->CloudSignedIn());

    service->signInSucceeds = true;
    list->SignInClick();
    EXPECT_TRUE(list->CloudSignedIn());
    EXPECT_EQ(flashed.size(), 1u) << "a sign-in that worked swaps the buttons instead of flashing";
}

TEST_F(SaveSelectorCloudTest, UploadSavesWithoutTheAutomaticUploadThenFlashesItsAnswer)
{
    NewCompany("Copper Moth", 100);
    SavesController::SetIntSetting("cloud_saves_mode", 2);
    StartCloud();
    Open();
    ASSERT_TRUE(list->CloudSignedIn());
    int automatic = 0;
    // The click saves the game first, and an ordinary save may ask for an upload of its own. No
    // request and one commit show that the progress is sent just once.
    auto requested = SavesController::OnCloudUploadRequested().connect([&automatic] { ++automatic; });
    list->SaveToCloudClick();
    Settle();
    requested.disconnect();
    EXPECT_EQ(automatic, 0);
    EXPECT_EQ(service->commits, 1);
    EXPECT_EQ(flashed, std::vector<std::string> { "upload green" });
    EXPECT_FALSE(SavesController::TransferLocked());
}

TEST_F(SaveSelectorCloudTest, AnOlderCopyFlashesRedThenAsksAndOnlyTheConfirmationAppliesIt)
{
    NewCompany("Copper Moth", 100);
    // One minute more than the 120 in the cloud copy, which is enough to make that copy the older
    // one.
    SavesController::SetIntSetting("minutes_in_game", 121);
    SavesController::Save();
    service->savedGame = Archive({ { "settings.json", Settings(120, -1) } });
    StartCloud();
    Open();
    // Taken before the download, so that after the cancel the stored files can be shown to be
    // unchanged.
    const auto before = Contents();

    list->LoadFromCloudClick();
    Settle();
    EXPECT_EQ(flashed, std::vector<std::string> { "download red" });
    EXPECT_TRUE(list->DeprecationPanel().Active());
    EXPECT_NE(list->DeprecationText().find("121"), std::string::npos);
    EXPECT_NE(list->DeprecationText().find("120"), std::string::npos);
    list->CancelSaveLoad();
    menuClock.Run(0.5);
    EXPECT_FALSE(list->DeprecationPanel().Active());
    EXPECT_EQ(Contents(), before);

    list->LoadFromCloudClick();
    Settle();
    list->ConfirmSaveLoad();
    EXPECT_FALSE(SavesController::SaveLocked());
    // The -1 given to Settings above comes back as the save id: the confirmed copy replaces the
    // selection as well as the minutes.
    EXPECT_EQ(SavesController::GetSaveId(), -1);
    EXPECT_EQ(SavesController::GetIntSetting("minutes_in_game", 0), 120);
    EXPECT_FALSE(std::filesystem::exists(Slot(0))) << "the cloud copy held no company";
}

} // namespace brannoch
