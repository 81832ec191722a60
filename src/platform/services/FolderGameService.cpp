/*
 * Answers the game service's requests from plain files in one folder. Each request checks the
 * sign-in flag first, then does its file work and calls its callback before it returns, so a
 * caller's callback runs inside the caller's own call. Achievements and scores share one pattern:
 * read the whole JSON record, change one entry, write the whole record back. Exceptions caught
 * around the file work become a logged warning and a failure answer. The functions that show the
 * two screens are shared by all instances.
 */
#include "platform/services/FolderGameService.h"

#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace brannoch {

namespace {
FolderGameService::Shower& AchievementsScreen()
{
    // Built on the first call and shared by every instance, so SetScreens can run before a service
    // exists. It starts empty, and the callers test it before they call it.
    static FolderGameService::Shower shower;
    return shower;
}
FolderGameService::Shower& LeaderboardsScreen()
{
    static FolderGameService::Shower shower;
    return shower;
}

/// The folder's record of that name as a JSON object; empty when it is missing or damaged, which is logged.
nlohmann::json ReadRecord(const std::filesystem::path& path)
{
    FileSystem& files = FileSystem::Current();
    try {
        // A missing file is the normal first run and gives an empty record without a warning.
        if (!files.Exists(path))
            return nlohmann::json::object();
        nlohmann::json record = nlohmann::json::parse(files.ReadFile(path));
        // Valid JSON of another kind, such as an array or a bare number, falls through to the last
        // warning and counts as empty, because the callers look entries up by key.
        if (record.is_object())
            return record;
    } catch (const std::exception& error) {
        Log::Warning("The game service's " + path.filename().string() + " cannot be read: " + error.what());
        return nlohmann::json::object();
    }
    Log::Warning("The game service's " + path.filename().string() + " is not a record");
    return nlohmann::json::object();
}

bool WriteRecord(const std::filesystem::path& path, const nlohmann::json& record)
{
    try {
        // The dump stays inside the try as well: it throws on a string that is not valid UTF-8,
        // and the caller then gets false.
        FileSystem::Current().ReplaceFile(path, record.dump(2));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The game service's " + path.filename().string() + " cannot be written: " + error.what());
        return false;
    }
}

void Answer(const std::function<void(bool)>& done, bool success)
{
    // Calling an empty std::function would throw, so a caller that wants no answer may pass none.
    if (done)
        done(success);
}
} // namespace

FolderGameService::FolderGameService(std::filesystem::path folder)
    : _folder(std::move(folder))
{ }

bool FolderGameService::FolderThere() const
{
    try {
        return !_folder.empty() && FileSystem::Current().IsDirectory(_folder);
    } catch (const std::exception&) {
        return false;
    }
}

void FolderGameService::SignIn(bool interactive, std::function<void(bool)> done)
{
    Authenticate(interactive, [done = std::move(done)](ServiceStatus status) { Answer(done, status.Succeeded()); });
}

void FolderGameService::Authenticate(bool, std::function<void(ServiceStatus)> done)
{
    // A sign-in sticks: once the flag is true the folder is not looked at again here. A folder
    // that goes away later shows up in OpenSavedGame as FOLDER_NOT_FOUND.
    _signedIn = _signedIn || FolderThere();
    if (done)
        done(_signedIn ? ServiceStatus::Success() : ServiceStatus::Failure("FOLDER_NOT_FOUND"));
}

std::filesystem::path FolderGameService::SavedGamePath(const std::string& name) const
{
    const std::filesystem::path file(name);
    // Keeps the result directly inside the folder. "SaveData.zip" passes; "../x" has a parent path
    // and is refused. "." and ".." have no parent and equal their own file name, so they need
    // tests of their own. An empty path tells the callers that the name is invalid.
    if (name.empty() || file.has_parent_path() || file != file.filename() || name == "." || name == "..")
        return {};
    return _folder / file;
}

void FolderGameService::OpenSavedGame(const std::string& name, std::function<void(ServiceStatus)> done)
{
    // Only checks and creates nothing, so a name without a file opens well. The order decides
    // which failure is told: a missing sign-in comes before a bad name, and that before a missing
    // folder.
    ServiceStatus status = ServiceStatus::Success();
    if (!_signedIn)
        status = ServiceStatus::Failure("SIGN_IN_REQUIRED");
    else if (SavedGamePath(name).empty())
        status = ServiceStatus::Failure("INVALID_NAME");
    else if (!FolderThere())
        status = ServiceStatus::Failure("FOLDER_NOT_FOUND");
    if (done)
        done(status);
}

