/*
 * Checks how RuntimeSpritesController finds, caches and reports sprites, using the shipped
 * resources together with pictures written to a temporary data folder. Overlay is installed as the
 * file system; it adds files held in memory and records reads, which shows whether a sprite came
 * from the cache. The fixture collects log lines and missing keys separately, because the two
 * follow different rules. Background loads need two steps to finish: the tasks must end, and then
 * a frame must pass to hand their results to the main thread.
 */
#include "core/sprites/RuntimeSpritesController.h"

#include "core/utility/BackgroundTasks.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <mutex>

namespace brannoch {

namespace {
// The eight signature bytes are followed by plain words: the tests need data that starts like a
// PNG file, not a picture that can be decoded.
const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of the picture";

/// The disk with a few extra resource files laid over it, counting every read.
class Overlay final : public FileSystem {
public:
    Overlay() { FileSystem::Install(this); }
    ~Overlay() override { FileSystem::Install(nullptr); }

    // Normalised paths let a lookup find the entry however its path is spelled, for example
    // a/x/../b as a/b. Fill the map before a background load starts, since the mutex covers only
    // the list of reads.
    void Add(const fs::path& path, std::string content) { _files[path.lexically_normal()] = std::move(content); }
    int Reads(const std::string& nameContains)
    {
        const std::lock_guard lock(_mutex);
        int count = 0;
        for (const auto& read : _reads)
            count += read.find(nameContains) != std::string::npos ? 1 : 0;
        return count;
    }

    std::string ReadFile(const fs::path& path) override
    {
        {
            // Background loads read from other threads. The lock ends before the disk is touched,
            // and the path is noted first, so a failed read counts too.
            const std::lock_guard lock(_mutex);
            _reads.push_back(path.string());
        }
        const auto it = _files.find(path.lexically_normal());
        return it != _files.end() ? it->second : _disk.ReadFile(path);
    }
    // Not recorded as a read, so a test can tell looking for a file from opening it.
    bool Exists(const fs::path& path) override { return _files.count(path.lexically_normal()) || _disk.Exists(path); }
    void ReplaceFile(const fs::path& path, std::string_view content) override { _disk.ReplaceFile(path, content); }
    void RemoveFile(const fs::path& path) override { _disk.RemoveFile(path); }
    void MoveFile(const fs::path& from, const fs::path& to) override { _disk.MoveFile(from, to); }
    void CopyFile(const fs::path& from, const fs::path& to) override { _disk.CopyFile(from, to); }
    void CreateDirectories(const fs::path& path) override { _disk.CreateDirectories(path); }
    void RemoveDirectory(const fs::path& path) override { _disk.RemoveDirectory(path); }
    bool IsDirectory(const fs::path& path) override { return _disk.IsDirectory(path); }
    // Lists the disk alone; files laid over it with Add do not appear.
    std::vector<fs::path> ListFiles(const fs::path& folder) override { return _disk.ListFiles(folder); }
    std::vector<fs::path> ListDirectories(const fs::path& folder) override { return _disk.ListDirectories(folder); }

private:
    std::map<fs::path, std::string> _files;
    std::vector<std::string> _reads;
    std::mutex _mutex;
    DiskFileSystem _disk;
};

/// Each test starts as a fresh program, with an empty cache.
class Sprites : public ::testing::Test {
protected:
    void SetUp() override
    {
        Paths::SetDataFolder(data.Path());
        RuntimeSpritesController::Reset();
        _previousSink = Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
        RuntimeSpritesController::SetMissingSpriteObserver([this](const std::string& key) { missing.push_back(key); });
    }
    void TearDown() override
    {
        // Tasks still running may use the overlay and the fixture's members, so they must end
        // before anything is taken down.
        BackgroundTasks::WaitAll();
        RuntimeSpritesController::SetMissingSpriteObserver({});
        Log::SetSink(std::move(_previousSink));
        Paths::SetDataFolder({});
    }
    void WriteData(const std::string& name, const std::string& content)
    {
        fs::create_directories((data / name).parent_path());
        DiskFileSystem().ReplaceFile(data / name, content);
    }
    void FinishBackground()
    {
        // The order matters: a frame that passed while a task was still running could miss its
        // result.
        BackgroundTasks::WaitAll();
        FrameClock::Instance().Advance(1.0 / 60);
    }

    testing::TempFolder data;
    Overlay files;
    MainThreadDispatcher dispatcher;
    std::vector<std::string> log;
    std::vector<std::string> missing;

private:
    Log::Sink _previousSink;
};
} // namespace

TEST_F(Sprites, ABuiltInPictureIsReadOnceAndServedFromTheCache)
{
    const SpritePtr icon = RuntimeSpritesController::LoadSprite("icon.research");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->format, Sprite::Format::Svg);
    EXPECT_EQ(icon->bytes.rfind("<svg", 0), 0u);
    EXPECT_EQ(RuntimeSpritesController::LoadSprite("icon.research"), icon);
    EXPECT_EQ(files.Reads("icon.research"), 1);
    EXPECT_EQ(RuntimeSpritesController::LoadSprite(""), nullptr);
    EXPECT_TRUE(missing.empty());
}

