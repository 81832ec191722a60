// Figures of the rules with no window, on a scripted career of 40 years: the game days a second in year 20 and in
// year 40, and the save and load of the slot at the end. With a folder as its argument the data folder is kept
// there, so that the window's figures can open the same slot; that slot ends early in a game's production work.
// With --load and such a folder it only loads the slot that the folder's settings name, a few times over, and
// prints its load_ms: a quick measure of the load alone, also to profile.
#include "core/company/CompanyDataController.h"
#include "core/company/GameProject.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneSaving.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "core/utility/MainThreadDispatcher.h"
#include "market/sales/SalesController.h"
#include "platform/config/Config.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "player/ScriptedPlayer.h"
#include "studio/employees/EmployeesController.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iterator>
#include <random>
#include <sigc++/connection.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using namespace brannoch;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The game scene is the world itself here: a load asked of the scene changer never builds a window's scene.
class NoSceneLoader final : public SceneLoader {
public:
    bool BeginLoad(const std::string&) override { return true; }
    float Progress() const override { return 0; }
    bool Finished() const override { return false; }
};

class DirectSaving final : public SceneSaving {
public:
    void Save() override { SavesController::Save(); }
    void LockSave(bool saveFirst) override { SavesController::LockSave(saveFirst); }
    void UnlockSave(bool save) override { SavesController::UnlockSave(save); }
};

/// The disk, with the time its writes spend waiting for the device kept apart: it replaces a file in the disk's
/// own steps (a file aside, flushed, renamed over the old one, the folder flushed).
class FlushTimingDisk final : public FileSystem {
public:
    double flushMs = 0;
    /// The whole of the replaced files' writes, their flushes included.
    double writeMs = 0;
    int writes = 0;

    std::string ReadFile(const fs::path& path) override
    {
        return Timed([&] { return _disk.ReadFile(path); });
    }
    void ReplaceFile(const fs::path& path, std::string_view content) override
    {
        ++writes;
        const auto start = Clock::now();
        const fs::path temporary = path.string() + ".bench-new";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            throw IoError("Cannot create " + temporary.string());
        for (std::size_t written = 0; written < content.size();) {
            const ssize_t step = ::write(fd, content.data() + written, content.size() - written);
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0) {
                ::close(fd);
                throw IoError("Cannot write " + temporary.string());
            }
            written += static_cast<std::size_t>(step);
        }
        Flush(fd);
        ::close(fd);
        if (::rename(temporary.c_str(), path.c_str()) != 0)
            throw IoError("Cannot replace " + path.string());
        if (const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            Flush(dir);
            ::close(dir);
        }
        writeMs += MillisecondsSince(start);
    }
    void RemoveFile(const fs::path& path) override
    {
        Timed([&] { _disk.RemoveFile(path); });
    }
    void MoveFile(const fs::path& from, const fs::path& to) override
    {
        Timed([&] { _disk.MoveFile(from, to); });
    }
    void CopyFile(const fs::path& from, const fs::path& to) override
    {
        Timed([&] { _disk.CopyFile(from, to); });
    }
    void CreateDirectories(const fs::path& path) override
    {
        Timed([&] { _disk.CreateDirectories(path); });
    }
    void RemoveDirectory(const fs::path& path) override
    {
        Timed([&] { _disk.RemoveDirectory(path); });
    }
    bool Exists(const fs::path& path) override
    {
        return Timed([&] { return _disk.Exists(path); });
    }
    bool IsDirectory(const fs::path& path) override
    {
        return Timed([&] { return _disk.IsDirectory(path); });
    }
    bool IsLink(const fs::path& path) override
    {
        return Timed([&] { return _disk.IsLink(path); });
    }
    std::vector<fs::path> ListFiles(const fs::path& folder) override
    {
        return Timed([&] { return _disk.ListFiles(folder); });
    }
    std::vector<fs::path> ListDirectories(const fs::path& folder) override
    {
        return Timed([&] { return _disk.ListDirectories(folder); });
    }

    /// The disk's steps other than replacing a file: reading and looking (the backups list the slot and their own
    /// folders), copies, deletions and moves.
    double otherMs = 0;

private:
    template <typename Step> auto Timed(Step step) -> decltype(step())
    {
        const auto start = Clock::now();
        struct Tally {
            double& total;
            Clock::time_point start;
            ~Tally() { total += MillisecondsSince(start); }
        } tally { otherMs, start };
        return step();
    }
    void Flush(int fd)
    {
        const auto start = Clock::now();
        ::fsync(fd);
        flushMs += MillisecondsSince(start);
    }

    DiskFileSystem _disk;
};

