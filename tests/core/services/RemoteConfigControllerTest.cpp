/*
 * Checks how two remote settings reach their callers, either from built-in defaults when no
 * address is given or from one JSON document. The controller starts its fetch when it is
 * constructed, so a web client has to be installed before that. Callers leave a callback through
 * static functions and are answered when the document arrives, or at once if it is already there.
 * The first fixture answers requests by hand through a fake client; the derived one uses the real
 * client and a loopback server, where results arrive as frames advance.
 */
#include "core/services/RemoteConfigController.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"
#include "platform/web/CurlWebClient.h"
#include "support/FakeWebClient.h"
#include "support/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace brannoch::testing {

namespace {
class RemoteValues : public ::testing::Test {
protected:
    RemoteValues()
    {
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
        auto client = std::make_unique<FakeWebClient>();
        // Kept before the move, so that tests can answer the requests the installed client
        // collects.
        web = client.get();
        WebClient::Install(std::move(client));
    }
    ~RemoteValues() override
    {
        WebClient::Install(nullptr);
        Log::SetSink(previousSink);
    }

    /// Asks for both values; what came back stays in `version` and `send`.
    void Ask()
    {
        RemoteConfigController::GetStringSetting(
            RemoteConfigController::KeyVersion, [this](const std::string& value) { version = value; });
        RemoteConfigController::GetBoolSetting(
            RemoteConfigController::KeySendErrorSaveReports, [this](bool value) { send = value; });
    }

    FakeWebClient* web = nullptr;
    // Optional, so that "not answered" differs from an empty text and from false. Comparing an
    // empty optional with a value is simply unequal.
    std::optional<std::string> version;
    std::optional<bool> send;
    std::vector<std::string> logged;
    Log::Sink previousSink;
};
} // namespace

TEST_F(RemoteValues, WithoutAnAddressTheDefaultsAnswerAtOnceAndNothingIsFetched)
{
    RemoteConfigController remote("");
    Ask();
    // No frame has run, so the defaults came back inside the call.
    EXPECT_EQ(version, BRANNOCH_VERSION);
    EXPECT_EQ(send, true);
    EXPECT_TRUE(web->calls.empty());

    // A second instance stays idle; the first answers on.
    RemoteConfigController second("https://values.studio.test/remote.json");
    // The second controller neither takes over as the instance nor starts a fetch, although it was
    // given an address.
    EXPECT_EQ(RemoteConfigController::Instance(), &remote);
    EXPECT_TRUE(web->calls.empty());
}

TEST_F(RemoteValues, CallersWaitForTheDocumentAndALaterRequestForAKeyReplacesTheEarlierOne)
{
    RemoteConfigController remote("https://values.studio.test/remote.json");
    ASSERT_EQ(web->calls.size(), 1u);
    EXPECT_EQ(web->calls[0].request.url, "https://values.studio.test/remote.json");

    // Ask requests the same key again below and so replaces this callback. The count must still be
    // 0 after the document has arrived.
    int firstCalls = 0;
    RemoteConfigController::GetBoolSetting(
        RemoteConfigController::KeySendErrorSaveReports, [&](bool) { ++firstCalls; });
    Ask();
    EXPECT_FALSE(version);
    EXPECT_FALSE(send);

    // The document also carries a key nobody knows, which must not spoil the two known ones.
    web->Answer(0, R"({"version":"2.4.1","send_error_save_reports":false,"unknown":3})");
    EXPECT_EQ(version, "2.4.1");
    EXPECT_EQ(send, false);
    EXPECT_EQ(firstCalls, 0);

    // After the document is in, requests are answered at once.
    version.reset();
    Ask();
    EXPECT_EQ(version, "2.4.1");
}

TEST_F(RemoteValues, AValueOfTheWrongTypeKeepsItsDefault)
{
    RemoteConfigController remote("https://values.studio.test/remote.json");
    // The types are wrong both ways, a number for the text and a text for the switch. The document
    // still counts as received, so Ask is answered at once, each value with its own default.
    web->Answer(0, R"({"version":7,"send_error_save_reports":"no"})");
    Ask();
    EXPECT_EQ(version, BRANNOCH_VERSION);
    EXPECT_EQ(send, true);
}

TEST_F(RemoteValues, AFailedOrUnreadableFetchLeavesWaitingCallersUnansweredForTheRun)
{
    // Status 0 stands for a request without any answer. The "{}" rows hold valid JSON that the
    // status alone rules out, and "[1,2]" is valid JSON too, but not an object.
    for (const auto& [answer, status] : std::vector<std::pair<std::string, long>> {
             { "", 0 }, { "{}", 500 }, { "{}", 429 }, { "<html>not json</html>", 200 }, { "[1,2]", 200 } }) {
        SCOPED_TRACE(answer + " " + std::to_string(status));
        version.reset();
        send.reset();
        // Lives for one round only. If the previous controller were still alive, this one would
        // stay idle and fetch nothing.
        RemoteConfigController remote("https://values.studio.test/remote.json");
        Ask();
        if (status == 0)
            web->Fail(0);
        else
            web->Answer(0, answer, status);
        // A failure gives waiting callers nothing at all, not even the defaults, so code that
        // depends on an answer must cope with none coming.
        EXPECT_FALSE(version);
        EXPECT_FALSE(send);
        EXPECT_FALSE(remote.DataFetched());
    }
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Fetch failed for unknown reason"), logged.end());
}

