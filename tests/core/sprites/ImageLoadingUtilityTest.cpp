/*
 * Checks how ImageLoadingUtility names, saves, picks and loads pictures, working with files in two
 * temporary folders. The fixture makes one of them the data folder and collects log lines, while a
 * scripted gallery stands in for the system's picker. Pick() turns the two callbacks of PickImage
 * into one optional result, which works because the gallery answers before PickFile returns. The
 * codec supplies the encoded bytes that the tests write and compare.
 */
#include "core/sprites/ImageLoadingUtility.h"

#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/images/GalleryPicker.h"
#include "platform/log/Log.h"
#include "support/RawImageCodec.h"
#include "support/TempFolder.h"

#include <ctime>
#include <gtest/gtest.h>

namespace brannoch {

namespace {
namespace fs = std::filesystem;

/// The gallery as a test answers it: busy or not, and the path it hands back.
class ScriptedGallery final : public GalleryPicker {
public:
    ScriptedGallery() { GalleryPicker::Install(this); }
    ~ScriptedGallery() override { GalleryPicker::Withdraw(this); }

    bool IsBusy() const override { return busy; }
    // Answers before it returns, so a test can look at the outcome straight after the call. It
    // pays no attention to busy; a caller has to ask IsBusy first.
    void PickFile(const std::string& title, const std::string& typeFilter, Picked picked) override
    {
        asked.push_back(title + " | " + typeFilter);
        picked(answer);
    }

    bool busy = false;
    std::optional<fs::path> answer;
    std::vector<std::string> asked;
};

std::chrono::system_clock::time_point LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies. The zero left by the
    // braces would mean standard time and could shift a summer time by an hour.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// A picture of 3 by 2 pixels whose bytes all equal level, so that different levels tell the
// pictures in a test apart.
Picture Sample(std::uint8_t level)
{
    Picture picture = Picture::Blank(3, 2);
    std::fill(picture.rgba.begin(), picture.rgba.end(), level);
    return picture;
}

class ImageLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        Paths::SetDataFolder(data.Path());
        _previousSink = Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override
    {
        // The sink writes to a member of this fixture, so it must be gone before the fixture is.
        Log::SetSink(std::move(_previousSink));
        Paths::SetDataFolder({});
    }
    /// Picks through the gallery: the picture, or nothing when the cancel action ran instead.
    std::optional<Picture> Pick()
    {
        std::optional<Picture> result;
        int outcomes = 0;
        ImageLoadingUtility::PickImage(
            [&](Picture picture) {
                result = std::move(picture);
                ++outcomes;
            },
            [&] { ++outcomes; });
        // Counting both callbacks catches a pick that ends in neither of them or in both.
        EXPECT_EQ(outcomes, 1);
        return result;
    }

    testing::TempFolder data;
    testing::TempFolder elsewhere;
    testing::RawImageCodec codec;
    ScriptedGallery gallery;
    std::vector<std::string> log;

private:
    Log::Sink _previousSink;
};
} // namespace

TEST_F(ImageLoading, ASavedPictureIsNamedByTheLocalSecondAndLoadsBackByItsKey)
{
    const auto noon = LocalTime(2026, 3, 7, 12, 4, 9);
    EXPECT_EQ(ImageLoadingUtility::FileName(noon), "user_image_20260307_120409.png");

    const std::string key = ImageLoadingUtility::SaveTexture(Sample(10), noon);
    EXPECT_EQ(key, "UserImages/user_image_20260307_120409.png");
    const SpritePtr sprite = ImageLoadingUtility::LoadTexture(key);
    ASSERT_NE(sprite, nullptr);
    // The sprite holds the encoded file, not the decoded pixels.
    EXPECT_EQ(sprite->bytes, testing::RawImageCodec::File(Sample(10)));

    // Within the same second the second picture replaces the first; a second later it is a file of its own.
    EXPECT_EQ(ImageLoadingUtility::SaveTexture(Sample(20), noon + std::chrono::milliseconds(900)), key);
    EXPECT_EQ(DiskFileSystem().ReadFile(data / key), testing::RawImageCodec::File(Sample(20)));
    EXPECT_NE(ImageLoadingUtility::SaveTexture(Sample(30), noon + std::chrono::seconds(1)), key);
    // Three saves leave two files, for the seconds 120409 and 120410.
    EXPECT_EQ(DiskFileSystem().ListFiles(data / "UserImages").size(), 2u);

    EXPECT_THROW(ImageLoadingUtility::SaveTexture(Picture {}, noon), std::invalid_argument);
}

