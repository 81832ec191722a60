#pragma once

#include "platform/config/Config.h"
#include "platform/files/Paths.h"
#include "support/TempFolder.h"

namespace brannoch::testing {

/// A data folder and a configuration of the test's own, so that what a test saves never reaches the player's save
/// folder. Declare it before the save service it serves.
class OwnDataFolder {
public:
    static constexpr const char* Key = "Test0key0of024characters";

    OwnDataFolder()
    {
        Paths::SetDataFolder(_folder.Path());
        Config config;
        config.Merge(std::string(R"({"cipher_key":")") + Key + "\"}", "test");
        Config::Set(config);
    }
    ~OwnDataFolder() { Paths::SetDataFolder({}); }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TempFolder _folder;
};

} // namespace brannoch::testing