void FolderGameService::ReadSavedGame(const std::string& name, std::function<void(ServiceStatus, std::string)> done)
{
    const std::filesystem::path path = SavedGamePath(name);
    ServiceStatus status = ServiceStatus::Success();
    std::string bytes;
    if (!_signedIn || path.empty()) {
        // One of the two conditions failed; if the player is signed in, it was the name.
        status = ServiceStatus::Failure(_signedIn ? "INVALID_NAME" : "SIGN_IN_REQUIRED");
    } else {
        try {
            FileSystem& files = FileSystem::Current();
            // Tells a game never saved, NO_SAVED_GAME, from one whose bytes could not be read,
            // READ_FAILED.
            if (files.Exists(path))
                bytes = files.ReadFile(path);
            else
                status = ServiceStatus::Failure("NO_SAVED_GAME");
        } catch (const std::exception& error) {
            Log::Warning(std::string("The game service's saved game cannot be read: ") + error.what());
            status = ServiceStatus::Failure("READ_FAILED");
        }
    }
    if (done)
        done(status, std::move(bytes));
}

void FolderGameService::CommitSavedGame(
    const std::string& name, std::string bytes, std::function<void(ServiceStatus)> done)
{
    const std::filesystem::path path = SavedGamePath(name);
    ServiceStatus status = ServiceStatus::Success();
    if (!_signedIn || path.empty()) {
        status = ServiceStatus::Failure(_signedIn ? "INVALID_NAME" : "SIGN_IN_REQUIRED");
    } else {
        try {
            FileSystem::Current().ReplaceFile(path, bytes);
        } catch (const std::exception& error) {
            Log::Warning(std::string("The game service's saved game cannot be written: ") + error.what());
            status = ServiceStatus::Failure("WRITE_FAILED");
        }
    }
    if (done)
        done(status);
}

void FolderGameService::ReportProgress(const std::string& id, double percent, std::function<void(bool)> done)
{
    // Written as a negation so that NaN is refused too: every comparison with NaN is false, while
    // percent < 0 would let it through.
    if (!_signedIn || id.empty() || !(percent >= 0)) {
        Answer(done, false);
        return;
    }
    const std::filesystem::path path = _folder / AchievementsFile;
    nlohmann::json record = ReadRecord(path);
    // An entry that is not a number counts as 0, since get<double> would throw on it.
    const double kept = record.contains(id) && record[id].is_number() ? record[id].get<double>() : 0.0;
    // Progress never falls and stops at 100: with 40 kept, a report of 25 leaves 40 and a report
    // of 130 stores 100.
    record[id] = std::min(100.0, std::max(kept, percent));
    Answer(done, WriteRecord(path, record));
}

void FolderGameService::PostScore(const std::string& id, std::int64_t score, std::function<void(bool)> done)
{
    if (!_signedIn || id.empty()) {
        Answer(done, false);
        return;
    }
    const std::filesystem::path path = _folder / LeaderboardsFile;
    nlohmann::json record = ReadRecord(path);
    // A score that does not beat the kept one is still a success, but writes nothing: with 500
    // kept, posting 500 or 300 answers true at once. An entry that is not an integer is replaced
    // by the new score.
    if (record.contains(id) && record[id].is_number_integer() && record[id].get<std::int64_t>() >= score) {
        Answer(done, true);
        return;
    }
    record[id] = score;
    Answer(done, WriteRecord(path, record));
}

std::map<std::string, double> FolderGameService::Achievements() const
{
    std::map<std::string, double> progress;
    const nlohmann::json record = ReadRecord(_folder / AchievementsFile);
    for (auto it = record.begin(); it != record.end(); ++it) {
        // Skips entries of other types, on which get would throw and lose the whole list.
        if (it->is_number())
            progress[it.key()] = it->get<double>();
    }
    return progress;
}

std::map<std::string, std::int64_t> FolderGameService::Leaderboards() const
{
    std::map<std::string, std::int64_t> scores;
    const nlohmann::json record = ReadRecord(_folder / LeaderboardsFile);
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (it->is_number_integer())
            scores[it.key()] = it->get<std::int64_t>();
    }
    return scores;
}

void FolderGameService::ShowAchievements()
{
    if (_signedIn && AchievementsScreen())
        AchievementsScreen()();
}

void FolderGameService::ShowLeaderboards()
{
    if (_signedIn && LeaderboardsScreen())
        LeaderboardsScreen()();
}

void FolderGameService::SetScreens(Shower achievements, Shower leaderboards)
{
    // Replaces both screens for every instance; passing an empty function takes that screen away.
    AchievementsScreen() = std::move(achievements);
    LeaderboardsScreen() = std::move(leaderboards);
}

} // namespace brannoch
