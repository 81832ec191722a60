/*
 * Plays visits to the information page and checks what leaves it: mails, opened addresses and the
 * pulses that tell the player why a report did not go. A report is filled in and sent by Report,
 * packed in the background while Run moves the clock, and then waits in the FakeMailClient until
 * the test answers it. MenuStarts has to come before Report, since there is no panel until then.
 * During packing the save slot is locked, and the tests follow that lock as well as the buttons.
 */
#include "menu/info/InfoPanel.h"

#include "core/saves/SaveFolderFixture.h"
#include "core/text/LanguageController.h"
#include "core/utility/BackgroundTasks.h"
#include "menu/MainMenuAnimator.h"
#include "menu/MenuTestClock.h"
#include "platform/services/GameService.h"
#include "platform/web/SystemBrowser.h"
#include "support/FakeMailClient.h"

namespace brannoch::testing {

namespace {

/// The information page of a menu scene with a company selected and a mail client in the test's hands.
class InfoPanelTest : public SaveFolderFixture {
protected:
    InfoPanelTest()
    {
        auto client = std::make_unique<FakeMailClient>();
        mail = client.get();
        MailClient::Install(std::move(client));
        SystemBrowser::Install([this](const std::string& address) { opened.push_back(address); });
        // A report needs a selected slot, so the company is created and loaded before any panel
        // starts.
        slot = NewCompany("Lantern Works", 5000);
        saves->LoadSave(slot);
    }
    ~InfoPanelTest() override
    {
        // The panel goes first, then background work still running is awaited, and only then are
        // the browser and mail client taken away. The platform is global, so it is set back for
        // the tests that follow.
        panel.reset();
        BackgroundTasks::WaitAll();
        SystemBrowser::Install(nullptr);
        MailClient::Install(nullptr);
        PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
    }

    // Each call stands for a fresh visit to the menu. Pulses are connected after Start, so only
    // those caused by the test are counted.
    InfoPanel& MenuStarts()
    {
        panel = std::make_unique<InfoPanel>();
        panel->Start();
        pulses.clear();
        panel->onPulse.connect([this](InfoPanel::Pulse pulse) { pulses.push_back(pulse); });
        return *panel;
    }
    /// Frames of 1/60 s, waiting for background packing to end as the window's frames would.
    void Run(double seconds)
    {
        // The time given is a minimum, in steps of a tenth. Ten additions of 0.1 stay just below
        // 1, so Run(1) takes an eleventh step; checks should not depend on an exact end. Waiting
        // before each step lets the frames that follow find finished work.
        for (double passed = 0; passed < seconds; passed += 0.1) {
            BackgroundTasks::WaitAll();
            menuClock.Run(0.1);
        }
    }
    // The form is opened first because opening it empties the description; set earlier, the text
    // would be lost.
    void Report(const std::string& description)
    {
        panel->OpenBugReport();
        panel->SetDescription(description);
        panel->SetContact("me@example.test");
        panel->SendBugReportClick();
    }

