/*
 * Exercises FileUtility's background zip and unzip from the call to the callbacks. The work runs
 * on a task, and its outcome reaches the test through the MainThreadDispatcher when the FrameClock
 * advances, so a test must wait for the task and then run a frame before it looks; Finish does
 * both. The callbacks only record what they receive, in a counter and in lists, and the assertions
 * compare those with the files on disk. Archives with names or links that a test wants to control
 * exactly are built with libzip directly.
 */
#include "core/utility/FileUtility.h"

#include "core/utility/HookedFileSystem.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/time/FrameClock.h"
#include "platform/zip/ZipArchive.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace brannoch {

namespace {
// One archive member. With link set, the content is the path the symbolic link points to.
struct Entry {
    std::string name;
    std::string content;
    bool link = false;
};

/// Writes an archive as another program might have made it, hostile names included.
void MakeArchive(const fs::path& path, const std::vector<Entry>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the file exists, which lets a loop reuse
    // the same path each round.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const Entry& entry : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip reads it only when the
        // archive is closed, so the entries must live until zip_close returns.
        zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << entry.name;
        // Zip keeps the Unix file mode in the upper 16 bits of the external attributes, so the
        // link type and permissions are shifted there. The cast comes before the shift to keep it
        // unsigned.
        if (entry.link)
            zip_file_set_external_attributes(
                archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // The archive file is written here, not by the calls that add entries.
    ASSERT_EQ(zip_close(archive), 0);
}

// Lists folders as well as files, so a stray empty folder shows up too. Directory iteration has no
// fixed order, hence the sort.
std::vector<std::string> TreeOf(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

class FolderArchive : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& content)
    {
        const fs::path path = temp / name;
        fs::create_directories(path.parent_path());
        DiskFileSystem().ReplaceFile(path, content);
    }
    std::string Read(const std::string& name) { return DiskFileSystem().ReadFile(temp / name); }

    /// Lets the background task end, then runs one frame on the main thread.
    void Finish(const std::shared_future<void>& task)
    {
        // Uses wait rather than get, because get would rethrow an error held by the task; the
        // tests read failures from the callback instead.
        task.wait();
        NextFrame();
    }
    void NextFrame(double seconds = 1.0 / 60) { FrameClock::Instance().Advance(seconds); }

    testing::TempFolder temp;
    // Actions queued while no dispatcher lives are dropped, so the fixture keeps one for the whole
    // test.
    MainThreadDispatcher dispatcher;
    int successes = 0;
    std::vector<std::string> failures;
    // Both callbacks capture the fixture, so a test has to finish its task before it ends.
    FileUtility::Action onSuccess = [this] { ++successes; };
    FileUtility::Failure onFailure
        = [this](std::exception_ptr error) { failures.push_back(FileUtility::Describe(error)); };
};
} // namespace

TEST_F(FolderArchive, ZipNamesEntriesBelowTheFolderAndUnzipGivesBackTheSameTree)
{
    Write("SaveData/settings.json", "{\"a\":1}");
    Write("SaveData/Save0/save_data.json", std::string(5000, 'x'));
    Write("SaveData/Save0/Company/company.json", "");
    std::vector<float> fills;
    // The trailing slash on the source must not change the entry names, which stay relative to
    // SaveData.
    Finish(FileUtility::ZipFolderAsync(
        temp / "SaveData/", temp / "SaveData.zip", [&](float fill) { fills.push_back(fill); }, onSuccess, onFailure, 0,
        0));
    ASSERT_EQ(successes, 1);
    // Three files and no minimum step give a report after each one, 1/3, 2/3 and 1, followed by a
    // closing report of 1.
    EXPECT_EQ(fills, (std::vector<float> { 1.0f / 3, 2.0f / 3, 1, 1 }));

    const ZipReader reader(Read("SaveData.zip"));
    ASSERT_EQ(reader.Count(), 3u);
    EXPECT_EQ(reader.EntryAt(0).name, "settings.json");
    EXPECT_EQ(reader.EntryAt(1).name, "Save0/save_data.json");
    EXPECT_EQ(reader.EntryAt(2).name, "Save0/Company/company.json");

    Finish(FileUtility::UnzipFileAsync(temp / "SaveData.zip", temp / "Cloud", nullptr, onSuccess, onFailure, 0));
    EXPECT_EQ(successes, 2);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(TreeOf(temp / "Cloud"),
        (std::vector<std::string> {
            "Save0", "Save0/Company", "Save0/Company/company.json", "Save0/save_data.json", "settings.json" }));
    EXPECT_EQ(Read("Cloud/Save0/save_data.json"), std::string(5000, 'x'));
}