/// Writes the slot's files deciphered into `folder`, so that two careers can be compared file by file.
void WriteSlotText(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(SavesController::GetSaveDirectory())) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = entry.path().filename().string();
        std::string text;
        try {
            text = SavesController::ReadFile(name);
        } catch (const std::exception&) {
            std::ifstream in(entry.path(), std::ios::binary); // a file the slot keeps plain
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::ofstream(folder / name, std::ios::binary) << text;
    }
}

/// The time that saving takes, for the day figures to leave out: each save from its start to its end, and the
/// disk's writes and other steps outside a save (the settings written while the slot is locked, the backups'
/// listings and copies).
class TimeAside {
public:
    explicit TimeAside(FlushTimingDisk& disk)
        : _disk(disk)
    {
        _links.push_back(SavesController::OnSaveStartedEvent().connect([this] {
            _saveStart = Clock::now();
            _diskAtSaveStart = DiskMs();
        }));
        _links.push_back(SavesController::OnSaveFinishedEvent().connect([this] {
            _savesMs += MillisecondsSince(_saveStart);
            _diskInSavesMs += DiskMs() - _diskAtSaveStart;
        }));
    }
    ~TimeAside()
    {
        for (auto& link : _links)
            link.disconnect();
    }
    TimeAside(const TimeAside&) = delete;
    TimeAside& operator=(const TimeAside&) = delete;

    double RunningTotalMs() const { return _savesMs + DiskMs() - _diskInSavesMs; }

private:
    double DiskMs() const { return _disk.writeMs + _disk.otherMs; }

    FlushTimingDisk& _disk;
    std::vector<sigc::connection> _links;
    Clock::time_point _saveStart;
    double _diskAtSaveStart = 0;
    double _savesMs = 0;
    double _diskInSavesMs = 0;
};

/// The mean wall time of a game day over the next year of the career: the clock's tick and the interface's delayed
/// steps of each day, without the time saving takes and without the player's own reading and answering of the
/// screens between the days (both reported apart).
double DayMs(ScriptedPlayer& player)
{
    FlushTimingDisk disk;
    FileSystem::Install(&disk);
    TimeAside aside(disk);
    player.SetTimeAside([&aside] { return aside.RunningTotalMs(); });
    const int before = TimeController::TotalDays();
    const double gameBefore = player.GameMilliseconds();
    const auto start = Clock::now();
    player.PlayYears(1);
    const double wall = MillisecondsSince(start);
    const double game = player.GameMilliseconds() - gameBefore;
    player.SetTimeAside({});
    FileSystem::Install(nullptr);
    std::fprintf(stderr,
        "A year of days took %.0f ms of the game's own work, %.0f ms of saving and %.0f ms of the player's answers "
        "(%d writes)\n",
        game, aside.RunningTotalMs(), wall - game - aside.RunningTotalMs(), disk.writes);
    const int days = TimeController::TotalDays() - before;
    return days > 0 ? game / days : 0;
}

/// The stage of a game's development in which the studio builds the chosen features: it follows the production
/// screen and runs for weeks before the post-production screen.
constexpr int ProductionWorkStage = 2;
/// The game days that the window's figures watch at fast speed, with some to spare.
constexpr int WatchedDays = 45;

bool InProductionWork()
{
    const GameProject* project = CompanyDataController::GetCurrentProject();
    return project != nullptr && project->stage == ProductionWorkStage;
}

/// True when the owned companies' income of the next quarter's first day and the awards ceremony of early January
/// are more than `WatchedDays` off. (A random event may still strike: the window's figures answer it.)
bool QuietDaysAhead()
{
    const int month = TimeController::Month();
    const int quarterMonth = (month - 1) / 3 * 3 + 4;
    const int quarterDays = TimeController::GetDateDays(quarterMonth > 12
                                    ? fmt::format("01.01.{}", TimeController::Year() + 1)
                                    : fmt::format("01.{:02}.{}", quarterMonth, TimeController::Year()))
        - TimeController::GetDateDays();
    const bool beforeAwards = month == 1 && TimeController::Day() <= 9;
    return quarterDays > WatchedDays && !beforeAwards;
}

