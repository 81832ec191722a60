#pragma once

#include <string>
#include <utility>
#include <vector>

namespace brannoch {

/// The one-time conversions that the stored records of a slot still need after the program was updated. Each slot
/// load registers the known conversions and computes which of them lie between the version that last wrote the slot
/// and the running one; the component that owns a conversion applies it in its load step and marks it done.
class MigrationSystem {
public:
    /// Registers the pair unless it is registered already.
    void RegisterMigration(const std::string& version, const std::string& key);
    /// Fills the pending keys for a slot last written by `lastSaveVersion` ("1.0.4" when blank), in version order.
    /// Throws std::invalid_argument for a version that is not two or three whole numbers.
    void PerformMigrations(const std::string& lastSaveVersion, const std::string& runningVersion);
    bool IsPending(const std::string& key) const;
    /// Marks the conversion done; true when it was pending.
    bool Complete(const std::string& key);
    const std::vector<std::string>& Pending() const { return _pending; }
    const std::vector<std::pair<std::string, std::string>>& Registered() const { return _migrationActions; }

    /// The version as one number: major × 100000 + minor × 1000 + patch; parts after the third are ignored.
    static long long SaveVersionToInt(const std::string& version);

private:
    std::vector<std::pair<std::string, std::string>> _migrationActions;
    std::vector<std::string> _pending;
};

} // namespace brannoch
