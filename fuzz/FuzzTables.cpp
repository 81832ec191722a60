// The game data tables can be edited by the player (the data editor and custom data files): any text in place of one
// table is read, or refused with an error the loading screen shows, and the catalogue holds only what it can use.
// The first byte of the input picks the table; the other tables are the game's own.
#include "MemoryFileSystem.h"
#include "core/balance/BalanceValuesController.h"
#include "core/data/DataContext.h"
#include "core/data/DataLoader.h"
#include "core/data/DataManager.h"
#include "platform/log/Log.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

using namespace brannoch;

namespace {
constexpr std::array<const char*, 7> Tables = { "themes", "platforms", "game_features", "feature_compatibility",
    "key_features", "special_researches", "balance_values" };

class NoScene final : public DataContext {
public:
    bool InGameScene() const override { return false; }
    bool SlotUsesCustomData() const override { return false; }
    std::optional<std::filesystem::path> SlotFolder() const override { return std::nullopt; }
};

NoScene context;
fuzz::MemoryFileSystem* builtIn = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::SetSink([](Log::Level, std::string_view) {});
    DataContext::Connect(&context);
    builtIn = new fuzz::MemoryFileSystem;
    for (const char* key : Tables) {
        std::ifstream file(DataLoader::BuiltInPath(key), std::ios::binary);
        // The other tables shortened to their first records, so that a run reads the one table under test often.
        nlohmann::json table = nlohmann::json::parse(file);
        for (auto& [member, value] : table.items())
            if (value.is_array() && value.size() > 20)
                value.erase(value.begin() + 20, value.end());
        builtIn->Put(DataLoader::BuiltInPath(key), table.dump());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string key = Tables[data[0] % Tables.size()];
    fuzz::MemoryFileSystem files = *builtIn;
    files.Put(DataLoader::BuiltInPath(key), std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    FileSystem::Install(&files);
    try {
        DataManager catalogue({});
        catalogue.LoadData();
        // What the screens ask of a loaded catalogue.
        for (const GamingPlatform& platform : DataManager::GetPlatforms())
            DataManager::GetPlatform(platform.key);
        for (const std::string& theme : DataManager::GetThemeKeys())
            DataManager::CheckThemeCombo(theme, theme);
        DataManager::GetPrototypingFeatures();
    } catch (const std::exception&) { }
    try {
        BalanceValuesController::LoadBalanceValues();
    } catch (const std::exception&) { }
    FileSystem::Install(nullptr);
    return 0;
}
