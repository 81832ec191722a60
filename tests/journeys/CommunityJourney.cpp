/*
 * Plays through the menu's community and information pages: reading, liking, asking, recovering
 * from a failed load, and sending a bug report. The pages read their documents through the
 * installed DocumentDatabase and mail goes through the installed MailClient, so a test swaps
 * either one with Install and passes null when it is done. Both are shared by the whole process.
 * Read marks and likes are kept in the settings, which is why the first test saves before it
 * restarts. Steps wait on items appearing or vanishing, since pages change through animated
 * transitions.
 */
#include "journeys/Journey.h"

#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "platform/documents/DocumentDatabase.h"
#include "platform/documents/WebDocuments.h"
#include "platform/mail/MailClient.h"
#include "support/FakeMailClient.h"

#include <QDir>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QtGlobal>
#include <filesystem>
#include <memory>

namespace brannoch::testing {

namespace {

/// The community page and the information page, opened with the mouse from the main menu, with the documents that
/// ship with the game. With BRANNOCH_SCREENSHOTS set, each screen is also photographed into that folder.
class CommunityJourney : public Journey {
protected:
    // Without the variable this returns at once, so the tests can call it freely in ordinary runs.
    // The folder is created on demand.
    void Shoot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        Screenshot(folder + "/" + name + ".png");
    }
    QString TextOf(const QString& name) { return Get(name)->property("text").toString(); }
    // Presence in the scene is enough here; opacity is not looked at. An item that is still fading
    // in already counts, which is why many steps add a short Advance afterwards.
    bool Shown(const QString& name) { return Find(name) != nullptr; }
    // The menu item can exist while a scene change is still covering it, so the overlay must be
    // gone too before clicks are sent.
    bool MenuUp() { return Find("mainMenu") && !ScenesController::Instance().GetOverlay().active; }
    void OpenHub()
    {
        Click("communityButton");
        // A failed ASSERT in a helper leaves the helper alone, not the test that called it.
        // Waiting for both the row and the reader's title makes sure the documents have arrived
        // and the first one is open.
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("announcementRow0") && Shown("announcementReaderTitle"); }, 3));
        Advance(0.5);
    }
};

TEST_F(CommunityJourney, ReadLikeAndAskInTheCommunityHub)
{
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("communityNewMark"); }, 3)) << "nothing was read yet";
    OpenHub();
    EXPECT_EQ(TextOf("announcementReaderTitle"), "Welcome to Brannoch");
    EXPECT_EQ(TextOf("announcementReaderViews"), "1") << "the first showing counts a view";
    Click("announcementLikeButton");
    Advance(0.5);
    EXPECT_EQ(TextOf("announcementReaderLikes"), "1");
    // The like is stored under the announcement's own id, here `welcome`. This setting is what the
    // second run further down reads back.
    EXPECT_TRUE(SavesController::GetBoolSetting("announcement_liked.welcome", false));
    Shoot("community-announcements");

    Click("sectionTab1");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("changelogRow2") && Shown("changelogReaderTitle"); }, 3));
    EXPECT_EQ(TextOf("changelogReaderTitle"), "Version 1.2.0: settings, services and the community page")
        << "the newest update log opens first";
    Click("changelogRow2");
    Advance(0.5);
    EXPECT_EQ(TextOf("changelogReaderTitle"), "Build of 28 December 2026: the studio opens");
    Shoot("community-changelog");

    Click("sectionTab2");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("questionRow9"); }, 3));
    Click("questionRow3");
    Advance(0.5);
    // The model's flag and the row's height are checked separately: the flag shows that the
    // question was opened, the height that the row really grew to make room for the answer.
    EXPECT_TRUE(Get("questionRow3")->property("item").toMap().value("expanded").toBool());
    EXPECT_GT(Get("questionRow3")->height(), 75);
    Click("questionRow0");
    Advance(0.5);
    EXPECT_FALSE(Get("questionRow3")->property("item").toMap().value("expanded").toBool())
        << "one answer open at a time";
    Shoot("community-questions");

    Click("communityClose");
    // The transition must have ended as well, because the restart that follows should begin from a
    // menu at rest.
    ASSERT_TRUE(AdvanceUntil([&] { return !Shown("communityPage") && !Shown("menuTransition"); }, 2));

    // The like and the read marks live in the settings, which the game writes whenever it leaves the screen; the
    // next run remembers them.
    SavesController::SaveGuarded("Saving when the game lost focus");
    Restart();
    ASSERT_TRUE(AdvanceUntil([&] { return MenuUp(); }, 10));
    Advance(1);
    // Of the update logs, the newest opened by itself and row 2 was clicked, but row 1 was never
    // opened. That one keeps the mark alight.
    EXPECT_TRUE(Shown("communityNewMark")) << "an update log is still unread";
    OpenHub();
    EXPECT_EQ(TextOf("announcementReaderLikes"), "1");
    EXPECT_EQ(TextOf("announcementReaderViews"), "1") << "an item read before counts no second view";
    QQuickItem* heart = Get("announcementLikedHeart");
    ASSERT_NE(heart, nullptr);
    // Finding the heart does not prove that the player sees it, so its opacity is checked as well.
    EXPECT_GT(heart->opacity(), 0.99);
    // This is the second click on the like button across both runs, and the count must stay at 1
    // instead of going to 2 or back to 0.
    Click("announcementLikeButton");
    Advance(0.5);
    EXPECT_EQ(TextOf("announcementReaderLikes"), "1") << "a like counts once";
}