TEST_F(RemoteValues, AnAnswerAfterTheControllerWentIsDropped)
{
    {
        RemoteConfigController remote("https://values.studio.test/remote.json");
        // The controller ends with this block while the fake client still holds its request, so
        // the answer below finds no one to receive it.
        Ask();
    }
    web->Answer(0, R"({"version":"9.9"})");
    EXPECT_FALSE(version);
}

namespace {
/// The real web client against servers on this machine.
class RemoteValuesOnLoopback : public RemoteValues {
protected:
    RemoteValuesOnLoopback()
    {
        auto client = std::make_unique<CurlWebClient>(
            [](std::function<void()> action) { MainThreadDispatcher::Enqueue(std::move(action)); });
        curl = client.get();
        // Replaces the fake that the base constructor installed, so `web` is of no use in the
        // tests of this fixture.
        WebClient::Install(std::move(client));
    }
    // Runs before the members and the base are torn down, so a fetch still under way can use the
    // dispatcher and the server until it ends, and `curl` is still installed.
    ~RemoteValuesOnLoopback() override { curl->WaitAll(); }

    /// Runs frames until both values came back or the time is up.
    void RunUntilAnswered(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // Both values are needed to stop early. Where an answer never comes, the full limit is
        // spent and the function returns without failing the test.
        while ((!version || !send) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            FrameClock::Instance().Advance(0.01);
        }
    }

    /// Starts a server that gives every request the same reply.
    void Serve(LoopbackHttpServer::Reply reply)
    {
        // The reply is captured by value, because the handler goes on answering after Serve has
        // returned.
        server = std::make_unique<LoopbackHttpServer>([reply](const LoopbackHttpServer::Request&) { return reply; });
    }

    MainThreadDispatcher dispatcher;
    CurlWebClient* curl = nullptr;
    std::unique_ptr<LoopbackHttpServer> server;
};
} // namespace

TEST_F(RemoteValuesOnLoopback, ReadsTheDocumentFromARealServer)
{
    Serve({ 200, R"({"version":"3.0.2","send_error_save_reports":false})" });
    RemoteConfigController remote(server->Address() + "/remote.json", std::chrono::seconds(5));
    Ask();
    // One second more than the fetch may take, so a fetch that runs out of time has ended before
    // the wait does.
    RunUntilAnswered(std::chrono::seconds(6));
    EXPECT_EQ(version, "3.0.2");
    EXPECT_EQ(send, false);
    const auto requests = server->Requests();
    // Two settings were asked for, but one document serves both.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/remote.json");
}

TEST_F(RemoteValuesOnLoopback, SurvivesAServerThatHangsOrAnswersRubbish)
{
    {
        Serve({ 200, "", true });
        const auto started = std::chrono::steady_clock::now();
        // The fetch may take 400 ms. No value ever comes, so RunUntilAnswered spends its whole two
        // seconds, which leaves about one second for the rest under the bound of three.
        RemoteConfigController remote(server->Address() + "/remote.json", std::chrono::milliseconds(400));
        Ask();
        RunUntilAnswered(std::chrono::seconds(2));
        // Waits for the fetch to end; the single frame after it delivers a result that was queued
        // since the last one.
        curl->WaitAll();
        FrameClock::Instance().Advance(0.01);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << "the time limit held";
        EXPECT_FALSE(version);
        EXPECT_FALSE(remote.DataFetched());
        EXPECT_NE(std::find(logged.begin(), logged.end(), "Fetch encountered an error."), logged.end());
    }
    server.reset();
    // Cleared so that the check at the end can only find a message from the second round.
    logged.clear();
    {
        Serve({ 200, "\x01\x02 not a document {{{" });
        RemoteConfigController remote(server->Address() + "/remote.json", std::chrono::seconds(5));
        Ask();
        RunUntilAnswered(std::chrono::seconds(1));
        curl->WaitAll();
        FrameClock::Instance().Advance(0.01);
        EXPECT_FALSE(version);
        EXPECT_FALSE(remote.DataFetched());
        // A different message from the one for the hanging server: here an answer with status 200
        // did arrive, but it could not be read as a document.
        EXPECT_NE(std::find(logged.begin(), logged.end(), "Fetch failed for unknown reason"), logged.end());
    }
}

} // namespace brannoch::testing