TEST_F(Sprites, AMissingBuiltInKeyIsRememberedLoggedOnceAndReportedEachTimeUntilASpriteIsAdded)
{
    EXPECT_EQ(RuntimeSpritesController::LoadSprite("feature.never-drawn"), nullptr);
    EXPECT_EQ(RuntimeSpritesController::LoadSprite("feature.never-drawn"), nullptr);
    EXPECT_EQ(files.Reads("feature.never-drawn"), 0) << "no file exists, so none is read";
    // Asked for twice, the key is logged once, but the observer checked below hears of it both
    // times.
    EXPECT_EQ(log, std::vector<std::string> { "Sprite not found: feature.never-drawn" });
    EXPECT_EQ(missing, (std::vector<std::string> { "feature.never-drawn", "feature.never-drawn" }));

    const auto modSprite = std::make_shared<Sprite>(Sprite { Sprite::Format::Png, png });
    RuntimeSpritesController::AddSprite("feature.never-drawn", modSprite);
    EXPECT_EQ(RuntimeSpritesController::LoadSprite("feature.never-drawn"), modSprite);
    // The added sprite overrides the remembered miss, so no third report follows.
    EXPECT_EQ(missing.size(), 2u);
}

TEST_F(Sprites, AskingWhetherAKeyHasASpriteNeitherLogsNorRemembersAMiss)
{
    EXPECT_TRUE(RuntimeSpritesController::HasSprite("icon.research"));
    EXPECT_EQ(files.Reads("icon.research"), 0) << "the file is not read to answer";
    // These are states a key passes through while it is being typed, and one path that leads out
    // of the folder.
    for (const char* typed : { "", "t", "th", "theme.spa", "../Languages/en" })
        EXPECT_FALSE(RuntimeSpritesController::HasSprite(typed)) << typed;
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(missing.empty());

    RuntimeSpritesController::AddSprite("theme.spa", std::make_shared<Sprite>(Sprite { Sprite::Format::Png, png }));
    EXPECT_TRUE(RuntimeSpritesController::HasSprite("theme.spa"));
}

TEST_F(Sprites, WithoutTheCacheABuiltInPictureIsReadEachTime)
{
    EXPECT_NE(RuntimeSpritesController::LoadSprite("icon.technology", false), nullptr);
    EXPECT_NE(RuntimeSpritesController::LoadSprite("icon.technology", false), nullptr);
    EXPECT_EQ(files.Reads("icon.technology"), 2);
}

TEST_F(Sprites, APlayersPictureIsCachedOnceLoadedAndADeletedOneIsLoggedEachTimeAndNeverCached)
{
    WriteData("UserImages/user_image_20260101_120000.png", png);
    // The false that keeps a built-in picture out of the cache has no such effect here: the load
    // after the file is deleted still returns this object.
    const SpritePtr logo = RuntimeSpritesController::LoadSprite("UserImages/user_image_20260101_120000.png", false);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->bytes, png);
    fs::remove(data / "UserImages/user_image_20260101_120000.png");
    EXPECT_EQ(RuntimeSpritesController::LoadSprite("UserImages/user_image_20260101_120000.png"), logo);

    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(RuntimeSpritesController::LoadSprite("UserImages/gone.png"), nullptr);
    const std::string notFound = "File not found at path: " + (data / "UserImages/gone.png").string();
    EXPECT_EQ(log,
        (std::vector<std::string> { notFound, "Failed to load texture from path: UserImages/gone.png", notFound,
            "Failed to load texture from path: UserImages/gone.png" }));
    EXPECT_EQ(missing.size(), 2u);
    // Unlike a missing built-in key, this miss is not remembered, so the picture loads as soon as
    // its file exists.
    WriteData("UserImages/gone.png", png);
    EXPECT_NE(RuntimeSpritesController::LoadSprite("UserImages/gone.png"), nullptr);
}

