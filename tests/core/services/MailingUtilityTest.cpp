/*
 * Checks that sending a mail ends in the right callback, first with no client and a fake one, then
 * with the real CurlMailClient talking to an SMTP server on this machine. The client hands its
 * results to MainThreadDispatcher, so callbacks arrive only while the frame clock is advanced,
 * which RunUntil does as it waits. A loopback test starts the server before it calls UseServer,
 * because the settings copy the server's port. The fixture also collects the log, to check that
 * the password is not in it.
 */
#include "core/services/MailingUtility.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/log/Log.h"
#include "platform/mail/CurlMailClient.h"
#include "platform/time/FrameClock.h"
#include "support/FakeMailClient.h"
#include "support/LoopbackSmtpServer.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace brannoch::testing {

namespace {
/// The outcome of one `SendEmail`: which callback ran, and how often.
struct Outcome {
    // Counters and not flags, so that a callback that ran twice would show as 2.
    int completed = 0;
    int failed = 0;
    bool Ended() const { return completed + failed > 0; }
};

// Both callbacks keep a reference to `outcome`, so it has to live until one of them has run.
void Send(Outcome& outcome, std::vector<std::filesystem::path> attachments = {})
{
    MailingUtility::SendEmail(
        "Brannoch save loading error", "Auto-generated save error report\n\nError type: save_load\n",
        std::move(attachments), [&outcome] { ++outcome.completed; }, [&outcome] { ++outcome.failed; });
}

class MailOnLoopback : public ::testing::Test {
protected:
    MailOnLoopback()
    {
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    ~MailOnLoopback() override
    {
        // Sends under way end before the client is removed. `client` is still null when a test was
        // skipped before UseServer.
        if (client)
            client->WaitAll();
        MailClient::Install(nullptr);
        Log::SetSink(previousSink);
    }

    /// Installs the real client for the loopback server, trusting `authority`.
    void UseServer(const std::filesystem::path& authority, const std::string& password = LoopbackSmtpServer::Password)
    {
        MailSettings settings;
        settings.host = "127.0.0.1";
        settings.port = server.Port();
        settings.account = LoopbackSmtpServer::Account;
        settings.password = password;
        settings.recipient = "support@studio.test";
        settings.caFile = authority.string();
        // Results are queued for the main thread instead of being reported from the sending
        // thread, so the counters in Outcome need no lock.
        auto mail = std::make_unique<CurlMailClient>(
            settings, [](std::function<void()> action) { MainThreadDispatcher::Enqueue(std::move(action)); },
            std::chrono::seconds(10));
        // Taken before the move. A later call of UseServer installs a new client and points this
        // at it.
        client = mail.get();
        MailClient::Install(std::move(mail));
    }
    void RunUntil(const Outcome& outcome)
    {
        // Running out of time is no failure here: the function just returns, and the caller then
        // finds both counters at 0.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!outcome.Ended() && std::chrono::steady_clock::now() < deadline) {
            // The pause gives the sending thread time to work, and the frame after it delivers
            // what has been queued.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            FrameClock::Instance().Advance(0.01);
        }
    }
    bool LoggedSecret() const
    {
        return std::any_of(logged.begin(), logged.end(),
            [](const std::string& line) { return line.find(LoopbackSmtpServer::Password) != std::string::npos; });
    }

    MainThreadDispatcher dispatcher;
    LoopbackSmtpServer server;
    CurlMailClient* client = nullptr;
    TempFolder files;
    std::vector<std::string> logged;
    Log::Sink previousSink;
};
} // namespace

TEST(MailingUtility, WithoutMailSettingsSendingFailsAtOnceAndSaysSo)
{
    MailClient::Install(nullptr);
    Outcome outcome;
    Send(outcome);
    // No frame has run since Send, so the failure was reported within the call itself.
    EXPECT_EQ(outcome.failed, 1);
    EXPECT_EQ(outcome.completed, 0);

    auto fake = std::make_unique<FakeMailClient>();
    FakeMailClient& mail = *fake;
    MailClient::Install(std::move(fake));
    MailingUtility::SendEmail("subject", "body", {}); // no callbacks at all
    // With no callbacks to run, the answer must pass quietly; the test fails if this throws.
    mail.Answer(0, true);
    MailClient::Install(nullptr);
}

