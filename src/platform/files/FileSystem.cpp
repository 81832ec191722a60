/*
 * Carries out the file steps with POSIX and standard library calls and turns failed reads and
 * changes into `IoError` with the step, the path and the system's reason. `CopyFile` reads its
 * source whole and writes through `ReplaceFile`, so a copy also appears in one step. Queries and
 * listings throw no `IoError`: what cannot be examined counts as absent. An installed file system
 * is not owned and must outlive its use.
 */
#include "platform/files/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace brannoch {

namespace {
std::atomic<FileSystem*> installed { nullptr };

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int error)
{
    throw IoError(what + " " + path.string() + ": " + std::strerror(error));
}

// Loops because write() may take only part of the data: of 100 bytes it may accept 60, and the
// next round offers the other 40. On failure it closes `fd` before throwing, so the caller must
// not close it again.
void WriteAll(int fd, std::string_view content, const fs::path& path)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, because close() may change errno.
            const int error = errno;
            ::close(fd);
            Fail("Cannot write", path, error);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

// The process id keeps running processes apart and the counter keeps calls within one apart:
// process 4242 gets ".tmp4242.0", then ".tmp4242.1".
std::string TemporarySuffix()
{
    static std::atomic<unsigned> counter { 0 };
    return ".tmp" + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

// A folder that cannot be opened gives an empty list, and an error on the way ends the list early.
// Sorting is needed because directory order is unspecified.
template <typename Keep> std::vector<fs::path> List(const fs::path& folder, Keep keep)
{
    std::vector<fs::path> result;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (keep(*it))
            result.push_back(it->path());
    }
    std::sort(result.begin(), result.end());
    return result;
}
} // namespace

FileSystem& FileSystem::Current()
{
    static DiskFileSystem disk;
    FileSystem* fileSystem = installed.load();
    return fileSystem ? *fileSystem : disk;
}

void FileSystem::Install(FileSystem* fileSystem)
{
    installed.store(fileSystem);
}

std::string DiskFileSystem::ReadFile(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        Fail("Cannot open", path, errno);
    // Whole in one step of the file's size where it can; a file that grows meanwhile is read on to its end.
    struct stat status { };
    std::string content;
    // The size is only a hint for the first allocation; the loop ends when read() returns 0, so a
    // file reporting size 0 is still read whole.
    content.reserve(::fstat(fd, &status) == 0 && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0);
    char chunk[65536];
    for (;;) {
        const std::size_t room = content.capacity() - content.size();
        const std::size_t size = content.size();
        ssize_t read = 0;
        if (room > 0) {
            // Growing to the capacity allocates nothing and lets read() fill the string directly;
            // the next resize cuts it back to the bytes that arrived. A failed read counts as 0
            // there, so earlier content survives a retry after EINTR.
            content.resize(content.capacity());
            read = ::read(fd, content.data() + size, room);
            content.resize(size + static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
        } else {
            // With the string full, the chunk finds out whether anything is left without enlarging
            // the string just to meet the end of the file.
            read = ::read(fd, chunk, sizeof chunk);
            if (read > 0)
                content.append(chunk, static_cast<std::size_t>(read));
        }
        if (read < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            Fail("Cannot read", path, error);
        }
        if (read == 0)
            break;
    }
    ::close(fd);
    return content;
}

void DiskFileSystem::ReplaceFile(const fs::path& path, std::string_view content)
{
    // Beside the target, so that the rename stays within one folder and replaces the old file in
    // one step.
    const fs::path temporary = path.string() + TemporarySuffix();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        Fail("Cannot create", temporary, errno);
    WriteAll(fd, content, temporary);
    // Flushed before the rename; otherwise a power cut could leave the new name on content that
    // never reached the device.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        Fail("Cannot flush", temporary, error);
    }
    ::close(fd);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("Cannot replace", path, error);
    }
    // The rename is only durable once the folder's entry is on the device too.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void DiskFileSystem::RemoveFile(const fs::path& path)
{
    if (::unlink(path.c_str()) != 0)
        Fail("Cannot delete", path, errno);
}

// rename() replaces an existing file at `to` and fails between different file systems.
void DiskFileSystem::MoveFile(const fs::path& from, const fs::path& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        Fail("Cannot move", from, errno);
}

void DiskFileSystem::CopyFile(const fs::path& from, const fs::path& to)
{
    ReplaceFile(to, ReadFile(from));
}

void DiskFileSystem::CreateDirectories(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    if (error)
        throw IoError("Cannot create folder " + path.string() + ": " + error.message());
}

void DiskFileSystem::RemoveDirectory(const fs::path& path)
{
    if (::rmdir(path.c_str()) != 0)
        Fail("Cannot delete folder", path, errno);
}

bool DiskFileSystem::Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool DiskFileSystem::IsDirectory(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// Looks at the link itself, whereas `Exists` and `IsDirectory` follow it: a link to a missing
// target is a link but does not exist.
bool DiskFileSystem::IsLink(const fs::path& path)
{
    std::error_code error;
    return fs::is_symlink(path, error);
}

std::vector<fs::path> DiskFileSystem::ListFiles(const fs::path& folder)
{
    return List(folder, [](const fs::directory_entry& entry) {
        std::error_code error;
        return entry.is_regular_file(error);
    });
}

std::vector<fs::path> DiskFileSystem::ListDirectories(const fs::path& folder)
{
    return List(folder, [](const fs::directory_entry& entry) {
        std::error_code error;
        // is_directory follows links, so linked folders need the second test to stay out of the
        // list.
        return entry.is_directory(error) && !entry.is_symlink(error);
    });
}

} // namespace brannoch
