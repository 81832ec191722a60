/*
 * Plays the community hub against a fake web client whose requests wait until the test answers
 * them, so clicks and answers can come in a chosen order. Start asks for the index, which is
 * enough to mark new content; an open page then loads the list of its tab, and showing an
 * announcement marks it read and posts its view. Read and like marks are kept in the settings, so
 * a second hub within one test behaves like the next run of the game.
 */
#include "menu/community/CommunityHub.h"

#include "core/saves/SaveFolderFixture.h"
#include "menu/MainMenuAnimator.h"
#include "menu/MenuTestClock.h"
#include "platform/documents/WebDocuments.h"
#include "platform/web/SystemBrowser.h"
#include "support/FakeWebClient.h"

#include <algorithm>

namespace brannoch::testing {

namespace {

// Waiting and Count compare this plus the path with the whole address, so "/announcements" does
// not match "/announcements/index_file".
constexpr const char* Base = "https://docs.example.test";

// The id doubles as the English title. The extra text lands inside "fields" after the likes, so it
// has to begin with a comma. The 10 views and 2 likes are the base for the numbers the tests
// expect.
std::string Announcement(const std::string& id, const std::string& date, const std::string& extra = "")
{
    return R"({"id":")" + id + R"(","fields":{"date":")" + date + R"(","titles":{"en":")" + id
        + R"("},"views":10,"likes":2)" + extra + "}}";
}

/// A menu scene's hub over a configured database that answers when the test says.
class CommunityHubTest : public SaveFolderFixture {
protected:
    CommunityHubTest()
    {
        auto client = std::make_unique<FakeWebClient>();
        // Install takes the ownership; the plain pointer stays for the tests to inspect calls and
        // answer them.
        web = client.get();
        WebClient::Install(std::move(client));
        DocumentDatabase::Install(std::make_unique<WebDocuments>(Base));
        // Records the addresses instead of opening a browser. The function captures the fixture,
        // so the destructor has to take it out again.
        SystemBrowser::Install([this](const std::string& address) { opened.push_back(address); });
    }
    ~CommunityHubTest() override
    {
        // The hub goes before the services it uses are taken away.
        hub.reset();
        SystemBrowser::Install(nullptr);
        DocumentDatabase::Install(nullptr);
        WebClient::Install(nullptr);
    }

    /// The index of the request to `path` that waits, or -1.
    int Waiting(const std::string& path) const
    {
        for (std::size_t i = 0; i < web->calls.size(); ++i) {
            if (web->calls[i].request.url == Base + path)
                return static_cast<int>(i);
        }
        return -1;
    }
    // Counts only requests still waiting, since one that was answered or failed leaves the list.
    // The increments are never answered in these tests, so they add up over a whole test, even
    // across two hubs.
    int Count(const std::string& path) const
    {
        return static_cast<int>(std::count_if(web->calls.begin(), web->calls.end(),
            [&](const FakeWebClient::Call& call) { return call.request.url == Base + path; }));
    }
    void Answer(const std::string& path, const std::string& body, long status = 200)
    {
        const int index = Waiting(path);
        // A fatal assertion leaves only this helper, not the test that called it; the path in the
        // message tells which request was missing.
        ASSERT_GE(index, 0) << path << " was not asked";
        web->Answer(static_cast<std::size_t>(index), body, status);
    }
    void AnswerIndex(const std::string& announcements = R"(["news","old"])", const std::string& logs = R"(["v2"])")
    {
        Answer("/announcements/index_file",
            R"({"id":"index_file","fields":{"announcements":)" + announcements + R"(,"updateLogs":)" + logs + "}}");
    }
    // The older announcement is sent first, while the tests expect "news" in the first row, so the
    // hub cannot simply keep the order of the reply.
    void AnswerAnnouncements()
    {
        Answer("/announcements",
            R"({"documents":[)" + Announcement("old", "01.01.2027") + "," + Announcement("news", "02.01.2027") + "]}");
    }
    // Called again, it stands for a restart: the new hub is built before the assignment destroys
    // the old one, and the settings stay as they are.
    void MenuStarts()
    {
        hub = std::make_unique<CommunityHub>();
        hub->Start();
    }
    void Run(double seconds = 0.6) { menuClock.Run(seconds); }

    MenuTestClock menuClock;
    MainMenuAnimator animator { { [](float min, float) { return min; }, [](int min, int) { return min; } } };
    FakeWebClient* web = nullptr;
    std::vector<std::string> opened;
    std::unique_ptr<CommunityHub> hub;
};

