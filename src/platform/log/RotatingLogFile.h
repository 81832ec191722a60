#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>

namespace brannoch {

/// A log file of bounded size: lines are appended until the file would pass its limit, then it becomes the one old
/// file (".1", replacing the previous one) and a new file begins. So at most twice the limit is ever kept. Safe from
/// any thread; a line that cannot be written is dropped, the game goes on.
class RotatingLogFile {
public:
    static constexpr std::uintmax_t DefaultLimit = 256 * 1024;

    explicit RotatingLogFile(std::filesystem::path path, std::uintmax_t limit = DefaultLimit);

    /// Appends one line, stamped with the wall-clock time in UTC; line breaks inside it are written as spaces.
    void Write(std::string_view line);

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path OldPath() const;

private:
    std::filesystem::path _path;
    std::uintmax_t _limit;
    std::mutex _mutex;
};

} // namespace brannoch