/// Plays on until a game begins its production work (weeks before the post-production screen) with quiet days
/// ahead, so that the window's figures watch the studio at work with no screen that holds the clock; gives up after
/// five years.
void PlayIntoProductionWork(ScriptedPlayer& player)
{
    constexpr int limit = 5 * 365;
    bool began = false;
    int days = 0;
    for (bool before = InProductionWork(); days < limit && !player.GetCareer().bankrupt && !began; ++days) {
        player.PlayDay();
        const bool now = InProductionWork();
        began = now && !before && QuietDaysAhead();
        before = now;
    }
    if (began)
        std::fprintf(stderr, "The slot ends %d days on, on %s, as %s begins its production work\n", days,
            TimeController::GetDateString().c_str(), CompanyDataController::GetCurrentProject()->game.title.c_str());
    else
        std::fprintf(stderr, "No game began its production work with quiet days ahead in %d days\n", days);
}
/// Loads the slot that the data folder's settings name `times` times and prints the median load (the files
/// read from the disk and the game scene's components built), with the parts of each on the error output.
int LoadOnly(const std::filesystem::path& data, int times)
{
    Paths::SetDataFolder(data);
    Config::Load();
    MainThreadDispatcher dispatcher;
    SavesController saves;
    saves.LoadSettings();
    NoSceneLoader loader;
    DirectSaving saving;
    ScenesController scenes(loader, &saving);
    const int slot = SavesController::GetSaveId();
    std::vector<double> loads;
    for (int time = 0; time < times; ++time) {
        ScriptedPlayer player(1995);
        const auto loadStart = Clock::now();
        bool loaded = saves.LoadSave(slot);
        const double readMs = MillisecondsSince(loadStart);
        loaded = loaded && player.ContinueCompany();
        const double loadMs = MillisecondsSince(loadStart);
        if (!loaded) {
            std::fprintf(stderr, "The slot %d did not load\n", slot);
            return 1;
        }
        std::fprintf(
            stderr, "The slot's files took %.1f ms to read, its scene %.1f ms to build\n", readMs, loadMs - readMs);
        loads.push_back(loadMs);
        player.Leave();
    }
    std::sort(loads.begin(), loads.end());
    std::printf("load_ms %.1f ms\n", loads[loads.size() / 2]);
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && std::string(argv[1]) == "--load") {
        try {
            return LoadOnly(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 5);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    // A data folder of its own: the figures neither read nor change the player's saves.
    const bool keep = argc > 1;
    std::random_device entropy;
    const std::filesystem::path data = keep
        ? std::filesystem::path(argv[1])
        : std::filesystem::temp_directory_path() / ("brannoch-career-" + std::to_string(entropy()));
    std::filesystem::create_directories(data);
    Paths::SetDataFolder(data);
    int result = 1;
    try {
        Config::Load();
        MainThreadDispatcher dispatcher; // the monthly backup hands its end back to this thread
        SavesController saves;
        saves.LoadSettings();
        NoSceneLoader loader;
        DirectSaving saving;
        ScenesController scenes(loader, &saving);
        ScriptedPlayer player(1995);
        if (player.FoundCompany("Bench Studio")) {
            player.PlayYears(19);
            const double year20 = DayMs(player);
            player.PlayYears(19);
            const double year40 = DayMs(player);
            if (player.GetCareer().bankrupt)
                std::fprintf(stderr, "The studio went bankrupt in %d\n", TimeController::Year());

            FlushTimingDisk disk;
            FileSystem::Install(&disk);
            const auto saveStart = Clock::now();
            SavesController::Save();
            const double saveMs = MillisecondsSince(saveStart);
            FileSystem::Install(nullptr);

            const int slot = SavesController::GetSaveId();
            player.Leave();
            const auto loadStart = Clock::now();
            bool loaded = saves.LoadSave(slot);
            const double readMs = MillisecondsSince(loadStart);
            loaded = loaded && player.Reenter();
            const double loadMs = MillisecondsSince(loadStart);
            std::fprintf(
                stderr, "The slot's files took %.1f ms to read, its scene %.1f ms to build\n", readMs, loadMs - readMs);
            if (!loaded)
                throw std::runtime_error("The 40-year slot did not load");

            std::fflush(stdout);
            std::printf("days_per_second %.0f days/s\n", year20 > 0 ? 1000.0 / year20 : 0.0);
            std::printf("day_cost_growth %.2f x\n", year20 > 0 ? year40 / year20 : 0.0);
            std::printf("save_ms %.1f ms\n", saveMs - disk.flushMs);
            std::printf("save_flush_ms %.1f ms\n", disk.flushMs);
            std::printf("load_ms %.1f ms\n", loadMs);
            std::printf("career_games_released %d games\n", player.GetCareer().gamesReleased);
            std::printf("career_staff %d people\n", EmployeesController::GetEmployeesNumber());
            std::printf("career_games_on_sale %zu games\n", SalesController::Instance().GetGamesOnSaleIDs().size());
            std::printf("career_balance %lld money\n", static_cast<long long>(FinancesController::Balance()));
            PlayIntoProductionWork(player);
            player.Leave();
            SavesController::Save(); // the settings name the slot, which the window's figures open
            if (const char* folder = std::getenv("BRANNOCH_BENCH_SLOT_TEXT"))
                WriteSlotText(folder);
            result = 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    Paths::SetDataFolder({});
    if (!keep) {
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    return result;
}
