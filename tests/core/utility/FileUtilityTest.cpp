/*
 * Checks FileUtility's retry loop and its blocking and background folder operations against real
 * files in a temporary folder. The retry tests count runs and measure real elapsed time, so they
 * actually wait. The folder tests build their trees with Write, call FileUtility, then look at the
 * disk directly, past whatever file system is installed. Where a failure must be provoked or log
 * lines compared, a HookedFileSystem or a LogLines object takes effect from its declaration and
 * undoes itself at the end of the test.
 */
#include "core/utility/FileUtility.h"

#include "core/utility/HookedFileSystem.h"
#include "platform/log/Log.h"
#include "support/TempFolder.h"

#include <chrono>
#include <gtest/gtest.h>

namespace brannoch {

namespace {
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Gathers the log's lines for the test's lifetime.
class LogLines {
public:
    // The sink captures this, so the object must stay where it was built until the destructor has
    // put the previous sink back.
    LogLines()
    {
        _previous = Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { Log::SetSink(std::move(_previous)); }
    std::vector<std::string> lines;

private:
    Log::Sink _previous;
};

void Write(const fs::path& path, const std::string& content)
{
    // Paths such as from/Save0/save_data.json lie in folders that the tests do not create
    // themselves, so the parents come first.
    fs::create_directories(path.parent_path());
    // A DiskFileSystem of its own rather than the installed one, so that preparing a tree does not
    // trigger a hook.
    DiskFileSystem().ReplaceFile(path, content);
}
} // namespace

TEST(FileUtilityRetry, AnInputOrOutputErrorIsRetriedTwiceAfterAWaitEach)
{
    int runs = 0;
    const auto start = Clock::now();
    FileUtility::RetryIO([&] {
        // Runs 1 and 2 throw and run 3 returns, which uses up the last permitted run.
        if (++runs < 3)
            throw IoError("disk busy");
    });
    EXPECT_EQ(runs, 3);
    // Three runs have two waits between them, so together these must last at least 190 ms.
    EXPECT_GE(MillisecondsSince(start), 190);

    runs = 0;
    // A throw on one side of ?: takes the type of the other side, so the lambda returns int and
    // the retry must hand its value through: run 1 throws, run 2 gives 42.
    EXPECT_EQ(FileUtility::RetryIO([&] { return ++runs == 1 ? throw IoError("busy") : 42; }), 42);
    EXPECT_EQ(runs, 2);
}

TEST(FileUtilityRetry, GivesUpAfterThreeRunsWithTheLastError)
{
    int runs = 0;
    try {
        // Numbering the message by run shows which run's error comes out: "failure 3" can only be
        // the last.
        FileUtility::RetryIO([&] { throw IoError("failure " + std::to_string(++runs)); });
        FAIL() << "the error did not pass on";
    } catch (const IoError& error) {
        EXPECT_STREQ(error.what(), "failure 3");
    }
    EXPECT_EQ(runs, 3);
}

TEST(FileUtilityRetry, AnyOtherErrorPassesOnAtOnce)
{
    int runs = 0;
    const auto start = Clock::now();
    EXPECT_THROW(FileUtility::RetryIO([&] {
        ++runs;
        throw std::out_of_range("bad index");
    }),
        std::out_of_range);
    EXPECT_EQ(runs, 1);
    // Even one wait like those in the first test would go past this bound.
    EXPECT_LT(MillisecondsSince(start), 50);
}

TEST(FileUtilityFolders, CopyReplacesFilesOfTheSameNameAndKeepsTheTargetsOwn)
{
    testing::TempFolder temp;
    Write(temp / "from/settings.json", "new settings");
    Write(temp / "from/Save0/save_data.json", "slot");
    Write(temp / "to/settings.json", "old settings");
    Write(temp / "to/only-here.txt", "stays");

    FileUtility::CopyDirectory(temp / "from", temp / "to");

    DiskFileSystem disk;
    EXPECT_EQ(disk.ReadFile(temp / "to/settings.json"), "new settings");
    EXPECT_EQ(disk.ReadFile(temp / "to/Save0/save_data.json"), "slot");
    EXPECT_EQ(disk.ReadFile(temp / "to/only-here.txt"), "stays");
}

TEST(FileUtilityFolders, ACopyStepThatFailsOnceIsRetriedButTheBackgroundCopyIsNot)
{
    testing::TempFolder temp;
    Write(temp / "from/a.json", "a");
    int failures = 0;
    testing::HookedFileSystem files([&](const std::string& step, const fs::path&) {
        // The counter goes up on every copy step, but only the step that finds it at 0 fails; the
        // retry then meets 1 and gets through.
        if (step == "copy" && failures++ == 0)
            throw IoError("busy");
    });
    FileUtility::CopyDirectory(temp / "from", temp / "to");
    EXPECT_TRUE(fs::exists(temp / "to/a.json"));

    // Back to 0 so that the next copy step fails again. The background copy passes that error out
    // through get, and the second call succeeds only because the counter has moved on by then.
    failures = 0;
    EXPECT_THROW(FileUtility::CopyDirectoryAsync(temp / "from", temp / "again").get(), IoError);
    FileUtility::CopyDirectoryAsync(temp / "from", temp / "again").get();
    EXPECT_TRUE(fs::exists(temp / "again/a.json"));
}

TEST(FileUtilityFolders, AMissingOriginFailsTheCopyAndAMissingFolderIsOnlyLoggedByDeleteAndClear)
{
    testing::TempFolder temp;
    try {
        FileUtility::CopyDirectory(temp / "absent", temp / "to");
        FAIL() << "copied a folder that does not exist";
    } catch (const IoError& error) {
        EXPECT_EQ(std::string(error.what()), "Source directory not found: " + (temp / "absent").string());
    }
    EXPECT_THROW(FileUtility::CopyDirectoryAsync(temp / "absent", temp / "to").get(), IoError);
    // Neither form of the copy may leave an empty target behind when the origin is absent.
    EXPECT_FALSE(fs::exists(temp / "to"));

    // Installed only now, so lines logged by the failed copies above do not count in the
    // comparison below.
    LogLines log;
    FileUtility::DeleteDirectory(temp / "absent");
    FileUtility::ClearDirectory(temp / "absent");
    EXPECT_EQ(log.lines,
        (std::vector<std::string> { "Directory not found (skipping delete): " + (temp / "absent").string(),
            "Source directory not found: " + (temp / "absent").string() }));
}

TEST(FileUtilityFolders, DeleteRemovesTheTreeAndClearKeepsTheFolder)
{
    testing::TempFolder temp;
    for (const char* name : { "a/x.json", "a/b/y.json", "a/b/c/z.json" })
        Write(temp / name, "x");
    // A folder without files checks that clearing removes folders too, not just the files found in
    // the tree.
    fs::create_directories(temp / "a/empty");

    FileUtility::ClearDirectory(temp / "a");
    EXPECT_TRUE(fs::is_directory(temp / "a"));
    EXPECT_TRUE(fs::is_empty(temp / "a"));

    // Clearing left the folder empty, so it gets a nested file again to make the delete work on a
    // real tree.
    Write(temp / "a/b/y.json", "x");
    FileUtility::DeleteDirectory(temp / "a");
    EXPECT_FALSE(fs::exists(temp / "a"));
}

TEST(FileUtilityFolders, ListingGivesTheFoldersOwnFilesFirstThenEachSubfolderDepthFirst)
{
    testing::TempFolder temp;
    // Created out of order on purpose, so the expected order cannot come from the order of
    // creation.
    for (const char* name : { "b/2.json", "a/deep/3.json", "a/1.json", "z.json", "b.json" })
        Write(temp / "root" / name, "x");

    std::vector<std::string> names;
    for (const fs::path& file : FileUtility::GetDirectoryFiles(temp / "root"))
        names.push_back(file.lexically_relative(temp / "root").generic_string());
    EXPECT_EQ(names, (std::vector<std::string> { "b.json", "z.json", "a/1.json", "a/deep/3.json", "b/2.json" }));
    EXPECT_TRUE(FileUtility::GetDirectoryFiles(temp / "absent").empty());
}

} // namespace brannoch