TEST_F(MailOnLoopback, AMailWithTwoAttachmentsArrivesOverStartTlsWithSignIn)
{
    // A text from Unavailable is the reason why the server cannot run here. The test is then
    // skipped, not failed.
    if (const std::string missing = LoopbackSmtpServer::Unavailable(); !missing.empty())
        GTEST_SKIP() << missing;
    ASSERT_TRUE(server.Start()) << server.Output();
    UseServer(server.AuthorityFile());
    std::string archive(70000, '\0');
    // 7 and 256 share no factor, so every run of 256 bytes holds each byte value once, among them
    // zeros and line breaks. Damage by the mail encoding would show in the comparison below.
    for (std::size_t i = 0; i < archive.size(); ++i)
        archive[i] = static_cast<char>(i * 7 % 256);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is sent. Binary mode keeps line break bytes unchanged on every platform.
    std::ofstream(files / "bn_error_save_3_save_load.zip", std::ios::binary) << archive;
    std::ofstream(files / "settings.json", std::ios::binary) << R"({"language":"en"})";

    Outcome outcome;
    Send(outcome, { files / "bn_error_save_3_save_load.zip", files / "settings.json" });
    RunUntil(outcome);
    ASSERT_EQ(outcome.completed, 1) << server.Output();
    EXPECT_EQ(outcome.failed, 0);

    const auto mails = server.Received(1);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, LoopbackSmtpServer::Account);
    EXPECT_EQ(mails[0].to, std::vector<std::string> { "support@studio.test" });
    EXPECT_EQ(mails[0].subject, "Brannoch save loading error");
    EXPECT_NE(mails[0].body.find("Error type: save_load"), std::string::npos);
    ASSERT_EQ(mails[0].attachments.size(), 2u);
    // The attachment was given as a full path, but only the file's name arrives.
    EXPECT_EQ(mails[0].attachments[0].name, "bn_error_save_3_save_load.zip");
    EXPECT_EQ(mails[0].attachments[0].content, archive);
    EXPECT_EQ(mails[0].attachments[1].name, "settings.json");
    EXPECT_EQ(mails[0].attachments[1].content, R"({"language":"en"})");
    EXPECT_FALSE(LoggedSecret());
}

TEST_F(MailOnLoopback, AServerThatCannotProveItsNameOrRefusesTheSignInGetsNothing)
{
    if (const std::string missing = LoopbackSmtpServer::Unavailable(); !missing.empty())
        GTEST_SKIP() << missing;
    struct Case {
        const char* what;
        std::string certificateHost;
        bool trustStranger;
        std::string password;
    };
    for (const Case& c : std::vector<Case> {
             { "a certificate for another host", "mail.elsewhere.test", false, LoopbackSmtpServer::Password },
             { "a certificate nobody trusted", "127.0.0.1", true, LoopbackSmtpServer::Password },
             { "a wrong password", "127.0.0.1", false, "wrongwrongwrongw" } }) {
        SCOPED_TRACE(c.what);
        // The server restarts with the row's certificate. UseServer follows the start, so that the
        // new client gets the port now in use.
        server.Stop();
        ASSERT_TRUE(server.Start(c.certificateHost)) << server.Output();
        UseServer(c.trustStranger ? server.StrangerAuthorityFile() : server.AuthorityFile(), c.password);
        Outcome outcome;
        Send(outcome);
        RunUntil(outcome);
        EXPECT_EQ(outcome.failed, 1);
        EXPECT_EQ(outcome.completed, 0);
        // A failed callback alone would not show that nothing was delivered, so the server is
        // asked as well.
        EXPECT_TRUE(server.Received(0, std::chrono::milliseconds(0)).empty());
    }
    EXPECT_FALSE(LoggedSecret());
}

} // namespace brannoch::testing
