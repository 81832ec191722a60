/*
 * Saves a slot in three passes: turn everything into text, write each text encrypted to a ".tmp"
 * file, then move those files over the real names. A failure in the last two passes deletes the
 * ".tmp" files not yet moved and goes on to the caller.
 */
#include "core/saves/SlotWriter.h"

#include "core/saves/RecordJson.h"
#include "core/saves/SaveCipher.h"
#include "core/saves/SlotFileNames.h"
#include "core/saves/SlotFolders.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

void SlotWriter::Write(int saveId, const StringDictionary& files, const SaveObject& save, const SaveInfo* summary)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, json] : files) {
        if (SlotFolders::IsFileKey(key))
            texts.emplace_back(key + ".json", json);
        else
            Log::Warning("A file key that names no file in the slot is not written: " + key);
    }
    // All text is built before the folder is touched, so a record that cannot be turned into JSON
    // leaves the slot as it was.
    texts.emplace_back(SlotFileNames::SaveData, RecordJson::ToText(save));
    if (summary)
        texts.emplace_back(SlotFileNames::SaveInfo, RecordJson::ToText(*summary));

    FileSystem& fileSystem = FileSystem::Current();
    const auto folder = SlotFolders::Slot(saveId);
    FileUtility::RetryIO([&] { fileSystem.CreateDirectories(folder); });
    std::vector<std::filesystem::path> staged;
    std::size_t placed = 0;
    try {
        for (const auto& [name, text] : texts) {
            auto aside = folder / (name + ".tmp");
            const std::string& plain = text;
            FileUtility::RetryIO([&] { fileSystem.ReplaceFile(aside, SaveCipher::Encrypt(plain)); });
            staged.push_back(std::move(aside));
        }
        // Both lists share one order, so an index means the same file in each. If moving index 2
        // fails, placed stays 2 and the cleanup below starts with that file.
        for (; placed < staged.size(); ++placed)
            FileUtility::RetryIO([&] { fileSystem.MoveFile(staged[placed], folder / texts[placed].first); });
    } catch (...) {
        for (std::size_t i = placed; i < staged.size(); ++i) {
            try {
                fileSystem.RemoveFile(staged[i]);
            } catch (const std::exception&) {
                // Left for the next save to write over; loading never reads it.
            }
        }
        throw;
    }
}

} // namespace brannoch