TEST_F(FolderArchive, ProgressMovesOnlyInStepsOfTheMinimumAndUnzipCountsTwentyEntriesToFull)
{
    for (int i = 0; i < 10; ++i)
        Write("Save0/file" + std::to_string(i) + ".json", "x");
    std::vector<float> fills;
    Finish(FileUtility::ZipFolderAsync(
        temp / "Save0", temp / "slot.zip", [&](float fill) { fills.push_back(fill); }, {}, {}, 0, 0.25f));
    // Each file adds 0.1. With a minimum step of 0.25 the first report comes at 0.3, the next
    // needs 0.55 and comes at 0.6, the next needs 0.85 and comes at 0.9. The closing 1 is reported
    // although it is only 0.1 further.
    EXPECT_EQ(fills, (std::vector<float> { 0.3f, 0.6f, 0.9f, 1 }));

    fills.clear();
    Finish(FileUtility::UnzipFileAsync(
        temp / "slot.zip", temp / "out", [&](float fill) { fills.push_back(fill); }, {}, {}, 0.2f));
    // Each entry counts as 1/20, or 0.05, so with a minimum step of 0.2 the reports come after 4
    // and 8 entries. The ten entries reach only 0.5, and the closing report jumps to 1.
    EXPECT_EQ(fills, (std::vector<float> { 0.2f, 0.4f, 1 }));
}

