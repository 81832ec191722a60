/*
 * Keeps a small file system in two containers: file contents keyed by normalised path, and the set
 * of known folders. Writing goes through Put, which also records the folders above the file for
 * later checks and listings; removing a file leaves them recorded. Moves and copies are built from
 * ReadFile and Put, so they obey the same read limit and throw the same error for a missing
 * source.
 */
#pragma once

#include "platform/files/FileSystem.h"

#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace brannoch::fuzz {

/// Files held in memory, so that a fuzz run reads its input as the game reads a file and never touches the disk.
/// Folders exist where a file lies below them or one was made.
class MemoryFileSystem final : public FileSystem {
public:
    std::map<fs::path, std::string> files;
    std::set<fs::path> folders;
    /// When set, reading a file anywhere else stops the run, as a fault.
    fs::path readsOnlyBelow;

    void Put(const fs::path& path, std::string content)
    {
        // Climbs from the file's folder upwards: /data/saves/a.json records /data/saves, then
        // /data. The parent of a root is the root itself, so without the root_path test an
        // absolute path would loop forever.
        for (fs::path folder = path.parent_path(); !folder.empty() && folder != folder.root_path();
             folder = folder.parent_path())
            folders.insert(folder);
        files[path.lexically_normal()] = std::move(content);
    }

    std::string ReadFile(const fs::path& path) override
    {
        if (!readsOnlyBelow.empty()) {
            const fs::path inside = path.lexically_normal().lexically_relative(readsOnlyBelow);
            if (inside.empty() || *inside.begin() == "..")
                std::abort();
        }
        const auto found = files.find(path.lexically_normal());
        if (found == files.end())
            throw IoError("No such file: " + path.string());
        return found->second;
    }
    void ReplaceFile(const fs::path& path, std::string_view content) override { Put(path, std::string(content)); }
    void RemoveFile(const fs::path& path) override { files.erase(path.lexically_normal()); }
    void MoveFile(const fs::path& from, const fs::path& to) override
    {
        Put(to, ReadFile(from));
        RemoveFile(from);
    }
    void CopyFile(const fs::path& from, const fs::path& to) override { Put(to, ReadFile(from)); }
    void CreateDirectories(const fs::path& path) override
    {
        for (fs::path folder = path.lexically_normal(); !folder.empty() && folder != folder.root_path();
             folder = folder.parent_path())
            folders.insert(folder);
    }
    void RemoveDirectory(const fs::path& path) override { folders.erase(path.lexically_normal()); }
    bool Exists(const fs::path& path) override
    {
        const fs::path normal = path.lexically_normal();
        return files.contains(normal) || folders.contains(normal) || folders.contains(normal.parent_path() / "");
    }
    bool IsDirectory(const fs::path& path) override
    {
        fs::path normal = path.lexically_normal();
        // A trailing slash leaves no filename, so saves/ is cut to saves, the form in which Put
        // records it.
        if (!normal.has_filename())
            normal = normal.parent_path();
        return folders.contains(normal);
    }
    std::vector<fs::path> ListFiles(const fs::path& folder) override
    {
        std::vector<fs::path> found;
        // Only direct children match: a/b/c.txt is listed for a/b but not for a.
        for (const auto& [path, content] : files)
            if (path.parent_path() == Folder(folder))
                found.push_back(path);
        return found;
    }
    std::vector<fs::path> ListDirectories(const fs::path& folder) override
    {
        std::vector<fs::path> found;
        for (const fs::path& path : folders)
            if (path.parent_path() == Folder(folder))
                found.push_back(path);
        return found;
    }

private:
    static fs::path Folder(const fs::path& path)
    {
        fs::path normal = path.lexically_normal();
        return normal.has_filename() ? normal : normal.parent_path();
    }
};

} // namespace brannoch::fuzz
