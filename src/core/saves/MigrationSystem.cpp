/*
 * Works out which registered conversions a slot still needs and keeps their keys until they are
 * completed. Registrations come first; PerformMigrations then turns them into an ordered pending
 * list by comparing versions as single numbers, and a key leaves the list through Complete.
 */
#include "core/saves/MigrationSystem.h"

#include "core/saves/BlankText.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace brannoch {

void MigrationSystem::RegisterMigration(const std::string& version, const std::string& key)
{
    const std::pair<std::string, std::string> pair { version, key };
    if (std::find(_migrationActions.begin(), _migrationActions.end(), pair) == _migrationActions.end())
        _migrationActions.push_back(pair);
}

void MigrationSystem::PerformMigrations(const std::string& lastSaveVersion, const std::string& runningVersion)
{
    // Cleared before any version is parsed, so a version that throws leaves nothing pending from
    // an earlier slot.
    _pending.clear();
    const long long last
        = SaveVersionToInt(BlankText::IsBlank(lastSaveVersion) ? std::string("1.0.4") : lastSaveVersion);
    const long long current = SaveVersionToInt(runningVersion);
    if (last == current)
        return;
    std::vector<std::pair<long long, std::string>> due;
    for (const auto& [version, key] : _migrationActions) {
        const long long number = SaveVersionToInt(version);
        // Excludes the last version and includes the running one: from 1.2.0 to 1.3.0 a conversion
        // for 1.2 is skipped and one for 1.3 is due. A slot from a newer version gets none.
        if (number > last && number <= current)
            due.emplace_back(number, key);
    }
    // Stable, so conversions of one version keep the order they were registered in.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, key] : due)
        _pending.push_back(key);
    _migrationActions.clear();
}

bool MigrationSystem::IsPending(const std::string& key) const
{
    return std::find(_pending.begin(), _pending.end(), key) != _pending.end();
}

bool MigrationSystem::Complete(const std::string& key)
{
    const auto found = std::find(_pending.begin(), _pending.end(), key);
    if (found == _pending.end())
        return false;
    // Removes one entry: a key due under two versions is listed twice and takes two calls.
    _pending.erase(found);
    return true;
}

long long MigrationSystem::SaveVersionToInt(const std::string& version)
{
    std::vector<long long> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        const std::string_view part
            = std::string_view(version).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        long long number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || number < 0)
            throw std::invalid_argument("The version \"" + version + "\" is not made of whole numbers");
        parts.push_back(number);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() < 2)
        throw std::invalid_argument("The version \"" + version + "\" has fewer than two parts");
    // Parts beyond the range a version can have would overflow the number.
    if (parts[0] > 90'000'000'000'000LL || parts[1] > 99'999'999LL || (parts.size() > 2 && parts[2] > 99'999'999LL))
        throw std::invalid_argument("The version \"" + version + "\" is out of range");
    // 1.12.3 becomes 100000 + 12000 + 3 = 112003, and 1.12 becomes 112000. The bounds above keep
    // the sum within 64 bits.
    return parts[0] * 100000 + parts[1] * 1000 + (parts.size() > 2 ? parts[2] : 0);
}

} // namespace brannoch
