#pragma once

#include "platform/files/FileSystem.h"

#include <fstream>
#include <optional>

namespace brannoch::testing {

/// The disk, with a fault from a chosen step on: every file step from number `failFrom` (counted from 0) fails with
/// an input or output error, as when the disk fills up or the program is killed there. A replace that fails leaves
/// a torn temporary file beside its target, never touching the target itself, as the atomic replace promises.
/// With `once`, only that one step fails and the steps after it work again. With `killed`, the faults are not input
/// or output errors, so nothing retries them: the program stops there, without the waits of the retries.
class FaultyFileSystem final : public FileSystem {
public:
    /// A step that never happened because the program ended before it.
    class Killed : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    std::optional<int> failFrom;
    bool once = false;
    bool killed = false;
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
    [[noreturn]] void Fail(const char* what, const fs::path& path) const
    {
        const std::string message = std::string("Cannot ") + what + " " + path.string() + ": injected fault";
        if (killed)
            throw Killed(message);
        throw IoError(message);
    }

    DiskFileSystem _disk;
};

} // namespace brannoch::testing