TEST_F(CommunityHubTest, TheIndexAloneMarksNewContentWhileThePageIsClosed)
{
    MenuStarts();
    EXPECT_TRUE(hub->Spinner().Active());
    AnswerIndex();
    Run();
    EXPECT_EQ(Waiting("/announcements"), -1) << "a closed page loads no list";
    // No read mark is stored yet, so each id in the index counts as new without its list being
    // loaded.
    EXPECT_TRUE(hub->NewPing().Active());
    EXPECT_TRUE(hub->AnnouncementsTabPing().Active());
    EXPECT_TRUE(hub->ChangelogTabPing().Active());

    // Each mark is a setting made of a prefix and the id, and the prefixes differ between
    // announcements and update logs. All three ids of the index are needed here: one left out
    // would keep the ping up.
    for (const char* key : { "announcement_read.news", "announcement_read.old", "update_log_read.v2" })
        SavesController::SetBoolSetting(key, true);
    MenuStarts();
    AnswerIndex();
    Run();
    EXPECT_FALSE(hub->NewPing().Active()) << "everything read: nothing is new";
    EXPECT_FALSE(hub->AnnouncementsTabPing().Active());
}

TEST_F(CommunityHubTest, OpeningShowsTheNewestAtOnceAndCountsItsViewOnce)
{
    MenuStarts();
    AnswerIndex();
    hub->Open();
    AnswerAnnouncements();
    Run();
    ASSERT_EQ(hub->Rows(CommunityHub::AnnouncementsSection).size(), 2u);
    const AnnouncementPanel& reader = hub->Reader(CommunityHub::AnnouncementsSection);
    EXPECT_EQ(reader.CurrentKey(), "news") << "the newest shows at once";
    EXPECT_TRUE(hub->Rows(CommunityHub::AnnouncementsSection).front().Selected());
    // The reply said 10; the hub adds its own view at once, though the post is still unanswered.
    EXPECT_EQ(reader.Shown()->views, 11);
    EXPECT_TRUE(SavesController::GetBoolSetting("announcement_read.news", false));
    EXPECT_EQ(Count("/announcements/news/increments"), 1);
    EXPECT_TRUE(hub->AnnouncementsTabPing().Active()) << "the older one is still unread";

    // "old" shows for the first time and posts a view; going back to "news" posts none, because
    // that one is already marked read.
    hub->SelectAnnouncement(1);
    hub->SelectAnnouncement(0);
    EXPECT_EQ(reader.Shown()->views, 11) << "a second showing counts nothing";
    EXPECT_EQ(Count("/announcements/news/increments"), 1);
    EXPECT_EQ(Count("/announcements/old/increments"), 1);
    Run();
    EXPECT_FALSE(hub->AnnouncementsTabPing().Active());
    EXPECT_TRUE(hub->NewPing().Active()) << "the update log is still unread";
    EXPECT_FALSE(hub->Rows(CommunityHub::AnnouncementsSection)[1].Selected());
}

TEST_F(CommunityHubTest, ALikeCountsOncePerInstallation)
{
    MenuStarts();
    AnswerIndex();
    hub->Open();
    AnswerAnnouncements();
    AnnouncementPanel& reader = hub->Reader(CommunityHub::AnnouncementsSection);
    reader.LikeButtonClick();
    // The second click must change nothing: 2 likes from the reply plus one make 3.
    reader.LikeButtonClick();
    EXPECT_EQ(reader.Shown()->likes, 3);
    // Views and likes are posted to the same address and differ only in the field named in the
    // body, so this count holds both.
    EXPECT_EQ(Count("/announcements/news/increments"), 2) << "one view and one like";
    EXPECT_EQ(web->calls.back().request.body, R"({"field":"likes","by":1})");

    MenuStarts(); // the game runs again: the setting remembers the like
    AnswerIndex();
    hub->Open();
    AnswerAnnouncements();
    AnnouncementPanel& again = hub->Reader(CommunityHub::AnnouncementsSection);
    EXPECT_TRUE(again.Liked());
    again.LikeButtonClick();
    // The fake reply still says 2, and the click adds nothing because the like is remembered.
    EXPECT_EQ(again.Shown()->likes, 2);
    // The two are left from the first run: the second has posted neither a like nor another view,
    // as the read mark is kept too.
    EXPECT_EQ(Count("/announcements/news/increments"), 2);
}

TEST_F(CommunityHubTest, OpeningBeforeTheIndexAnswersLoadsTheListOnce)
{
    MenuStarts();
    hub->Open();
    AnswerIndex();
    // The page is already open when the index arrives; if opening and the index's answer each
    // asked for the list, two requests would wait here.
    EXPECT_EQ(Count("/announcements"), 1);
    AnswerAnnouncements();
    EXPECT_EQ(hub->Rows(CommunityHub::AnnouncementsSection).size(), 2u);
}