    MenuTestClock menuClock;
    // Both pickers return their lower bound, so whatever the animator would choose from a range is
    // the same in every run.
    MainMenuAnimator animator { { [](float min, float) { return min; }, [](int min, int) { return min; } } };
    FakeMailClient* mail = nullptr;
    std::vector<std::string> opened;
    int slot = -1;
    std::unique_ptr<InfoPanel> panel;
    std::vector<InfoPanel::Pulse> pulses;
};

TEST_F(InfoPanelTest, ShortOrBlankDescriptionsAreRefusedAndTenCharactersAreSent)
{
    InfoPanel& info = MenuStarts();
    ASSERT_TRUE(info.BugReportUsable());
    // Three spaces count as nothing written and pulse the placeholder; nine characters are one
    // short of the limit and pulse the description. Neither produces a mail even after two
    // seconds.
    Report("   ");
    Report("123456789");
    Run(2);
    EXPECT_EQ(pulses, (std::vector { InfoPanel::Pulse::Placeholder, InfoPanel::Pulse::Description }));
    EXPECT_TRUE(mail->calls.empty());

    info.OpenBugReport();
    EXPECT_TRUE(info.Description().empty()) << "each opening empties the description";
    EXPECT_EQ(info.Contact(), "me@example.test") << "the contact stays";
    Report("1234567890");
    EXPECT_FALSE(info.SendUsable());
    // Short enough to look in while the slot is still locked; the two seconds after it see the
    // lock released and the mail handed over.
    Run(0.6);
    EXPECT_TRUE(SavesController::TransferLocked()) << "the slot stays unwritten while it is packed";
    Run(2);
    EXPECT_FALSE(SavesController::TransferLocked());
    ASSERT_EQ(mail->calls.size(), 1u);
    const MailMessage& message = mail->calls[0].message;
    EXPECT_EQ(message.subject, "Brannoch bug report");
    EXPECT_EQ(message.body,
        std::string("1234567890\n\nContact info: me@example.test\n\nPlatform: Linux\n\nVersion: ") + BRANNOCH_VERSION);
    ASSERT_EQ(message.attachments.size(), 2u);
    EXPECT_EQ(message.attachments[0], SaveData() / ("Save" + std::to_string(slot) + ".zip"));
    EXPECT_EQ(message.attachments[1], SaveData() / "settings_temp.json");
    for (const auto& file : message.attachments)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    // The settings travel as a copy under another name, and its bytes have to equal the file it
    // was made from.
    EXPECT_EQ(ReadRaw(SaveData() / "settings_temp.json"), ReadRaw(SaveData() / "settings.json"));

    mail->Answer(0, true);
    Run(1);
    EXPECT_FALSE(info.BugReportUsable()) << "one report per menu visit";
    EXPECT_TRUE(info.MainView().Active());
    EXPECT_FALSE(info.BugReportView().Active());
}

TEST_F(InfoPanelTest, AReportSentAfterThePlayerLeftThePageLeavesTheMenuAsItIs)
{
    InfoPanel& info = MenuStarts();
    info.Open();
    Run(0.5);
    Report("the sales chart froze");
    Run(2.5);
    // The mail has been handed over but not answered, so the player leaves while the send is still
    // open.
    ASSERT_EQ(mail->calls.size(), 1u);
    info.Close();
    Run(0.5);
    info.Close();
    Run(0.5);
    MenuPage settings;
    // Another page now holds the shared backdrop. The late answer may use up the report, but must
    // neither bring the information page back nor hide that backdrop.
    animator.ShowPanel(settings);
    Run(0.5);
    ASSERT_TRUE(animator.BackgroundOverlayActive());

    mail->Answer(0, true);
    Run(1);
    EXPECT_FALSE(info.BugReportUsable()) << "the report went";
    EXPECT_FALSE(info.Page().Active());
    EXPECT_TRUE(settings.Active());
    EXPECT_TRUE(animator.BackgroundOverlayActive()) << "the page the player went to keeps its backdrop";
}

TEST_F(InfoPanelTest, EveryFailedSendGivesTheButtonBack)
{
    InfoPanel& info = MenuStarts();
    Report("the sales chart froze");
    Run(2.5);
    ASSERT_EQ(mail->calls.size(), 1u);
    mail->Answer(0, false);
    Run(1.5);
    EXPECT_EQ(pulses, (std::vector { InfoPanel::Pulse::SendIcon }));
    EXPECT_TRUE(info.SendUsable());
    EXPECT_TRUE(info.BugReportUsable());

    // The settings cannot be copied: the report is not sent, and says so.
    pulses.clear();
    // Pressed directly instead of through Report: a failed send leaves the form open with its
    // text, so trying again needs no typing.
    info.SendBugReportClick();
    // Waits at most forty steps, about four seconds, for the ring that marks the end of packing.
    // The file failure must start after packing and before the settings are copied, or another
    // step would be the one that fails.
    for (int i = 0; i < 40 && !info.RingSpin().Active(); ++i)
        Run(0.1);
    ASSERT_TRUE(info.RingSpin().Active()) << "packed";
    // File steps fail from the current count onwards, so those already done by packing are
    // unaffected.
    files.failFrom = files.steps;
    Run(1.5);
    files.failFrom.reset();
    EXPECT_TRUE(mail->calls.empty());
    EXPECT_EQ(pulses, (std::vector { InfoPanel::Pulse::SendIcon }));
    EXPECT_TRUE(info.SendUsable());

    // Without a configured mail account sending fails at once.
    MailClient::Install(nullptr);
    // The fake has just been replaced, so mail must not be used from here on; the checks rely on
    // the pulses and the lock.
    pulses.clear();
    info.SendBugReportClick();
    Run(4);
    EXPECT_EQ(pulses, (std::vector { InfoPanel::Pulse::SendIcon }));
    EXPECT_TRUE(info.SendUsable());
    EXPECT_FALSE(SavesController::TransferLocked());
}

TEST_F(InfoPanelTest, WithoutASelectedSlotTheReportIsLocked)
{
    saves->LoadSave(-1);
    InfoPanel& info = MenuStarts();
    EXPECT_FALSE(info.BugReportUsable());
    // Opening is refused quietly: the main view stays where it was.
    info.OpenBugReport();
    EXPECT_TRUE(info.MainView().Active());
    EXPECT_FALSE(info.BugReportView().Active());
}

TEST_F(InfoPanelTest, LinksOpenOnlyConfiguredOrWebAddresses)
{
    // The fixture's configuration has no links: a key opens only when it is itself a web or mail address.
    InfoPanel::OpenLink("email");
    InfoPanel::OpenLink("website");
    InfoPanel::OpenLink("file:///etc/passwd");
    InfoPanel::OpenLink("https://brannoch.games/help");
    InfoPanel::OpenLink("mailto:help@brannoch.games");
    EXPECT_EQ(opened, (std::vector<std::string> { "https://brannoch.games/help", "mailto:help@brannoch.games" }));
    EXPECT_TRUE(Logged("No address is configured for the link website"));
    EXPECT_FALSE(InfoPanel::HasLink("website"));
}

TEST_F(InfoPanelTest, OtherGamesOpenTheStorePageOfTheRunningPlatform)
{
    // Built from nothing rather than from the current configuration, so the fixture's Key has to
    // be written in again before Set replaces everything.
    Config config;
    config.Merge(std::string(R"({"cipher_key":")") + Key + R"(","links":{
        "torvane2_android":"https://store.example.test/android/torvane2",
        "torvane2_desktop":"https://store.example.test/desktop/torvane2",
        "sellwick_ios":"https://store.example.test/ios/sellwick"}})",
        "test");
    Config::Set(config);
    InfoPanel::OpenTorvane2Page();
    EXPECT_FALSE(InfoPanel::HasSellwickPage()) << "no desktop page: no button";
    // Only an address for another platform is configured, so this opens nothing and the list below
    // holds two entries, not three.
    InfoPanel::OpenSellwickPage();
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    InfoPanel::OpenTorvane2Page();
    EXPECT_EQ(opened,
        (std::vector<std::string> {
            "https://store.example.test/desktop/torvane2", "https://store.example.test/android/torvane2" }));
}

TEST_F(InfoPanelTest, ThanksJoinTheirLocalisedRolesWithACapital)
{
    LanguageController::AddLocalizationStrings({ "thanks_testing", "thanks_ideas" }, { "testing", "ideas" });
    panel = std::make_unique<InfoPanel>(std::vector<InfoPanel::Thank> {
        { "Ada", "thanks_testing, thanks_ideas", false, {} }, { "Bo", "thanks_ideas", true, "file:///home" },
        { "Cy", "thanks_testing", true, "https://cy.example.test" } });
    panel->OpenThanksPanel();
    const auto& rows = panel->ThankRows();
    ASSERT_EQ(rows.size(), 3u);
    // Each role in the comma-separated list is looked up on its own and the results are joined
    // again; only the first letter of the whole becomes a capital.
    EXPECT_EQ(rows[0].ForText(), "Testing, ideas");
    // The row's flag is true, yet the address decides: a file address shows no link, and the click
    // below opens nothing.
    EXPECT_FALSE(rows[1].LinkShown()) << "only web and mail links";
    rows[1].Click();
    rows[2].Click();
    EXPECT_EQ(opened, (std::vector<std::string> { "https://cy.example.test" }));
}

} // namespace

} // namespace brannoch::testing
