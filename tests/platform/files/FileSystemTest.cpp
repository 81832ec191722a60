#include "platform/files/FileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace brannoch {

TEST(DiskFileSystem, ReplaceLeavesOnlyTheNewContentAndNoTemporaryFile)
{
    testing::TempFolder folder;
    DiskFileSystem disk;
    const auto file = folder / "settings.json";
    disk.ReplaceFile(file, "old");
    disk.ReplaceFile(file, "new");
    EXPECT_EQ(disk.ReadFile(file), "new");
    EXPECT_EQ(disk.ListFiles(folder.Path()).size(), 1u);
}

TEST(DiskFileSystem, FailuresAreIoErrors)
{
    testing::TempFolder folder;
    DiskFileSystem disk;
    EXPECT_THROW(disk.ReadFile(folder / "missing"), IoError);
    EXPECT_THROW(disk.ReplaceFile(folder / "no" / "such" / "file", "x"), IoError);
    EXPECT_THROW(disk.RemoveFile(folder / "missing"), IoError);
}

} // namespace brannoch
