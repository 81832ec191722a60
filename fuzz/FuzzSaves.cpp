// A slot's files and the settings come from the disk, an imported archive or the cloud: whatever they hold, reading
// them gives the slot or a clear error, never a crash. The input holds the plain texts of the save document, the
// slot's summary, one record and the settings; they are enciphered as the game writes them. A fifth part is
// deciphered as it stands.
#include "FuzzInput.h"
#include "MemoryFileSystem.h"
#include "core/saves/SaveCipher.h"
#include "core/saves/SettingsStore.h"
#include "core/saves/SlotFolders.h"
#include "core/saves/SlotReader.h"
#include "platform/config/Config.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <string>

using namespace brannoch;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::SetSink([](Log::Level, std::string_view) {});
    Config config;
    config.Merge(R"({"cipher_key":"Fuzz0key0of024characters"})", "fuzz");
    Config::Set(config);
    Paths::SetDataFolder("/fuzz-data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> parts = fuzz::SplitParts(data, size, 5);
    fuzz::MemoryFileSystem files;
    FileSystem::Install(&files);
    const auto slot = SlotFolders::Slot(0);
    files.Put(slot / "save_data.json", SaveCipher::Encrypt(parts[0]));
    files.Put(slot / "save_info.json", SaveCipher::Encrypt(parts[1]));
    files.Put(slot / "company_data.json", SaveCipher::Encrypt(parts[2]));
    files.Put("/fuzz-data/settings.json", SaveCipher::Encrypt(parts[3]));
    try {
        SlotReader::Context context;
        context.runningVersion = "1.2.0";
        context.now.tm_year = 126;
        context.now.tm_mday = 30;
        SlotReader::Read(0, context);
    } catch (const std::exception&) { }
    try {
        SettingsStore::ReadFrom("/fuzz-data/settings.json");
    } catch (const std::exception&) { }
    try {
        SaveCipher::Decrypt(parts[4]);
    } catch (const std::exception&) { }
    FileSystem::Install(nullptr);
    return 0;
}
