/*
 * Builds each entry outside the lock, then checks the size, rotates and appends under it, so that
 * threads cannot rotate or write in between. File errors are not reported to the caller.
 */
#include "platform/log/RotatingLogFile.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string>
#include <system_error>

namespace brannoch {

namespace {
std::string Stamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts {};
    gmtime_r(&now, &parts);
    char text[32] {};
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ ", &parts);
    return text;
}
} // namespace

RotatingLogFile::RotatingLogFile(std::filesystem::path path, std::uintmax_t limit)
    : _path(std::move(path))
    , _limit(limit)
{ }

std::filesystem::path RotatingLogFile::OldPath() const
{
    return _path.string() + ".1";
}

void RotatingLogFile::Write(std::string_view line)
{
    std::string entry = Stamp();
    entry.reserve(entry.size() + line.size() + 1);
    for (const char c : line)
        entry += (c == '\n' || c == '\r') ? ' ' : c;
    entry += '\n';

    const std::lock_guard lock(_mutex);
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    // With a limit of 1000, a file of 980 bytes and an entry of 30 rotate first, since 1010 is too
    // much. Without a file the size query fails and nothing is renamed.
    if (!error && size + entry.size() > _limit)
        std::filesystem::rename(_path, OldPath(), error);
    std::ofstream out(_path, std::ios::app | std::ios::binary);
    // An entry longer than the limit is cut to it.
    if (out)
        out.write(entry.data(), static_cast<std::streamsize>(std::min<std::uintmax_t>(entry.size(), _limit)));
}

} // namespace brannoch
