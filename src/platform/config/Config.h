#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace brannoch {

/// A configuration file that cannot be used. Its message says which file and what is wrong, and never quotes a secret.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's configuration: "config.json" shipped with the game, with each member overridable by
/// "brannoch/config.json" under the XDG configuration folder.
class Config {
public:
    /// Reads both files. Throws ConfigError for a malformed file or a bad value; nothing else is touched then.
    static void Load();
    static const Config& Get();
    /// Tests install a configuration of their own.
    static void Set(Config config);

    /// The text whose 24 UTF-8 bytes key the cipher of the save files. It must stay the same for every installation,
    /// so that exported saves open everywhere. Never logged or shown.
    const std::string& CipherKey() const { return _cipherKey; }
    /// The address configured for a link of the game (the support mail, the community pages); the key itself when
    /// none is configured.
    std::string Link(const std::string& key) const;
    /// A text of the game's "values" (the phrases of its hidden switches); empty when none is configured.
    std::string Value(const std::string& key) const;
    /// A setting of an outside service under "services" (the mail server and account, the addresses of the
    /// community documents and the remote values, the game service's folder); empty when none is configured, and
    /// then the game runs that service offline. Never logged.
    std::string Service(const std::string& key) const;

    /// Parses one configuration text over this one; `source` names it in errors.
    void Merge(const std::string& json, const std::string& source);
    void Validate() const;

private:
    std::string _cipherKey;
    std::map<std::string, std::string> _links;
    std::map<std::string, std::string> _values;
    std::map<std::string, std::string> _services;
};

} // namespace brannoch
