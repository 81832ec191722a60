/*
 * Reads and writes the files of one slot folder as enciphered text. The summary methods add the
 * JSON step on top of Read and Write, so both kinds of file share the same folder, cipher and
 * retries.
 */
#include "core/saves/SlotFiles.h"

#include "core/saves/RecordJson.h"
#include "core/saves/SaveCipher.h"
#include "core/saves/SlotFileNames.h"
#include "core/saves/SlotFolders.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"

namespace brannoch {

std::filesystem::path SlotFiles::Directory(int saveId)
{
    // Joining an empty name is what adds the trailing separator.
    return SlotFolders::Slot(saveId) / "";
}

std::string SlotFiles::Read(const std::string& name, int saveId)
{
    const auto path = Directory(saveId) / name;
    // Only the file read is retried; deciphering runs once, on the text that came back.
    return SaveCipher::Decrypt(FileUtility::RetryIO([&path] { return FileSystem::Current().ReadFile(path); }));
}

void SlotFiles::Write(const std::string& name, const std::string& text, int saveId)
{
    const auto folder = Directory(saveId);
    FileSystem& files = FileSystem::Current();
    FileUtility::RetryIO([&] { files.CreateDirectories(folder); });
    // Each try enciphers afresh, so no two writes share a vector.
    FileUtility::RetryIO([&] { files.ReplaceFile(folder / name, SaveCipher::Encrypt(text)); });
}

SaveInfo SlotFiles::ReadSummary(int saveId)
{
    return RecordJson::FromText<SaveInfo>(Read(SlotFileNames::SaveInfo, saveId));
}

void SlotFiles::WriteSummary(int saveId, const SaveInfo& info)
{
    Write(SlotFileNames::SaveInfo, RecordJson::ToText(info), saveId);
}

} // namespace brannoch