TEST_F(Sprites, AKeyOnlyOpensAPictureInsideItsOwnFolder)
{
    WriteData("secret.png", png);
    WriteData("Mods/UserImages/a.png", png);
    WriteData("UserImages/not-a-picture.png", "{\"json\": true}");
    files.Add(Paths::Resources() / "outside.svg", "<svg/>");
    // The keys climb out with two dots, carry the folder's name somewhere other than at the start,
    // name the folder itself, or point to a file whose content is no picture.
    const std::vector<std::string> keys { "UserImages/../secret.png", "Mods/UserImages/a.png",
        "../UserImages/../secret.png", (data / "secret.png").string() + "#UserImages/", "UserImages/",
        "UserImages/not-a-picture.png", "../outside", "icon/../../outside" };
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(RuntimeSpritesController::LoadSprite(key), nullptr);
    }
    // Returning no sprite is not enough: the file behind the key must not even be opened.
    EXPECT_EQ(files.Reads("secret.png"), 0);
    EXPECT_EQ(files.Reads("Mods"), 0);
    EXPECT_EQ(files.Reads("outside"), 0);
    EXPECT_EQ(missing.size(), keys.size());

    WriteData("UserImages/sub/../inside.png", png);
    // Two dots are allowed as long as the path stays inside: this one comes down to
    // UserImages/inside.png.
    EXPECT_NE(RuntimeSpritesController::LoadSprite("UserImages/sub/../inside.png"), nullptr);
}

TEST_F(Sprites, TheBackgroundLoadOfAPlayersPictureCompletesBeforeThePictureShows)
{
    WriteData("UserImages/async.png", png);
    std::vector<std::string> order;
    SpritePtr shown;
    RuntimeSpritesController::LoadSpriteAsync(
        "UserImages/async.png",
        [&](SpritePtr sprite) {
            order.push_back("shown");
            shown = sprite;
        },
        [&] { order.push_back("completed"); });
    // Completion is reported during the call itself, before the picture has been delivered. The
    // callbacks hold references to locals, so the test must finish the load before it ends.
    EXPECT_EQ(order, std::vector<std::string> { "completed" });
    FinishBackground();
    EXPECT_EQ(order, (std::vector<std::string> { "completed", "shown" }));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(RuntimeSpritesController::LoadSprite("UserImages/async.png"), shown);
}

TEST_F(Sprites, TheBackgroundLoadOfABuiltInPictureShowsThenCompletesAndCachesNothing)
{
    std::vector<std::string> order;
    RuntimeSpritesController::LoadSpriteAsync(
        "icon.design", [&](SpritePtr sprite) { order.push_back(sprite ? "shown" : "empty"); },
        [&] { order.push_back("completed"); });
    EXPECT_TRUE(order.empty());
    FinishBackground();
    EXPECT_EQ(order, (std::vector<std::string> { "shown", "completed" }));

    // The completion callback may be left out. An unknown key still calls the first one, with an
    // empty sprite.
    RuntimeSpritesController::LoadSpriteAsync(
        "icon.unknown-async", [&](SpritePtr sprite) { order.push_back(sprite ? "shown" : "empty"); });
    FinishBackground();
    EXPECT_EQ(order, (std::vector<std::string> { "shown", "completed", "empty" }));
    EXPECT_EQ(missing, std::vector<std::string> { "icon.unknown-async" });
    RuntimeSpritesController::LoadSprite("icon.design");
    // One read is the background load and the other the direct one; a cached result would have
    // left it at one.
    EXPECT_EQ(files.Reads("icon.design"), 2);
}

TEST_F(Sprites, AGamePreviewShowsItsPictureOrForTextGamesTheTitleLiterallyInItsText)
{
    files.Add(Paths::Resources() / "GamePreviews/space.text.txt", "A tale called {0}");
    files.Add(Paths::Resources() / "GamePreviews/space.pixel.svg", "<svg/>");

    // The title goes in for {0} and is not read again, so its own {1} and tags stay as written.
    const auto text = RuntimeSpritesController::SetGamePreview("space.text", "{1} <b>Stars</b>");
    EXPECT_TRUE(text.isText);
    EXPECT_EQ(text.caption, "A tale called {1} <b>Stars</b>");
    EXPECT_EQ(text.picture, nullptr);
    EXPECT_EQ(RuntimeSpritesController::SetGamePreview("no_such_theme.text", "x").caption, "");

    const auto picture = RuntimeSpritesController::SetGamePreview("space.pixel", "Stars");
    EXPECT_FALSE(picture.isText);
    ASSERT_NE(picture.picture, nullptr);
    EXPECT_EQ(picture.picture->bytes, "<svg/>");
    // Still empty although the second text preview above was not found: that gives an empty
    // caption and no report.
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(RuntimeSpritesController::SetGamePreview("space.voxel", "Stars").picture, nullptr);
    EXPECT_EQ(missing, std::vector<std::string> { "GamePreviews/space.voxel" });

    EXPECT_NE(RuntimeSpritesController::ForceLoadGamePreview("space.pixel"), nullptr);
    EXPECT_EQ(RuntimeSpritesController::ForceLoadGamePreview(""), nullptr);
}

} // namespace brannoch
