#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace brannoch {

namespace fs = std::filesystem;

/// A failed step of reading or writing a file: the one error family that persistence retries.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every file step of the game goes through this interface, so that a test can fail or cut off any one of them.
/// Writers never write a file in place: `ReplaceFile` writes a temporary file beside it, flushes it to the
/// device and renames it over the old one, so a reader finds either the old content or the new.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::string ReadFile(const fs::path& path) = 0;
    virtual void ReplaceFile(const fs::path& path, std::string_view content) = 0;
    virtual void RemoveFile(const fs::path& path) = 0;
    virtual void MoveFile(const fs::path& from, const fs::path& to) = 0;
    virtual void CopyFile(const fs::path& from, const fs::path& to) = 0;
    virtual void CreateDirectories(const fs::path& path) = 0;
    virtual void RemoveDirectory(const fs::path& path) = 0; // an empty folder
    virtual bool Exists(const fs::path& path) = 0;
    virtual bool IsDirectory(const fs::path& path) = 0;
    /// True for a symbolic link, whatever it points to; deleting code never goes through one.
    virtual bool IsLink(const fs::path&) { return false; }
    virtual std::vector<fs::path> ListFiles(const fs::path& folder) = 0; // files directly inside, sorted
    virtual std::vector<fs::path> ListDirectories(const fs::path& folder) = 0; // folders directly inside, sorted

    /// The file system in use: the disk unless a test installed another.
    static FileSystem& Current();
    /// Installs a file system for the rest of the run (or until the next call); nullptr restores the disk.
    static void Install(FileSystem* fileSystem);
};

/// The real disk.
class DiskFileSystem final : public FileSystem {
public:
    std::string ReadFile(const fs::path& path) override;
    void ReplaceFile(const fs::path& path, std::string_view content) override;
    void RemoveFile(const fs::path& path) override;
    void MoveFile(const fs::path& from, const fs::path& to) override;
    void CopyFile(const fs::path& from, const fs::path& to) override;
    void CreateDirectories(const fs::path& path) override;
    void RemoveDirectory(const fs::path& path) override;
    bool Exists(const fs::path& path) override;
    bool IsDirectory(const fs::path& path) override;
    bool IsLink(const fs::path& path) override;
    std::vector<fs::path> ListFiles(const fs::path& folder) override;
    std::vector<fs::path> ListDirectories(const fs::path& folder) override;
};

} // namespace brannoch
