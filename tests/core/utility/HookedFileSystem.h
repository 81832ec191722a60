/*
 * Puts a callback in front of the real disk. The object installs itself as the current FileSystem,
 * and each reading or changing operation passes through Step, which calls the hook and then does
 * the work on an inner DiskFileSystem. A hook that throws therefore stops the operation before the
 * disk is touched. Existence checks and listings go straight to the disk and are not reported.
 */
#pragma once

#include "platform/files/FileSystem.h"

#include <functional>
#include <mutex>
#include <string>

namespace brannoch::testing {

/// The disk, with a hook before every step: a test counts steps or makes one fail. Installed for its lifetime.
class HookedFileSystem final : public FileSystem {
public:
    using Hook = std::function<void(const std::string& step, const fs::path& path)>;

    explicit HookedFileSystem(Hook hook)
        : _hook(std::move(hook))
    {
        // Done in the constructor's body, when the hook, mutex and disk are all ready for calls
        // from other threads.
        FileSystem::Install(this);
    }
    // Installs null rather than an earlier file system, so hooked ones do not nest: an outer one
    // would not come back.
    ~HookedFileSystem() override { FileSystem::Install(nullptr); }

private:
    // The lock covers the hook alone, so hooks run one at a time while the disk work may overlap.
    // The mutex is not recursive, so a hook must not call a hooked operation itself. The deduced
    // return type serves both ReadFile's string and the operations that return nothing.
    template <typename Work> auto Step(const std::string& step, const fs::path& path, Work work)
    {
        {
            const std::lock_guard lock(_mutex); // background tasks call in too
            _hook(step, path);
        }
        return work();
    }

public:
    std::string ReadFile(const fs::path& path) override
    {
        return Step("read", path, [&] { return _disk.ReadFile(path); });
    }
    void ReplaceFile(const fs::path& path, std::string_view content) override
    {
        Step("replace", path, [&] { _disk.ReplaceFile(path, content); });
    }
    void RemoveFile(const fs::path& path) override
    {
        Step("remove", path, [&] { _disk.RemoveFile(path); });
    }
    void MoveFile(const fs::path& from, const fs::path& to) override
    {
        // Moves and copies report only the path they start from, so a hook cannot see the
        // destination.
        Step("move", from, [&] { _disk.MoveFile(from, to); });
    }
    void CopyFile(const fs::path& from, const fs::path& to) override
    {
        Step("copy", from, [&] { _disk.CopyFile(from, to); });
    }
    void CreateDirectories(const fs::path& path) override
    {
        Step("mkdir", path, [&] { _disk.CreateDirectories(path); });
    }
    void RemoveDirectory(const fs::path& path) override
    {
        Step("rmdir", path, [&] { _disk.RemoveDirectory(path); });
    }
    bool Exists(const fs::path& path) override { return _disk.Exists(path); }
    bool IsDirectory(const fs::path& path) override { return _disk.IsDirectory(path); }
    std::vector<fs::path> ListFiles(const fs::path& folder) override { return _disk.ListFiles(folder); }
    std::vector<fs::path> ListDirectories(const fs::path& folder) override { return _disk.ListDirectories(folder); }

private:
    Hook _hook;
    std::mutex _mutex;
    DiskFileSystem _disk;
};

} // namespace brannoch::testing
