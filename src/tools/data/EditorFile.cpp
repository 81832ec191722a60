/*
 * Reads and writes a custom file by its key, running the transfer through RetryIO and turning an
 * IoError from the file steps into a log line and an empty or false result.
 */
#include "tools/data/EditorFile.h"

#include "core/data/DataLoader.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"

namespace brannoch {

std::optional<std::string> EditorFile::Read(const std::string& key)
{
    const auto path = DataLoader::CustomPath(key);
    try {
        FileSystem& files = FileSystem::Current();
        if (!files.Exists(path)) {
            Log::Error("The custom data file \"" + key + "\" is missing");
            return std::nullopt;
        }
        // A file that exists but is empty gives an empty string, not an empty optional;
        // CompatibilityMatrix::Load relies on that difference.
        return FileUtility::RetryIO([&] { return files.ReadFile(path); });
    } catch (const IoError& error) {
        Log::Error("The custom data file \"" + key + "\" cannot be read: " + error.what());
        return std::nullopt;
    }
}

bool EditorFile::Write(const std::string& key, std::string_view text)
{
    const auto path = DataLoader::CustomPath(key);
    try {
        FileSystem& files = FileSystem::Current();
        // Creating the folder belongs to the same attempt, since the file cannot be placed without
        // it.
        FileUtility::RetryIO([&] {
            files.CreateDirectories(path.parent_path());
            files.ReplaceFile(path, text);
        });
        return true;
    } catch (const IoError& error) {
        Log::Error("The custom data file \"" + key + "\" cannot be written: " + error.what());
        return false;
    }
}

} // namespace brannoch
