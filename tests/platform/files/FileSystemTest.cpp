/*
 * Checks DiskFileSystem against real files in a temporary folder: replacing, reading back and
 * failing.
 */
#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace brannoch {

TEST(DiskFileSystem, ReplaceLeavesOnlyTheNewContentAndNoTemporaryFile)
{
    testing::TempFolder folder;
    DiskFileSystem disk;
    const auto file = folder / "settings.json";
    disk.ReplaceFile(file, "old");
    disk.ReplaceFile(file, "new");
    EXPECT_EQ(disk.ReadFile(file), "new");
    // The whole folder is listed, so a helper file left beside settings.json would make this 2.
    EXPECT_EQ(disk.ListFiles(folder.Path()).size(), 1u);
}

TEST(DiskFileSystem, ReadsBackEveryByteWritten)
{
    testing::TempFolder folder;
    DiskFileSystem disk;
    std::string large(300'000, '\0');
    // The pattern repeats every 251 bytes, which fits no power-of-two buffer, so blocks lost or
    // swapped while reading would change the content.
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 31 % 251);
    // An empty file, a zero byte in the middle, and a content too long for a small buffer.
    for (const std::string& content : { std::string(), std::string("a\0b", 3), large }) {
        disk.ReplaceFile(folder / "file", content);
        EXPECT_EQ(disk.ReadFile(folder / "file"), content) << content.size() << " bytes";
    }
}

TEST(DiskFileSystem, FailuresAreIoErrors)
{
    testing::TempFolder folder;
    DiskFileSystem disk;
    EXPECT_THROW(disk.ReadFile(folder / "missing"), IoError);
    EXPECT_THROW(disk.ReadFile(folder.Path()), IoError);
    // Missing parent folders are not created on the way; the write fails.
    EXPECT_THROW(disk.ReplaceFile(folder / "no" / "such" / "file", "x"), IoError);
    EXPECT_THROW(disk.RemoveFile(folder / "missing"), IoError);
}

} // namespace brannoch