TEST_F(ImageLoading, APickedPictureIsReadFromItsPathAtMostTwoThousandPixelsWide)
{
    // Characters that mean something in an address are only letters in a path.
    const fs::path file = elsewhere / "logo #1 100% ?.raw";
    DiskFileSystem().ReplaceFile(file, testing::RawImageCodec::File(Sample(40)));
    gallery.answer = file;
    const std::optional<Picture> picked = Pick();
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->rgba, Sample(40).rgba);
    // A sample 3 pixels wide is too small to be shrunk, so it is the codec's record that shows the
    // limit was passed on.
    EXPECT_EQ(codec.lastMaxSide, ImageLoadingUtility::PickedMaxSide);
    ASSERT_EQ(gallery.asked.size(), 1u);
    EXPECT_NE(gallery.asked[0].find("image/*"), std::string::npos);
}

TEST_F(ImageLoading, PickingEndsInTheCancelActionWhenNoPictureComesBack)
{
    const fs::path text = elsewhere / "notes.png";
    DiskFileSystem().ReplaceFile(text, "only words");
    struct Case {
        const char* what;
        bool busy;
        std::optional<fs::path> answer;
        bool logged;
    };
    // In the busy case the gallery would hand back the text file, so a pick made in spite of it
    // would show up as a log line. Cancelling is no failure and logs nothing.
    for (const Case& c : { Case { "busy", true, text, false }, Case { "cancelled", false, std::nullopt, false },
             Case { "no picture", false, text, true }, Case { "missing", false, elsewhere / "gone.png", true },
             Case { "a folder", false, elsewhere.Path(), true } }) {
        log.clear();
        gallery.busy = c.busy;
        gallery.answer = c.answer;
        EXPECT_FALSE(Pick().has_value()) << c.what;
        EXPECT_EQ(log.size(), c.logged ? 1u : 0u) << c.what;
        // EXPECT lets the test go on after a failure, so the line is looked up only if there is
        // one.
        if (c.logged && !log.empty()) {
            EXPECT_EQ(log[0], "Failed to load picked image: " + c.answer->string()) << c.what;
        }
    }

    // Without a gallery in the scene the picker cannot open.
    GalleryPicker::Install(nullptr);
    // Pick also expects exactly one callback, so the cancel action has to run here too.
    EXPECT_FALSE(Pick().has_value());
}

TEST_F(ImageLoading, APictureFromAnywhereLoadsOnlyWhenItIsOne)
{
    const fs::path good = elsewhere / "good.raw";
    const fs::path bad = elsewhere / "bad.raw";
    DiskFileSystem().ReplaceFile(good, testing::RawImageCodec::File(Sample(50)));
    DiskFileSystem().ReplaceFile(bad, "RAW?");
    EXPECT_EQ(ImageLoadingUtility::LoadTextureFromAbsolutePath(good)->rgba, Sample(50).rgba);
    EXPECT_FALSE(ImageLoadingUtility::LoadTextureFromAbsolutePath(bad).has_value());
    EXPECT_FALSE(ImageLoadingUtility::LoadTextureFromAbsolutePath(elsewhere / "missing.raw").has_value());
    // An empty path gives no picture, just like a missing file.
    EXPECT_FALSE(ImageLoadingUtility::LoadTextureFromAbsolutePath({}).has_value());
}

} // namespace brannoch
