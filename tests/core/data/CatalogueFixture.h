/*
 * Gives catalogue tests a temporary data folder, a save service, a replaceable disk and a settable
 * scene and slot. The fixture points the shared Paths, FileSystem and contexts at its own members,
 * and undoes this when it is destroyed. A test can therefore hide files, switch the slot or write
 * tables without touching real data.
 */
#pragma once

#include "core/conditions/FakeProgress.h"
#include "core/data/DataContext.h"
#include "core/data/DataLoader.h"
#include "core/saves/SavesController.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace brannoch::testing {

/// The disk, on which chosen files look absent: a built-in table can go missing without touching the resources.
class HidingFileSystem final : public FileSystem {
public:
    // Affects only ReadFile() and Exists(); the other operations and the listings still see the
    // file. Paths are matched as written, so they must be spelled as the caller spells them.
    std::set<fs::path> hidden;
    int replaces = 0;

    std::string ReadFile(const fs::path& path) override
    {
        if (hidden.count(path))
            throw IoError("no such file: " + path.string());
        return _disk.ReadFile(path);
    }
    void ReplaceFile(const fs::path& path, std::string_view content) override
    {
        // Counted before the write, so a failed attempt counts too.
        ++replaces;
        _disk.ReplaceFile(path, content);
    }
    void RemoveFile(const fs::path& path) override { _disk.RemoveFile(path); }
    void MoveFile(const fs::path& from, const fs::path& to) override { _disk.MoveFile(from, to); }
    void CopyFile(const fs::path& from, const fs::path& to) override { _disk.CopyFile(from, to); }
    void CreateDirectories(const fs::path& path) override { _disk.CreateDirectories(path); }
    void RemoveDirectory(const fs::path& path) override { _disk.RemoveDirectory(path); }
    bool Exists(const fs::path& path) override { return !hidden.count(path) && _disk.Exists(path); }
    bool IsDirectory(const fs::path& path) override { return _disk.IsDirectory(path); }
    std::vector<fs::path> ListFiles(const fs::path& folder) override { return _disk.ListFiles(folder); }
    std::vector<fs::path> ListDirectories(const fs::path& folder) override { return _disk.ListDirectories(folder); }

private:
    DiskFileSystem _disk;
};

/// The scene and the slot as a test sets them, connected for the life of the object.
class TestDataContext final : public DataContext {
public:
    bool inGameScene = false;
    bool customData = false;
    std::optional<fs::path> slot;

    TestDataContext() { Connect(this); }
    ~TestDataContext() override { Connect(nullptr); }
    TestDataContext(const TestDataContext&) = delete;
    TestDataContext& operator=(const TestDataContext&) = delete;

    bool InGameScene() const override { return inGameScene; }
    bool SlotUsesCustomData() const override { return customData; }
    std::optional<fs::path> SlotFolder() const override { return slot; }
};

/// A data folder of its own with a save service, a slot folder and the files above.
class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture()
    {
        Paths::SetDataFolder(data.Path());
        saves.ReplaceSettings({}, true);
        // Installed after the settings are replaced, so nothing done by that step adds to the
        // count of replaces.
        FileSystem::Install(&files);
        // The empty last part makes the path end in a separator.
        context.slot = data / "SaveData" / "Save0" / "";
    }
    ~CatalogueFixture() override
    {
        // The installed pointer refers to a member, so it is withdrawn before that member is
        // destroyed.
        FileSystem::Install(nullptr);
        Paths::SetDataFolder({});
    }

    static void Write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }
    // The slot must be set: a test that clears it cannot call this.
    fs::path SlotTable(const std::string& key) const { return *context.slot / "GameData" / (key + ".json"); }

    // Declared first and so destroyed last, after the members that may still use the folder.
    TempFolder data;
    SavesController saves;
    HidingFileSystem files;
    TestDataContext context;
    FakeProgress progress;
};

} // namespace brannoch::testing