TEST_F(CommunityHubTest, AnswersAfterTheTabChangedAreDroppedOrKeptAsTheirListNeeds)
{
    MenuStarts();
    AnswerIndex();
    hub->Open();
    // Leaves the announcements while their list is still on its way, then the questions while
    // theirs is, so both answers arrive for a tab that is not shown.
    hub->SelectSection(CommunityHub::QuestionsSection);
    hub->SelectSection(CommunityHub::ChangelogSection);
    Answer("/faq", R"({"documents":[{"id":"q","fields":{"question":{"en":"Q"},"answer":{"en":"A"}}}]})");
    EXPECT_FALSE(hub->QuestionsLoaded()) << "questions that come after the tab was left are dropped";
    // This answer fills the items but builds no rows, since rows are made only when their tab
    // shows.
    AnswerAnnouncements();
    EXPECT_TRUE(hub->Items(CommunityHub::AnnouncementsSection)) << "a list is kept for when its tab shows";
    EXPECT_TRUE(hub->Rows(CommunityHub::AnnouncementsSection).empty());
    // An empty list is a valid answer: it brings the notice, even though the index named an update
    // log.
    Answer("/changelog", R"({"documents":[]})");
    EXPECT_TRUE(hub->EmptyNotice(CommunityHub::ChangelogSection));
    EXPECT_TRUE(hub->Rows(CommunityHub::ChangelogSection).empty());

    hub->SelectSection(CommunityHub::QuestionsSection);
    // The questions have to be asked for again because their first answer was dropped. The first
    // entry has its question in French only, and must not spoil the rest of the list.
    Answer("/faq", R"({"documents":[{"id":"q","fields":{"question":{"fr":"Q"},"answer":{"en":"A\\nB"}}},
        {"id":"r","fields":{"question":{"en":"R"},"answer":{"en":"C"}}}]})");
    ASSERT_TRUE(hub->QuestionsLoaded());
    FaqPanel& faq = hub->Questions();
    ASSERT_EQ(faq.Rows().size(), 2u);
    EXPECT_EQ(faq.Rows()[0].Question(), "") << "no text in the language or English: empty, not a failed list";
    // The JSON holds an escaped backslash followed by an n, so the parsed text has those two
    // characters, and the panel turns them into a line break.
    EXPECT_EQ(faq.Rows()[0].Answer(), "A\nB");
    faq.Click(0);
    faq.Click(1);
    EXPECT_FALSE(faq.Rows()[0].Expanded()) << "opening one question closes the other";
    EXPECT_TRUE(faq.Rows()[1].Expanded());
    // A click on the open question closes it, and -1 then stands for none open.
    faq.Click(1);
    EXPECT_EQ(faq.OpenIndex(), -1);
    EXPECT_FLOAT_EQ(faq.Rows()[1].IconAngle(), FaqPrefab::CollapsedIconAngle);

    hub->SelectSection(CommunityHub::AnnouncementsSection);
    EXPECT_EQ(hub->Rows(CommunityHub::AnnouncementsSection).size(), 2u) << "its rows are built when it shows";
}

TEST_F(CommunityHubTest, AFailedReadOffersTheRefreshButtonThatLoadsAgain)
{
    MenuStarts();
    Answer("/announcements/index_file", "", 500);
    Run();
    EXPECT_TRUE(hub->RefreshButton().Active());
    hub->RefreshButtonPressed();
    // This passes only if the button has sent the index request again; the failed one is no longer
    // in the list.
    AnswerIndex();
    hub->Open();
    // The status is 200 here, so it is the unreadable body alone that counts as a failed read.
    Answer("/announcements", "not json");
    Run();
    EXPECT_TRUE(hub->RefreshButton().Active());
    EXPECT_FALSE(hub->Spinner().Active());
    hub->RefreshButtonPressed();
    // After the list failed, the button asks for the list again, and one good answer is enough to
    // bring up the rows.
    AnswerAnnouncements();
    Run();
    EXPECT_FALSE(hub->RefreshButton().Active());
    EXPECT_EQ(hub->Rows(CommunityHub::AnnouncementsSection).size(), 2u);
}

