/*
 * Checks which files of the sprites folder the loader registers with RuntimeSpritesController and
 * which keys it lists. The registered sprites outlive a loader, so the fixture resets the
 * controller before and after each test to keep one test's sprites out of the next.
 */
#include "tools/data/SpritesLoader.h"

#include "core/sprites/RuntimeSpritesController.h"
#include "platform/files/Paths.h"
#include "support/RawImageCodec.h"
#include "tools/data/DataEditorFixture.h"

namespace brannoch {

namespace {
class SpritesLoaderTest : public testing::DataEditorFixture {
protected:
    SpritesLoaderTest() { RuntimeSpritesController::Reset(); }
    ~SpritesLoaderTest() override { RuntimeSpritesController::Reset(); }

    static fs::path Folder() { return Paths::DataFolder() / SpritesLoader::Folder; }

    testing::RawImageCodec codec;
};
} // namespace

TEST_F(SpritesLoaderTest, OnlyLowerCasePngPicturesLoadUnderTheirFileNames)
{
    const std::string picture = testing::RawImageCodec::File(Picture::Blank(2, 2));
    Write(Folder() / "logo.png", picture);
    Write(Folder() / "shout.PNG", picture);
    // Four of the five files must be passed over: an upper-case extension, content that is no
    // picture, another extension around a valid picture, and a file in a subfolder.
    Write(Folder() / "broken.png", "no picture");
    Write(Folder() / "notes.txt", picture);
    Write(Folder() / "inner" / "deep.png", picture);

    SpritesLoader loader;
    EXPECT_EQ(loader.LoadSprites(), 1u);
    EXPECT_EQ(loader.LoadedKeys(), std::vector<std::string> { "logo" });
    ASSERT_TRUE(RuntimeSpritesController::LoadSprite("logo"));
    EXPECT_EQ(RuntimeSpritesController::LoadSprite("logo")->bytes, picture);

    loader.LoadSprites();
    // A second load appends to the list, so the same key stands there twice.
    EXPECT_EQ(loader.LoadedKeys(), (std::vector<std::string> { "logo", "logo" }));
    loader.Clear();
    EXPECT_TRUE(loader.LoadedKeys().empty());
    EXPECT_TRUE(RuntimeSpritesController::LoadSprite("logo")) << "cleared keys keep their sprites";
}

TEST_F(SpritesLoaderTest, WithoutAFolderNothingLoadsAndTheLogSaysWhy)
{
    SpritesLoader loader;
    // No file was written, so the folder does not exist; that counts as zero sprites plus a log
    // entry.
    EXPECT_EQ(loader.LoadSprites(), 0u);
    EXPECT_FALSE(log.empty());
}

} // namespace brannoch
