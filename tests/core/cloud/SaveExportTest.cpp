/*
 * Checks moving saves by hand, from the export sheet to the import of a picked archive, with fake
 * file sheets in place of the device's. `Export()` and `Import()` start the action, settle the
 * background work and return which callbacks ran. An import has no success callback, so success
 * shows as an empty list together with a log line. Failed imports are compared with a snapshot of
 * the save folder taken beforehand.
 */
#include "core/cloud/SaveTransferFixture.h"

#include <gtest/gtest.h>

namespace brannoch::testing {

namespace {
class SaveExportTest : public SaveTransferFixture {
protected:
    /// Runs the export and tells which action ran, once settled.
    std::vector<std::string> Export()
    {
        std::vector<std::string> ran;
        FileUtility::ExportSave([&] { ran.push_back("success"); }, [&] { ran.push_back("failure"); });
        // The callbacks hold a reference to the local list, so they have to run before this method
        // returns.
        Settle(0.3);
        return ran;
    }
    std::vector<std::string> Import(const std::filesystem::path& archive)
    {
        sheets.pick = archive;
        std::vector<std::string> ran;
        FileUtility::ImportSave([&] { ran.push_back("failure"); });
        Settle(0.3);
        return ran;
    }
};
using Actions = std::vector<std::string>;
} // namespace

TEST_F(SaveExportTest, ExportHandsTheWholeSaveFolderOverAndAlwaysReleasesSaving)
{
    // No company has been made yet, so there is no save folder to pack.
    EXPECT_EQ(Export(), Actions { "failure" });
    EXPECT_TRUE(Logged("Save folder does not exist."));

    NewCompany("Copper Moth", 100);
    sheets.canExport = false;
    EXPECT_EQ(Export(), Actions { "failure" });
    EXPECT_TRUE(Logged("Can't export files."));
    EXPECT_FALSE(sheets.exported);

    sheets.canExport = true;
    sheets.completeExport = false;
    EXPECT_EQ(Export(), Actions { "failure" }) << "a cancelled sheet";
    EXPECT_FALSE(SavesController::TransferLocked());

    sheets.completeExport = true;
    EXPECT_EQ(Export(), Actions { "success" });
    EXPECT_FALSE(SavesController::TransferLocked());
    ASSERT_EQ(sheets.exported, FileUtility::ExportPath());
    EXPECT_EQ(sheets.exported->filename(), "brannoch_save_data.zip");
    const ZipReader archive(ReadRaw(*sheets.exported));
    std::set<std::string> names;
    for (std::size_t i = 0; i < archive.Count(); ++i)
        names.insert(archive.EntryAt(i).name);
    EXPECT_TRUE(names.count("settings.json"));
    EXPECT_TRUE(names.count("Save0/save_info.json"));
    // Comparing the number of distinct names with the number of files shows that none was left
    // out.
    EXPECT_EQ(names.size(), FileUtility::GetDirectoryFiles(SaveData()).size());
}

TEST_F(SaveExportTest, AnArchiveExportedOnOneDeviceContinuesTheSameCompanyOnAnother)
{
    NewCompany("Copper Moth", 100);
    // Two companies are exported with the second one loaded, so the import has to bring back the
    // loaded slot as well as both saves.
    const int slot = NewCompany("Blue Lantern", 700);
    ASSERT_EQ(Export(), Actions { "success" });
    TempFolder carried;
    std::filesystem::copy_file(*sheets.exported, carried / "saves.zip");

    TempFolder other;
    Paths::SetDataFolder(other.Path());
    StartSaves();
    NewCompany("Iron Finch", 5);
    // The components exist but nobody signs in, so the import is shown to work without an account.
    StartCloud(false);
    EXPECT_EQ(Import(carried / "saves.zip"), Actions {});
    EXPECT_EQ(sheets.pickedExtension, "zip");
    EXPECT_TRUE(Logged("Save successfully imported."));
    EXPECT_FALSE(SavesController::SaveLocked());
    EXPECT_EQ(SavesController::GetSaveId(), slot);
    EXPECT_NE(SavesController::GetFile("company_data", "").find("Blue Lantern"), std::string::npos);
    // Two comes from the archive. This device had made just one company of its own.
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 2);
    EXPECT_NE(LoadedCompany(0).find("Copper Moth"), std::string::npos);
    EXPECT_TRUE(TransferEmpty());
}

TEST_F(SaveExportTest, AnArchiveThatCannotBeUsedRunsTheFailureAndKeepsEverySave)
{
    NewCompany("Copper Moth", 100);
    const auto before = Contents();
    TempFolder archives;
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The cases fail at different depths: settings missing from the top level, settings under
    // another key, a list where a record belongs, bytes that do not unpack, and a path leading out
    // of the folder. The last has good settings, yet the whole archive is refused.
    const Case cases[] = {
        { "a slot without settings", Archive({ { "Save0/save_info.json", Settings(1) } }) },
        { "settings of another key",
            Archive({ { "settings.json", Cipher::Encrypt("{}", "Other00key00of24chars000") } }) },
        { "settings that are no record", Archive({ { "settings.json", Cipher::Encrypt("[1,2]", Key) } }) },
        { "no archive at all", "garbage" },
        { "an entry outside the folder", Archive({ { "settings.json", Settings(1) }, { "../escape.txt", "x" } }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so that the check for the success line below sees this case's messages alone.
        logged.clear();
        WriteRaw(archives / "pick.zip", c.bytes);
        EXPECT_EQ(Import(archives / "pick.zip"), Actions { "failure" });
        EXPECT_EQ(Contents(), before);
        EXPECT_TRUE(TransferEmpty());
        EXPECT_FALSE(SavesController::SaveLocked());
        EXPECT_EQ(SavesController::GetSaveId(), 0);
        EXPECT_FALSE(Logged("Save successfully imported."));
        // Unpacked below `CloudSaveData`, "../escape.txt" would land here, one level up.
        EXPECT_FALSE(std::filesystem::exists(data / "escape.txt"));
    }

    logged.clear();
    // No picked file means a cancelled sheet. The failure is expected during the call, without
    // settling.
    sheets.pick.reset();
    std::vector<std::string> ran;
    FileUtility::ImportSave([&] { ran.push_back("failure"); });
    EXPECT_EQ(ran, Actions { "failure" });
    EXPECT_TRUE(Logged("Import canceled."));
}

} // namespace brannoch::testing