TEST_F(CommunityHubTest, OnlyWebAddressesAreFetchedOrOpened)
{
    MenuStarts();
    AnswerIndex(R"(["local","web"])");
    hub->Open();
    // "local" has the later date, so it takes the first row and shows at once; the reader is
    // therefore checked with file addresses before "web" is selected.
    Answer("/announcements",
        R"({"documents":[)"
            + Announcement("local", "02.01.2027", R"(,"previewImageLink":"file:///etc/passwd","link":"file:///bin/sh")")
            + ","
            + Announcement("web", "01.01.2027",
                R"(,"previewImageLink":"https://img.example.test/a.png","link":"https://brannoch.games")")
            + "]}");
    // Searched afresh on each call, because answering a request changes the list and would leave a
    // stored iterator stale.
    const auto picture = [this] {
        return std::find_if(web->calls.begin(), web->calls.end(),
            [](const FakeWebClient::Call& call) { return call.request.url == "https://img.example.test/a.png"; });
    };
    ASSERT_NE(picture(), web->calls.end());
    for (const FakeWebClient::Call& call : web->calls)
        EXPECT_EQ(call.request.url.rfind("file:", 0), std::string::npos) << "no request leaves the web";
    const auto& rows = hub->Rows(CommunityHub::AnnouncementsSection);
    // An address that is not fetched leaves the default picture, not a row that loads for ever.
    EXPECT_EQ(rows[0].PreviewState(), AnnouncementSelectionPrefab::Preview::Default);
    EXPECT_EQ(rows[1].PreviewState(), AnnouncementSelectionPrefab::Preview::Loading);
    AnnouncementPanel& reader = hub->Reader(CommunityHub::AnnouncementsSection);
    EXPECT_FALSE(reader.LinkShown());
    EXPECT_FALSE(reader.PreviewShown());
    // With no link shown, a click must open nothing, not even pass the file address on.
    reader.LinkClick();
    EXPECT_TRUE(opened.empty());

    hub->SelectAnnouncement(1);
    // The preview area shows as soon as there is an address to fetch, before any picture has
    // arrived.
    EXPECT_TRUE(reader.PreviewShown());
    EXPECT_FALSE(reader.Picture()) << "the picture is not in yet";
    web->Answer(static_cast<std::size_t>(picture() - web->calls.begin()), "PNGBYTES");
    EXPECT_EQ(rows[1].PreviewState(), AnnouncementSelectionPrefab::Preview::Picture);
    ASSERT_TRUE(reader.Picture()) << "the reader takes the row's picture as it arrives";
    // The bytes are kept as received; this text is no real image, so the test does not depend on
    // decoding.
    EXPECT_EQ(*reader.Picture(), "PNGBYTES");
    reader.LinkClick();
    // Comparing the whole list also proves that the earlier click on "local" added nothing.
    EXPECT_EQ(opened, (std::vector<std::string> { "https://brannoch.games" }));
}

TEST_F(CommunityHubTest, AFailedPictureIsAskedForAgainWhenItsRowShowsAgain)
{
    MenuStarts();
    AnswerIndex(R"(["web"])");
    hub->Open();
    Answer("/announcements",
        R"({"documents":[)"
            + Announcement("web", "01.01.2027", R"(,"previewImageLink":"https://img.example.test/a.png")") + "]}");
    // Counts waiting requests only, so it drops to 0 once the picture has failed or arrived and
    // rises again only with a new request.
    const auto pictures = [this] {
        return std::count_if(web->calls.begin(), web->calls.end(),
            [](const FakeWebClient::Call& call) { return call.request.url == "https://img.example.test/a.png"; });
    };
    ASSERT_EQ(pictures(), 1);
    for (std::size_t i = 0; i < web->calls.size(); ++i) {
        if (web->calls[i].request.url == "https://img.example.test/a.png") {
            web->Fail(i);
            // Fail takes the call out of the list being walked, so the loop ends right there.
            break;
        }
    }
    EXPECT_EQ(
        hub->Rows(CommunityHub::AnnouncementsSection)[0].PreviewState(), AnnouncementSelectionPrefab::Preview::Default);
    EXPECT_TRUE(hub->Reader(CommunityHub::AnnouncementsSection).Spinner().Active())
        << "the reader keeps waiting for its picture";
    ASSERT_EQ(pictures(), 0);
    // Going to another tab and back makes the row show again, and that is what triggers the new
    // attempt; the failure alone does not.
    hub->SelectSection(CommunityHub::QuestionsSection);
    hub->SelectSection(CommunityHub::AnnouncementsSection);
    EXPECT_EQ(pictures(), 1) << "the row shows again and asks once more";
    // The picture was asked for after the questions, whose request still waits, so it is the last
    // in the list.
    web->Answer(static_cast<std::size_t>(web->calls.size() - 1), "PNG");
    hub->SelectSection(CommunityHub::QuestionsSection);
    hub->SelectSection(CommunityHub::AnnouncementsSection);
    EXPECT_EQ(pictures(), 0) << "a picture that arrived is not fetched again";
    EXPECT_TRUE(hub->Reader(CommunityHub::AnnouncementsSection).Picture());
}

} // namespace

} // namespace brannoch::testing