TEST_F(FolderArchive, TheSuccessWaitsForTheMinimumDurationOnTheFrameClock)
{
    Write("Save0/a.json", "a");
    int reads = 0;
    // Holding up the first read gives the packing a known least duration, which is then taken off
    // the minimum of one second.
    testing::HookedFileSystem slow([&](const std::string& step, const fs::path&) {
        if (step == "read" && reads++ == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    Finish(FileUtility::ZipFolderAsync(temp / "Save0", temp / "a.zip", {}, onSuccess, onFailure, 1, 0));
    // The packing took a little over 0.3 s, so the success is due a little under 0.7 s later.
    NextFrame(0.3);
    EXPECT_EQ(successes, 0);
    // Together with the 0.3 s before, 0.75 s of frame time has now passed, which is beyond what
    // was left of the second.
    NextFrame(0.45);
    EXPECT_EQ(successes, 1);
}

TEST_F(FolderArchive, UnzipLeavesOnlyTheArchivesFiles)
{
    MakeArchive(temp / "in.zip", { { "new.json", "new" } });
    // The target starts with a file and a nested folder of its own; both must be gone afterwards.
    Write("target/old.json", "old");
    Write("target/old/deeper.json", "old");
    Finish(FileUtility::UnzipFileAsync(temp / "in.zip", temp / "target", {}, onSuccess, onFailure, 0));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(TreeOf(temp / "target"), (std::vector<std::string> { "new.json" }));
}

TEST_F(FolderArchive, EntriesThatWouldLandOutsideTheTargetOrAreLinksFailTheUnzipAndWriteNothingOutside)
{
    // Each inner list is one archive: parent steps, an absolute path, the same with backslashes,
    // links, and a name that resolves to the target folder itself. The refused entry comes last,
    // in two cases after an acceptable one.
    const std::vector<std::vector<Entry>> hostile {
        { { "ok.json", "x" }, { "../escaped.json", "x" } },
        { { "sub/../../escaped.json", "x" } },
        { { (temp / "escaped.json").string(), "x" } },
        { { "..\\escaped.json", "x" } },
        { { "sub\\..\\..\\escaped.json", "x" } },
        { { "ok.json", "x" }, { "link", "../", true } },
        { { "link", (temp / "escaped.json").string(), true } },
        { { "./", "" } },
    };
    for (std::size_t i = 0; i < hostile.size(); ++i) {
        SCOPED_TRACE("archive " + std::to_string(i) + ": " + hostile[i].back().name);
        MakeArchive(temp / "in.zip", hostile[i]);
        // Only the failures are cleared. The success counter keeps running, so its check for 0
        // covers all the rounds so far.
        failures.clear();
        // The target lies two levels below temp, so one step up from it ends in Cloud and the
        // absolute name ends in temp. That is why both places are checked below.
        Finish(FileUtility::UnzipFileAsync(temp / "in.zip", temp / "Cloud/target", {}, onSuccess, onFailure, 0));
        // Must be an ASSERT, since the next check reads the first element.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_THAT(failures[0],
            ::testing::AnyOf(::testing::HasSubstr("outside the target folder"), ::testing::HasSubstr("Links are not")));
        EXPECT_EQ(successes, 0);
        EXPECT_FALSE(fs::exists(temp / "escaped.json"));
        EXPECT_FALSE(fs::exists(temp / "Cloud/escaped.json"));
        EXPECT_FALSE(fs::exists(temp / "Cloud/target/link"));
    }
}

TEST_F(FolderArchive, BackslashesAndFolderEntriesFromOtherToolsUnpackInside)
{
    MakeArchive(temp / "in.zip", { { "Save0\\save_data.json", "slot" }, { "Empty/", "" }, { "a/../b.json", "b" } });
    Finish(FileUtility::UnzipFileAsync(temp / "in.zip", temp / "target", {}, onSuccess, onFailure, 0));
    EXPECT_EQ(successes, 1) << (failures.empty() ? "" : failures[0]);
    EXPECT_EQ(
        TreeOf(temp / "target"), (std::vector<std::string> { "Empty", "Save0", "Save0/save_data.json", "b.json" }));
}

TEST_F(FolderArchive, AnUnreadableArchiveIsTriedTwiceThenFailsOnce)
{
    Write("broken.zip", "this is no archive");
    int reads = 0;
    // This hook only counts. The failure comes from the content of the file, so the count of reads
    // is the count of tries.
    testing::HookedFileSystem files([&](const std::string& step, const fs::path& path) {
        if (step == "read" && path.filename() == "broken.zip")
            ++reads;
    });
    Finish(FileUtility::UnzipFileAsync(temp / "broken.zip", temp / "target", {}, onSuccess, onFailure, 0));
    // One more frame gives a second failure report the chance to show up, so the count of 1 means
    // something.
    NextFrame();
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(successes, 0);
}

TEST_F(FolderArchive, APackingThatFailsOnceSucceedsOnTheSecondTryAndAMissingFolderFails)
{
    Write("Save0/a.json", "a");
    int replaces = 0;
    testing::HookedFileSystem files([&](const std::string& step, const fs::path&) {
        // Writing the finished archive is the replace step, so the first try fails only after
        // packing. The second try raises the counter to 2.
        if (step == "replace" && replaces++ == 0)
            throw IoError("disk full");
    });
    Finish(FileUtility::ZipFolderAsync(temp / "Save0", temp / "a.zip", {}, onSuccess, onFailure, 0, 0));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(replaces, 2);

    // The counter is past 0 by now, so the hook no longer throws and the failure can only come
    // from the absent folder.
    Finish(FileUtility::ZipFolderAsync(temp / "absent", temp / "b.zip", {}, onSuccess, onFailure, 0, 0));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "Source directory not found: " + (temp / "absent").string());
    EXPECT_FALSE(fs::exists(temp / "b.zip"));
}

} // namespace brannoch
