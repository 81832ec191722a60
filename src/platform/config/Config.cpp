/*
 * Builds the configuration from two JSON files and keeps it in one static object. Load merges the
 * shipped file and then the player's own over it, validates the result and only then installs it,
 * so a failure on the way leaves the earlier configuration in place. Get throws until Load or Set
 * has run.
 */
#include "platform/config/Config.h"

#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace brannoch {

namespace {
std::optional<Config>& Loaded()
{
    static std::optional<Config> config;
    return config;
}

constexpr std::size_t CipherKeyBytes = 24;

/// Takes the texts of one object member over `into`; what is wrong is named, the value never quoted.
void MergeTexts(const nlohmann::json& document, const char* member, const char* what, const std::string& source,
    std::map<std::string, std::string>& into)
{
    const auto it = document.find(member);
    if (it == document.end())
        return;
    if (!it->is_object())
        throw ConfigError(source + ": \"" + member + "\" must be an object of texts.");
    for (const auto& [key, value] : it->items()) {
        if (!value.is_string())
            throw ConfigError(source + ": the " + what + " \"" + key + "\" must be a text.");
        // Overrides go key by key: if the shipped file sets "a" and "b" and the player's file only
        // "b", "a" keeps its shipped text.
        into[key] = value.get<std::string>();
    }
}
} // namespace

void Config::Merge(const std::string& json, const std::string& source)
{
    // With exceptions switched off, malformed text gives a discarded value, which the next test
    // turns into a ConfigError.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw ConfigError(source + " is not a JSON object; fix or remove it and start again.");
    if (const auto it = document.find("cipher_key"); it != document.end()) {
        if (!it->is_string())
            throw ConfigError(source + ": \"cipher_key\" must be a text.");
        _cipherKey = it->get<std::string>();
    }
    MergeTexts(document, "links", "link", source, _links);
    MergeTexts(document, "values", "value", source, _values);
    MergeTexts(document, "services", "service setting", source, _services);
}

std::string Config::Value(const std::string& key) const
{
    const auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

std::string Config::Service(const std::string& key) const
{
    const auto it = _services.find(key);
    return it == _services.end() ? std::string() : it->second;
}

std::string Config::Link(const std::string& key) const
{
    const auto it = _links.find(key);
    return it == _links.end() ? key : it->second;
}

void Config::Validate() const
{
    // Counts bytes and not characters: 23 characters pass if one of them is an "é", which takes
    // two bytes in UTF-8.
    if (_cipherKey.size() != CipherKeyBytes)
        throw ConfigError("\"cipher_key\" must be exactly 24 bytes long; it has " + std::to_string(_cipherKey.size())
            + ". Saves are neither read nor written until it is fixed.");
}

void Config::Load()
{
    Config config;
    FileSystem& files = FileSystem::Current();
    const auto shipped = Paths::Resources() / "config.json";
    try {
        // Only a failed read is reworded below; a ConfigError from Merge already names the file
        // and passes through.
        config.Merge(files.ReadFile(shipped), shipped.string());
    } catch (const IoError&) {
        throw ConfigError("The game's configuration " + shipped.string() + " is missing; reinstall the game.");
    }
    const auto own = Paths::ConfigFolder() / "config.json";
    // The player's file is optional, but one that exists and cannot be read stops the load.
    if (files.Exists(own)) {
        try {
            config.Merge(files.ReadFile(own), own.string());
        } catch (const IoError& error) {
            throw ConfigError(std::string("Cannot read ") + own.string() + ": " + error.what());
        }
    }
    config.Validate();
    Loaded() = std::move(config);
}

// The reference points into the one static object, so a later Load or Set changes what its holders
// read.
const Config& Config::Get()
{
    if (!Loaded())
        throw ConfigError("The configuration was used before it was loaded.");
    return *Loaded();
}

void Config::Set(Config config)
{
    Loaded() = std::move(config);
}

} // namespace brannoch
