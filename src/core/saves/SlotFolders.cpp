/*
 * Builds, checks and renumbers the folders under the save folder. Names read from stored files
 * pass through IsSingleName before BackupFolder joins them to a path. Folders to be removed are
 * first moved to a free name from NewTrash, which frees their old name at once; the slower
 * deletion can follow later. Slot numbers start at 0 and are meant to run without gaps, which
 * RemoveSlot keeps up by moving the later ones down.
 */
#include "core/saves/SlotFolders.h"

#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

#include <charconv>
#include <fmt/format.h>

namespace brannoch {

namespace {
namespace fs = std::filesystem;

bool AllDigits(std::string_view text)
{
    // Empty text fails, so "SaveBackup", with no number between its two words, is not taken for a
    // slot's backup.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsSingleName(std::string_view name)
{
    // The ".." is refused anywhere in the name, even inside a longer word, and a zero character
    // because system calls would end the path there.
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos
        && name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// "Save12Backup2" splits into "12" and "Backup2" and passes; "Save12Backup4" fails because its
// suffix is not in the list.
bool IsOlderBackupName(std::string_view name)
{
    constexpr std::string_view save = "Save";
    if (name.substr(0, save.size()) != save)
        return false;
    name.remove_prefix(save.size());
    const std::size_t backup = name.find("Backup");
    if (backup == std::string_view::npos || !AllDigits(name.substr(0, backup)))
        return false;
    const std::string_view suffix = name.substr(backup);
    for (const std::string& allowed : SlotFolders::OlderBackupSuffixes()) {
        if (suffix == allowed)
            return true;
    }
    return false;
}

// Gives -1 for empty text, trailing characters or a number too large for an int. A minus sign is
// parsed, so callers test for any value below 0.
int ParseNumber(std::string_view text)
{
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return -1;
    return number;
}
} // namespace

const std::vector<std::string>& SlotFolders::OlderBackupSuffixes()
{
    static const std::vector<std::string> suffixes { "Backup", "Backup2", "Backup3" };
    return suffixes;
}

fs::path SlotFolders::Slot(int saveId)
{
    return FileUtility::SaveFolder() / ("Save" + std::to_string(saveId));
}

fs::path SlotFolders::OlderBackup(int saveId, const std::string& suffix)
{
    return FileUtility::SaveFolder() / ("Save" + std::to_string(saveId) + suffix);
}

bool SlotFolders::IsFileKey(const std::string& key)
{
    return IsSingleName(key);
}

std::optional<fs::path> SlotFolders::BackupFolder(const std::string& storedPath)
{
    std::string_view name = storedPath;
    // Only one trailing slash is dropped; a second one makes the single-name check fail.
    if (!name.empty() && name.back() == '/')
        name.remove_suffix(1);
    if (!IsSingleName(name))
        return std::nullopt;
    constexpr std::string_view backup = "Backup ";
    if (name.substr(0, backup.size()) != backup && !IsOlderBackupName(name))
        return std::nullopt;
    return FileUtility::SaveFolder() / std::string(name);
}

std::string SlotFolders::NewBackupName(const std::tm& now)
{
    // tm_mon counts from 0 and tm_year from 1900, hence the additions. 5 March 2024 at 9:07 gives
    // "Backup 5.3.2024, 9.7"; a colon could not stand in a Windows file name.
    const std::string base = fmt::format(
        "Backup {}.{}.{}, {}.{}", now.tm_mday, now.tm_mon + 1, now.tm_year + 1900, now.tm_hour, now.tm_min);
    FileSystem& files = FileSystem::Current();
    std::string name = base;
    // Links are asked for separately, so that one whose target is gone still counts as a taken
    // name.
    for (int n = 2; files.Exists(FileUtility::SaveFolder() / name) || files.IsLink(FileUtility::SaveFolder() / name);
         ++n)
        name = fmt::format("{} ({})", base, n);
    return name;
}

std::string SlotFolders::RealTimeText(const std::tm& now)
{
    return fmt::format(
        "{:02}.{:02}.{}, {:02}:{:02}", now.tm_mday, now.tm_mon + 1, now.tm_year + 1900, now.tm_hour, now.tm_min);
}

long long SlotFolders::DateOrder(const std::string& date)
{
    // "05.03.2024" becomes 20240305, so a later date is a larger number. Day and month are not
    // checked against the calendar. A third dot stays in the year part and makes its parse fail.
    const std::size_t first = date.find('.');
    const std::size_t second = first == std::string::npos ? std::string::npos : date.find('.', first + 1);
    if (second == std::string::npos)
        return -1;
    const std::string_view text = date;
    const int day = ParseNumber(text.substr(0, first));
    const int month = ParseNumber(text.substr(first + 1, second - first - 1));
    const int year = ParseNumber(text.substr(second + 1));
    if (day < 0 || month < 0 || year < 0)
        return -1;
    // Widening the year first keeps the product from overflowing an int.
    return static_cast<long long>(year) * 10000 + month * 100 + day;
}

void SlotFolders::DeleteFolder(const fs::path& folder)
{
    FileSystem& files = FileSystem::Current();
    if (files.IsLink(folder)) {
        Log::Warning("Not deleted, it is a link: " + folder.string());
        return;
    }
    // Below the folder the listing never yields a linked folder, and deleting a linked file removes only the link.
    FileUtility::DeleteDirectory(folder);
}

void SlotFolders::DeleteFolderQuietly(const fs::path& folder)
{
    try {
        DeleteFolder(folder);
    } catch (const std::exception& error) {
        Log::Warning("Could not delete " + folder.string() + ": " + error.what());
    }
}

fs::path SlotFolders::TrashFolder()
{
    return FileUtility::SaveFolder() / "Deleting";
}

// The returned name is only free, not reserved: move the folder there before asking for the same
// name again.
fs::path SlotFolders::NewTrash(const std::string& name)
{
    FileSystem& files = FileSystem::Current();
    FileUtility::RetryIO([&] { files.CreateDirectories(TrashFolder()); });
    fs::path trash = TrashFolder() / name;
    for (int n = 2; files.Exists(trash) || files.IsLink(trash); ++n)
        trash = TrashFolder() / (name + " " + std::to_string(n));
    return trash;
}

void SlotFolders::CopySlot(int saveId, int target)
{
    FileSystem& files = FileSystem::Current();
    const auto folder = Slot(target);
    if (files.Exists(folder) || files.IsLink(folder)) {
        // Moving first frees the target's name even if the deletion then fails, which is only
        // logged. The target must differ from the source, or the source itself would go aside
        // here.
        const auto trash = NewTrash(folder.filename().string());
        FileUtility::RetryIO([&] { files.MoveFile(folder, trash); });
        DeleteFolderQuietly(trash);
    }
    try {
        FileUtility::CopyDirectory(Slot(saveId), folder);
    } catch (...) {
        // The quiet form matters here: a failed clean-up must not replace the copy's own error,
        // which is rethrown next.
        DeleteFolderQuietly(folder);
        throw;
    }
}

// With 4 slots and saveId 1, Save1 goes to the trash, Save2 becomes Save1 and Save3 becomes Save2,
// so numbers 0 to 2 remain.
std::vector<fs::path> SlotFolders::RemoveSlot(int saveId, int count)
{
    FileSystem& files = FileSystem::Current();
    const auto present = [&files](const fs::path& folder) { return files.Exists(folder) || files.IsLink(folder); };
    std::vector<fs::path> trash;
    const auto moveAside = [&](const fs::path& folder) {
        if (!present(folder))
            return;
        auto aside = NewTrash(folder.filename().string());
        FileUtility::RetryIO([&] { files.MoveFile(folder, aside); });
        trash.push_back(std::move(aside));
    };
    const auto moveDown = [&](const fs::path& from, const fs::path& to) {
        if (present(from))
            FileUtility::RetryIO([&] { files.MoveFile(from, to); });
    };

    moveAside(Slot(saveId));
    for (const std::string& suffix : OlderBackupSuffixes())
        moveAside(OlderBackup(saveId, suffix));
    const int remaining = count - 1;
    // The order must be ascending: each step moves into the number that the step before it, or the
    // removal above, has just emptied.
    for (int k = saveId; k < remaining; ++k) {
        Log::Info("Moving " + std::to_string(k + 1) + " to " + std::to_string(k));
        moveDown(Slot(k + 1), Slot(k));
        for (const std::string& suffix : OlderBackupSuffixes())
            moveDown(OlderBackup(k + 1, suffix), OlderBackup(k, suffix));
    }
    // This number is normally empty by now, its folder having moved down or gone aside. One that
    // is still there is trashed too, so the next new slot finds its number free.
    if (present(Slot(remaining))) {
        Log::Info("Deleting " + std::to_string(remaining));
        moveAside(Slot(remaining));
    }
    return trash;
}

int SlotFolders::CountSlotFolders()
{
    FileSystem& files = FileSystem::Current();
    int count = 0;
    for (const fs::path& folder : files.ListDirectories(FileUtility::SaveFolder())) {
        const std::string name = folder.filename().string();
        // Digits must fill the rest of the name, which leaves out backups such as "Save2Backup".
        if (name.rfind("Save", 0) != 0 || !AllDigits(std::string_view(name).substr(4)))
            continue;
        const int number = ParseNumber(std::string_view(name).substr(4));
        // The highest number decides, not how many folders there are: Save0 and Save4 give 5. The
        // upper bound keeps a stray folder with a huge number from inflating the count.
        if (number >= 0 && number < 100000 && files.Exists(folder / "save_data.json"))
            count = std::max(count, number + 1);
    }
    return count;
}

} // namespace brannoch
