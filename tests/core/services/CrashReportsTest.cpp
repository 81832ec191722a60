/*
 * Checks three kinds of local record: error reports with custom keys, a log file of limited size,
 * and analytics events. The crash report state is static, so its fixture resets it before and
 * after each test, catches log lines through a sink, and steps the frame clock to let postponed
 * keys be tried again. The other tests write into a folder of their own and read the lines back
 * without their time stamps.
 */
#include "core/services/AnalyticsController.h"
#include "core/services/CrashlyticsTools.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/log/Log.h"
#include "platform/log/RotatingLogFile.h"
#include "platform/time/FrameClock.h"
#include "support/OwnDataFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brannoch::testing {

namespace {
// A file that does not exist gives an empty list, because the stream fails to open and the loop
// never runs.
std::vector<std::string> Lines(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    // Everything up to the first space is cut. In a line without a space, find returns npos, npos
    // + 1 wraps to 0, and the line stays whole.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(line.find(' ') + 1)); // without the time stamp
    return lines;
}

class CrashReports : public ::testing::Test {
protected:
    CrashReports()
    {
        CrashlyticsTools::ResetForTests();
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    ~CrashReports() override
    {
        // The sink writes to `logged` through `this`, so it is taken out before the members are
        // destroyed.
        Log::SetSink(previousSink);
        CrashlyticsTools::ResetForTests();
    }
    void RunFor(double seconds)
    {
        // Adding 0.05 repeatedly is inexact, so one extra step can occur: eight additions end just
        // below 0.4 and let a ninth through. Tests should leave room for that.
        for (double t = 0; t < seconds; t += 0.05)
            FrameClock::Instance().Advance(0.05);
    }
    // One such line is logged for each key that is given up, so the count equals the number of
    // lost keys.
    int Warnings() const
    {
        return static_cast<int>(std::count_if(logged.begin(), logged.end(), [](const std::string& line) {
            return line.starts_with("Crashlytics not initialized after 10 attempts.");
        }));
    }

    OwnDataFolder data;
    MainThreadDispatcher dispatcher;
    std::vector<std::string> logged;
    Log::Sink previousSink;
};
} // namespace

TEST_F(CrashReports, ReportsAreLocalLinesThatCarryTheCustomKeys)
{
    CrashlyticsTools::Start();
    ASSERT_TRUE(CrashlyticsTools::Initialized());
    // No frame is run in this test: once the reports are started, a key is in force at once.
    CrashlyticsTools::SetCustomKey("language", "de");
    CrashlyticsTools::SetCustomKey("year", "1997");
    CrashlyticsTools::LogException("std::runtime_error: the books do not add up");
    EXPECT_EQ(Lines(CrashlyticsTools::ReportFile()),
        std::vector<std::string> { "non-fatal: std::runtime_error: the books do not add up | language=de year=1997" });
}

TEST_F(CrashReports, AKeySetBeforeTheStartIsTriedAgainAndTheRetriesAreSharedByEveryKey)
{
    // Nothing can take the key yet. The start comes about 0.4 s later, and a retry in the 0.4 s
    // after that finds the reports running.
    CrashlyticsTools::SetCustomKey("language", "en");
    RunFor(0.4);
    CrashlyticsTools::Start();
    RunFor(0.4);
    EXPECT_EQ(CrashlyticsTools::CustomKey("language"), "en");

    // Twelve keys in one frame: ten are tried again, two given up at once; if the reports are still not started at
    // the second try the ten go too.
    CrashlyticsTools::ResetForTests();
    for (int i = 0; i < 12; ++i)
        CrashlyticsTools::SetCustomKey("key" + std::to_string(i), "v");
    // Twelve keys against ten shared attempts: 12 - 10 = 2 are given up within the same frame.
    EXPECT_EQ(Warnings(), 2);
    RunFor(0.4);
    // The ten postponed keys find the attempts used up at their second try, so 2 + 10 = 12,
    // although each was retried just once.
    EXPECT_EQ(Warnings(), 12);
    CrashlyticsTools::Start();
    RunFor(1);
    // A key that was given up is not kept, so a later start does not bring it back.
    EXPECT_EQ(CrashlyticsTools::CustomKey("key0"), "");
}

TEST_F(CrashReports, WhenTheReportsCannotStartKeysAndErrorsAreDropped)
{
    CrashlyticsTools::ResetForTests(true);
    CrashlyticsTools::Start();
    EXPECT_FALSE(CrashlyticsTools::Initialized());
    CrashlyticsTools::SetCustomKey("year", "1995");
    CrashlyticsTools::LogException("lost");
    RunFor(3);
    EXPECT_EQ(CrashlyticsTools::CustomKey("year"), "");
    EXPECT_FALSE(std::filesystem::exists(CrashlyticsTools::ReportFile()));
    // After a failed start, keys are dropped without a retry, so the warning about ten attempts
    // does not appear even after three seconds.
    EXPECT_EQ(Warnings(), 0);
}

TEST(RotatingLogFile, KeepsAtMostTwiceItsLimit)
{
    TempFolder folder;
    RotatingLogFile file(folder / "Logs" / "events.log", 200);
    for (int i = 0; i < 100; ++i)
        file.Write("line " + std::to_string(i) + "\nwith a break");
    // The current file and one older file may hold 200 bytes each, which together make twice the
    // limit.
    EXPECT_LE(std::filesystem::file_size(file.Path()), 200u);
    EXPECT_LE(std::filesystem::file_size(file.OldPath()), 200u);
    const auto lines = Lines(file.Path());
    ASSERT_FALSE(lines.empty());
    // The line break inside an entry becomes a space, so one entry stays one line. The newest
    // entry is in the current file, not in the older one.
    EXPECT_EQ(lines.back(), "line 99 with a break");
}

TEST(Analytics, EventsAndPropertiesAreLinesWithTypedParameters)
{
    OwnDataFolder data;
    AnalyticsController::LogTutorialBegin();
    AnalyticsController::LogTutorialStep(4);
    AnalyticsController::LogTutorialSkip(5);
    AnalyticsController::LogTutorialComplete();
    AnalyticsController::LogCompanyCreated("", true);
    AnalyticsController::LogGameLoad(false);
    AnalyticsController::LogDevelopmentStarted();
    AnalyticsController::LogStageCompleted("");
    AnalyticsController::LogStageCompleted("prototyping");
    AnalyticsController::LogGameReleased(7.5, 2);
    AnalyticsController::LogGameFirstRelease(7.5, 2);
    AnalyticsController::LogSaveLoadError("");
    AnalyticsController::SetUserProperty("games_released_count", "3");
    // Thirteen calls give twelve lines, because a stage without a name is not logged, while an
    // empty difficulty or error type is written as "unknown". Numbers stay bare, truth values
    // become quoted text, and parameters are sorted by name, so `platforms_count` comes before
    // `rating` although it is passed second.
    EXPECT_EQ(Lines(AnalyticsController::EventFile()),
        (std::vector<std::string> {
            "event tutorial_begin {}",
            R"(event tutorial_step {"step_number":4})",
            R"(event tutorial_skip {"step_number":5})",
            "event tutorial_complete {}",
            R"(event company_created {"difficulty":"unknown","sandbox":"true"})",
            R"(event game_load {"is_new_game":"false"})",
            "event development_started {}",
            R"(event stage_completed {"stage":"prototyping"})",
            R"(event game_released {"platforms_count":2,"rating":7.5})",
            R"(event game_first_release {"platforms_count":2,"rating":7.5})",
            R"(event save_load_error {"error_type":"unknown"})",
            R"(property games_released_count "3")",
        }));
}

} // namespace brannoch::testing
