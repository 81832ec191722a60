#pragma once

#include "platform/files/FileSystem.h"

#include <fstream>
#include <optional>

namespace brannoch::testing {

/// The disk, with a fault from a chosen step on: every file step from number `failFrom` (counted from 0) fails with
/// an input or output error, as when the disk fills up or the program is killed there. A replace that fails leaves
/// a torn temporary file beside its target, never touching the target itself, as the atomic replace promises.
/// With `once`, only that one step fails and the steps after it work again.
class FaultyFileSystem final : public FileSystem {
public:
    std::optional<int> failFrom;
    bool once = false;
    int steps = 0;

    std::string ReadFile(const fs::path& path) override
    {
        Step("read", path);
        return _disk.ReadFile(path);
    }
    void ReplaceFile(const fs::path& path, std::string_view content) override
    {
        if (Failing()) {
            std::ofstream(path.string() + ".torn", std::ios::binary) << content.substr(0, content.size() / 2);
            Fail("replace", path);
        }
        _disk.ReplaceFile(path, content);
    }
    void RemoveFile(const fs::path& path) override
    {
        Step("delete", path);
        _disk.RemoveFile(path);
    }
    void MoveFile(const fs::path& from, const fs::path& to) override
    {
        Step("move", from);
        _disk.MoveFile(from, to);
    }
    void CopyFile(const fs::path& from, const fs::path& to) override
    {
        Step("copy", from);
        _disk.CopyFile(from, to);
    }
    void CreateDirectories(const fs::path& path) override
    {
        Step("create", path);
        _disk.CreateDirectories(path);
    }
    void RemoveDirectory(const fs::path& path) override
    {
        Step("delete", path);
        _disk.RemoveDirectory(path);
    }
    bool Exists(const fs::path& path) override { return _disk.Exists(path); }
    bool IsDirectory(const fs::path& path) override { return _disk.IsDirectory(path); }
    bool IsLink(const fs::path& path) override { return _disk.IsLink(path); }
    std::vector<fs::path> ListFiles(const fs::path& folder) override { return _disk.ListFiles(folder); }
    std::vector<fs::path> ListDirectories(const fs::path& folder) override { return _disk.ListDirectories(folder); }

private:
    bool Failing()
    {
        const int step = steps++;
        return failFrom && (once ? step == *failFrom : step >= *failFrom);
    }
    void Step(const char* what, const fs::path& path)
    {
        if (Failing())
            Fail(what, path);
    }
    [[noreturn]] static void Fail(const char* what, const fs::path& path)
    {
        throw IoError(std::string("Cannot ") + what + " " + path.string() + ": injected fault");
    }

    DiskFileSystem _disk;
};

} // namespace brannoch::testing
