/*
 * Runs the community hub over real HTTP on this machine. Serve starts the server, then installs
 * the web client and the document database that point at it. Finished answers are queued under a
 * mutex, and Settle runs them on the test's thread, so the hub is only touched from there. One
 * test follows a good reply up to the view posted back, the other ends with the refresh button.
 */
#include "menu/community/CommunityHub.h"

#include "core/saves/SaveFolderFixture.h"
#include "menu/MainMenuAnimator.h"
#include "menu/MenuTestClock.h"
#include "platform/documents/WebDocuments.h"
#include "platform/web/CurlWebClient.h"
#include "support/LoopbackHttpServer.h"

#include <chrono>
#include <mutex>

namespace brannoch::testing {

namespace {

using Reply = LoopbackHttpServer::Reply;

/// The hub against a real HTTP server on this machine, through the real web client.
class CommunityHubLoopbackTest : public SaveFolderFixture {
protected:
    void Serve(LoopbackHttpServer::Handler handler)
    {
        server = std::make_unique<LoopbackHttpServer>(std::move(handler));
        // This may be called from a request thread, so it only stores the answer under the lock
        // and leaves running it to Settle.
        auto client = std::make_unique<CurlWebClient>([this](std::function<void()> answer) {
            std::lock_guard lock(mutex);
            answers.push_back(std::move(answer));
        });
        // Install takes ownership, so this pointer holds only as long as that client stays
        // installed.
        curl = client.get();
        WebClient::Install(std::move(client));
        DocumentDatabase::Install(
            std::make_unique<WebDocuments>(server->Address() + "/v1", std::chrono::milliseconds(700)));
    }
    ~CommunityHubLoopbackTest() override
    {
        // The hub goes first, while the database and the client it asks are still there.
        hub.reset();
        DocumentDatabase::Install(nullptr);
        WebClient::Install(nullptr); // joins the request threads before the server goes
        server.reset();
    }
    /// Waits for every request under way and hands its answer over on this thread, until nothing more is asked.
    void Settle()
    {
        // An answer can lead to new requests: the index brings the list, and the list brings the
        // view to post. Ten rounds bound the loop should that never end.
        for (int round = 0; round < 10; ++round) {
            curl->WaitAll();
            std::vector<std::function<void()>> ready;
            {
                std::lock_guard lock(mutex);
                // The answers are swapped out and run without the lock, because one that starts a
                // new request could otherwise block the thread that wants to queue the next
                // answer.
                ready.swap(answers);
            }
            if (ready.empty())
                return;
            for (auto& answer : ready)
                answer();
            menuClock.Run(0.6);
        }
    }

    MenuTestClock menuClock;
    MainMenuAnimator animator { { [](float min, float) { return min; }, [](int min, int) { return min; } } };
    std::unique_ptr<LoopbackHttpServer> server;
    CurlWebClient* curl = nullptr;
    std::mutex mutex;
    std::vector<std::function<void()>> answers;
    std::unique_ptr<CommunityHub> hub;
};

Reply GoodDatabase(const LoopbackHttpServer::Request& request)
{
    if (request.target == "/v1/announcements/index_file")
        return { 200, R"({"id":"index_file","fields":{"announcements":["hello"],"updateLogs":[]}})" };
    if (request.target == "/v1/announcements")
        return { 200,
            R"({"documents":[{"id":"hello","fields":{"date":"30.12.2026","titles":{"en":"Hello"},"views":41}}]})" };
    if (request.target == "/v1/announcements/hello/increments")
        return { 200, "{}" };
    return { 404, "" };
}

TEST_F(CommunityHubLoopbackTest, AGoodServerFillsTheHubAndCountsTheView)
{
    Serve(GoodDatabase);
    hub = std::make_unique<CommunityHub>();
    hub->Start();
    hub->Open();
    Settle();
    ASSERT_EQ(hub->Rows(CommunityHub::AnnouncementsSection).size(), 1u);
    EXPECT_EQ(hub->Reader(CommunityHub::AnnouncementsSection).Title(), "Hello");
    // The server sent 41 and its reply to the increment is an empty object, so the 42 is counted
    // on this side.
    EXPECT_EQ(hub->Reader(CommunityHub::AnnouncementsSection).Shown()->views, 42);
    const auto requests = server->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().method, "POST");
    EXPECT_EQ(requests.back().target, "/v1/announcements/hello/increments");
    EXPECT_EQ(requests.back().body, R"({"field":"views","by":1})");
}

TEST_F(CommunityHubLoopbackTest, AServerThatHangsOrTalksRubbishLeavesTheRefreshButton)
{
    for (const bool hangs : { true, false }) {
        // The first round never gets a proper reply; the second gets status 200 with a body that
        // cannot be parsed. Both must end the same way.
        Serve([hangs](const LoopbackHttpServer::Request&) {
            return hangs ? Reply { 200, "", true } : Reply { 200, "\x01\x02 not json at all" };
        });
        hub = std::make_unique<CommunityHub>();
        hub->Start();
        hub->Open();
        const auto started = std::chrono::steady_clock::now();
        Settle();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << hangs;
        EXPECT_TRUE(hub->RefreshButton().Active()) << hangs;
        EXPECT_FALSE(hub->Spinner().Active()) << hangs;
        EXPECT_FALSE(hub->Index()) << hangs;
        // Same order as in the destructor, since the next round's Serve puts a new server in
        // place. The database stays installed until Serve replaces it.
        hub.reset();
        WebClient::Install(nullptr);
        server.reset();
    }
}

} // namespace

} // namespace brannoch::testing
