#pragma once

#include "core/saves/SaveObject.h"

#include <filesystem>
#include <optional>
#include <string>

namespace brannoch {

/// The settings document shared by every slot, and its file. A file that is there but cannot be read is never
/// written over: it is moved aside, and when even that fails the settings are not written for the rest of the run.
class SettingsStore {
public:
    static std::filesystem::path Path();
    /// Reads, deciphers and parses a settings file anywhere (a copy of the saves waiting to be applied); throws
    /// IoError, CipherError or RecordError, also for a blank file.
    static SaveObject ReadFrom(const std::filesystem::path& path);

    /// Reads the settings file, or starts new settings when it is missing, blank or unreadable; new settings count
    /// the slots that are there.
    void Load();
    /// Writes the settings in one atomic step, unless the unreadable file is being kept.
    void Write();
    /// Puts a settings document in memory; the file becomes writable again.
    void Replace(SaveObject values, bool loaded);

    SaveObject& Values() { return _values; }
    const SaveObject& Values() const { return _values; }
    bool Loaded() const { return _loaded; }
    /// Why the file could not be read at its last load; empty when it was read.
    const std::optional<std::string>& ReadError() const { return _readError; }

private:
    void SetAsideUnreadable();

    SaveObject _values;
    bool _loaded = false;
    bool _writable = true;
    std::optional<std::string> _readError;
};

} // namespace brannoch