TEST_F(CommunityJourney, AnUnreachableDatabaseOffersTheRefreshButton)
{
    // A configured database that the offline web client cannot reach: every read fails at once.
    struct ShippedAgain {
        ~ShippedAgain() { DocumentDatabase::Install(nullptr); }
    } shippedAgain;
    DocumentDatabase::Install(std::make_unique<WebDocuments>("https://docs.example.test"));
    // The restart comes after the Install so that the menu's first reads already go to the
    // unreachable database.
    Restart();
    ASSERT_TRUE(AdvanceUntil([&] { return MenuUp(); }, 10));
    EXPECT_FALSE(Shown("communityNewMark")) << "nothing is known to be new";
    Click("communityButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("communityRefresh"); }, 3));
    Advance(0.6);
    Shoot("community-refresh");

    // The way comes back: the refresh button loads what it could not before.
    DocumentDatabase::Install(nullptr);
    // There is no restart this time. The page is still open, and the button alone has to make it
    // read again from the database now installed.
    Click("communityRefresh");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("announcementRow0") && Shown("announcementReaderTitle"); }, 3));
    EXPECT_FALSE(Shown("communityRefresh"));
    EXPECT_EQ(TextOf("announcementReaderTitle"), "Welcome to Brannoch");
}

TEST_F(CommunityJourney, ABugReportTravelsWithTheSelectedSave)
{
    auto client = std::make_unique<FakeMailClient>();
    // The raw pointer is taken before the move because MailClient owns the fake from then on. It
    // must not be used after the Install(nullptr) at the end of the test.
    FakeMailClient* mail = client.get();
    MailClient::Install(std::move(client));

    Click("infoButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("infoMainView"); }, 3));
    EXPECT_FALSE(Get("bugReportButton")->isEnabled()) << "no company selected yet";
    Click("thanksButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("thankRow4"); }, 3));
    Advance(0.5);
    Shoot("info-thanks");
    // The same button works in two steps: from the thanks it returns to the main view, and from
    // there it closes the page.
    Click("infoClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("infoMainView") && !Shown("infoThanksView"); }, 3));
    // A second click on the same spot at once would be a double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    Click("infoClose");
    ASSERT_TRUE(AdvanceUntil([&] { return !Shown("infoPage") && !Shown("menuTransition"); }, 3));

    // Founding a company and returning to the menu leaves a save selected, which is what enables
    // the report button. Its slot number is kept for the attachment's name.
    ASSERT_TRUE(EnterNewGame());
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil([&] { return MenuUp(); }, 20));
    const int slot = SavesController::GetSaveId();
    ASSERT_GE(slot, 0);

    Click("infoButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("infoMainView"); }, 3));
    Advance(0.5);
    Shoot("info-links");
    ASSERT_TRUE(Get("bugReportButton")->isEnabled());
    Click("bugReportButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("infoReportView") && !Shown("infoMainView"); }, 3));
    Click("bugReportDescription");
    Type("The sales chart froze after a rival release");
    Click("bugReportContact");
    Type("player@example.test");
    Advance(0.3);
    Shoot("info-bug-report");
    Click("bugReportSend");
    ASSERT_TRUE(AdvanceUntil([&] { return mail->calls.size() == 1; }, 6));
    Shoot("info-bug-report-sending");
    const MailMessage& message = mail->calls[0].message;
    EXPECT_EQ(message.subject, "Brannoch bug report");
    // Searching backwards from position 0 can match at the very start and nowhere else, so a
    // result of 0 means that the body begins with this text. Whatever follows the contact line is
    // left open.
    EXPECT_EQ(
        message.body.rfind("The sales chart froze after a rival release\n\nContact info: player@example.test", 0), 0u);
    ASSERT_EQ(message.attachments.size(), 2u);
    // The files must be on disk at the moment the mail is handed over, since the message carries
    // their paths.
    for (const auto& file : message.attachments)
        EXPECT_TRUE(std::filesystem::exists(file)) << file.string();
    // The first attachment is the packed save: for slot 0 the name is Save0.zip.
    EXPECT_EQ(message.attachments[0].filename(), "Save" + std::to_string(slot) + ".zip");
    // The fake holds its answer back until told, so the sending state could be photographed above.
    // Reporting success for call 0 is what lets the page return to its main view.
    mail->Answer(0, true);
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("infoMainView") && !Shown("infoReportView"); }, 3));
    EXPECT_FALSE(Get("bugReportButton")->isEnabled()) << "one report per visit of the menu";
    MailClient::Install(nullptr);
}

} // namespace

} // namespace brannoch::testing
