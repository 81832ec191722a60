// Plays the scripted players' careers, a process for each, and prints what they came to: how their first games
// rated, how long they lasted and when they reached the studio's milestones, on each difficulty, and which
// achievements no career collected. Run by hand, not by the tests:
//
//     brannoch_players [--seeds N] [--jobs 1-4] [--years N] [--short N] [--careful-seeds N] [--minutes N]
//     [--difficulties] [--completionist] [--trace careful|random|worst SEED]
//
// The careful player plays --years (30), the others --short (15) on Default; --difficulties plays the careful and
// the random player --years on each difficulty instead. --minutes bounds each career's wall-clock time (25).
// --completionist makes the careful player aim for every achievement, for long careers.
#include "app/world/GameWorld.h"
#include "chronicle/achievements/Achievements.h"
#include "chronicle/statistics/StatisticsController.h"
#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/SceneSaving.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "core/utility/MainThreadDispatcher.h"
#include "interface/hud/UIController.h"
#include "market/companies/CompaniesController.h"
#include "market/events/RandomEventsController.h"
#include "platform/config/Config.h"
#include "platform/files/Paths.h"
#include "player/ScriptedPlayer.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/OfficesController.h"
#include "studio/research/OwnEngineOnboardingController.h"
#include "studio/research/Researches.h"
#include "studio/upgrades/Upgrades.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {
using namespace brannoch;
using Strategy = ScriptedPlayer::Strategy;
using Difficulty = SaveInfo::Difficulty;

// Answers true to each load but reports no progress and no end, so no scene is really loaded in
// these runs and nothing that waits for `Finished` goes on.
class NoSceneLoader final : public SceneLoader {
public:
    bool BeginLoad(const std::string&) override { return true; }
    float Progress() const override { return 0; }
    bool Finished() const override { return false; }
};

// Passes the save calls straight on to the static SavesController, with no step between.
// ScenesController receives a pointer to it, so it is declared first and destroyed later.
class DirectSaving final : public SceneSaving {
public:
    void Save() override { SavesController::Save(); }
    void LockSave(bool saveFirst) override { SavesController::LockSave(saveFirst); }
    void UnlockSave(bool save) override { SavesController::UnlockSave(save); }
};

// One career to play. `main` fills the first four fields by position in braces, so their order
// matters and a new field belongs after them; the last two keep their defaults until `main` sets
// them.
struct Job {
    Strategy strategy;
    Difficulty difficulty;
    int seed;
    int years;
    /// Wall-clock seconds the career may take.
    int seconds = 1500;
    /// The careful player aims for every achievement (see `ScriptedPlayer::SetCompletionist`).
    bool completionist = false;
};

/// What one career came to, as the child writes it on one line.
struct Outcome {
    Job job {};
    // Set once all the numbers of the line were read. A career that threw, was killed or founded
    // no company leaves it false and stays out of the table.
    bool finished = false;
    float firstRating = 0;
    float medianRating = 0;
    int games = 0;
    // For this and the other days, -1 means that it never happened; day 0 already counts as
    // reached.
    int bankruptDay = -1;
    int engineDay = -1;
    int officeDay = -1;
    int aaaDay = -1;
    int consoleDay = -1;
    float bestConsole = 0;
    int consoles = 0;
    int researchDoneDay = -1;
    int daysPlayed = 0;
    long long balance = 0;
    // The keys of the achievements at full progress. Their number varies, so they end the line,
    // and as they are split at spaces, a key must not contain one.
    std::vector<std::string> achievements;
};

// These names appear in the table and the progress lines. The switch has no `default`, so a
// compiler can warn about a strategy left out; the "?" serves values outside the enum.
const char* Name(Strategy strategy)
{
    switch (strategy) {
    case Strategy::Careful:
        return "careful";
    case Strategy::Random:
        return "random";
    case Strategy::Worst:
        return "worst";
    }
    return "?";
}

const char* Name(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Default:
        return "Default";
    case Difficulty::Vantor:
        return "Vantor";
    case Difficulty::Hard:
        return "Hard";
    }
    return "?";
}

// Sorts its own copy, so the caller's order stays. An odd count gives the middle value, an even
// one the mean of the two in the middle: 9, 4, 8, 6 gives (6 + 8) / 2 = 7. No values give 0.
float Median(std::vector<float> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

/// Plays one career in this process and writes its outcome line to `out`.
int PlayCareer(const Job& job, int out)
{
    // The process id keeps careers that run side by side from sharing a folder and overwriting
    // each other's saves.
    const std::filesystem::path data
        = std::filesystem::temp_directory_path() / ("brannoch-players-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    // Set before anything is loaded or saved, so that the career works in its own folder.
    Paths::SetDataFolder(data);
    // Collected in full before it is written, so that an exception can still replace a line begun
    // as a success.
    std::ostringstream line;
    // The game's objects live within this block, so they are destroyed before the data folder is
    // reset and deleted below.
    try {
        Config::Load();
        MainThreadDispatcher dispatcher;
        SavesController saves;
        saves.LoadSettings();
        NoSceneLoader loader;
        DirectSaving saving;
        ScenesController scenes(loader, &saving);
        ScriptedPlayer player(job.seed, job.strategy, job.difficulty);
        player.SetCompletionist(job.completionist);
        // Without a company the line stays empty, and the bare line break that is sent counts as a
        // failure in `Parse`.
        if (player.FoundCompany("Players Studio")) {
            // Year by year, within the time the career is given: a career that runs out of it says how far it got.
            const auto start = std::chrono::steady_clock::now();
            for (int year = 0; year < job.years && !player.GetCareer().bankrupt; ++year) {
                // The clock is looked at between years only, so a career may overrun its time by
                // the year in hand. A year that never ends is left to the alarm that `RunAll`
                // sets.
                if (std::chrono::steady_clock::now() - start > std::chrono::seconds(job.seconds))
                    break;
                player.PlayYears(1);
            }
            const ScriptedPlayer::Career& career = player.GetCareer();
            // `Parse` reads these values back by position, separated by spaces, so the two lists
            // have to change together. A career without a rating sends 0 for the first and for the
            // median.
            line << "ok " << (career.ratings.empty() ? 0.0f : career.ratings.front()) << ' ' << Median(career.ratings)
                 << ' ' << career.gamesReleased << ' ' << career.bankruptDay << ' ' << career.firstEngineDay << ' '
                 << career.secondOfficeDay << ' ' << career.firstAAADay << ' ' << career.goodConsoleDay << ' '
                 << career.bestConsoleRating << ' ' << career.consolesReleased << ' ' << career.researchDoneDay << ' '
                 << player.DaysPlayed() << ' ' << FinancesController::Balance();
            for (const Achievement& achievement : player.World().StudioAchievements().Definitions()) {
                // Progress runs up to 1, which means collected; `Trace` lists the opposite, those
                // still below 1.
                if (player.World().StudioAchievements().Progress(achievement.key) >= 1)
                    line << ' ' << achievement.key;
            }
        }
    } catch (const std::exception& error) {
        // Drops whatever was already collected, so that the line starts with "failed" and not with
        // "ok", the word `Parse` looks for.
        line.str({});
        line << "failed " << error.what();
    }
    line << '\n';
    const std::string text = line.str();
    // Sent in one call; the parent learns of a failed career from this text, not from the exit
    // status, which is 0 either way.
    [[maybe_unused]] const ssize_t written = ::write(out, text.data(), text.size());
    Paths::SetDataFolder({});
    std::error_code ignored;
    // With the error code as an argument a failed deletion throws nothing, and the finished career
    // still counts.
    std::filesystem::remove_all(data, ignored);
    return 0;
}

/// Plays one career in this process and tells its story: every release, the studio's state each quarter, and each
/// year's income and expenses by kind.
int Trace(const Job& job)
{
    // Named by the process id as in `PlayCareer`, so a trace can run beside other careers.
    const std::filesystem::path data
        = std::filesystem::temp_directory_path() / ("brannoch-players-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    Paths::SetDataFolder(data);
    // A second descriptor for the real standard output, taken before the next line points stdout
    // at /dev/null. The story goes out through it, free of the game's own printing.
    std::FILE* story = ::fdopen(::dup(STDOUT_FILENO), "w");
    std::freopen("/dev/null", "w", stdout);
    {
        // This block ends before the story is closed and the folder deleted, so the game's objects
        // are gone by then.
        Config::Load();
        MainThreadDispatcher dispatcher;
        SavesController saves;
        saves.LoadSettings();
        NoSceneLoader loader;
        DirectSaving saving;
        ScenesController scenes(loader, &saving);
        ScriptedPlayer player(job.seed, job.strategy, job.difficulty);
        player.SetCompletionist(job.completionist);
        if (player.FoundCompany("Players Studio")) {
            // How many games and consoles have been told so far. The loops below go on from there,
            // so each release is told once, even when several come on one day.
            int games = 0;
            int consoles = 0;
            // The year's money by kind, as the books keep it.
            std::map<std::string, std::int64_t> income;
            std::map<std::string, std::int64_t> expenses;
            // Kept in a variable because the function refers to a local map and has to be
            // disconnected before that map goes.
            sigc::connection added = FinancesController::OnMoneyAdded().connect(
                [&income](std::int64_t money, std::int64_t, FinancesController::IncomeType type) {
                    income[FinancesController::IncomeKey(type)] += money;
                });
            sigc::connection removed = FinancesController::OnMoneyRemoved().connect(
                [&expenses](std::int64_t money, FinancesController::ExpenseType type) {
                    expenses[FinancesController::ExpenseKey(type)] += money;
                });
            // Prints the total and the sum of each kind in millions, then empties the map so that
            // the next call covers the following year alone. With a = 500000 and b = 2500000 it
            // prints "income 3.0M: a 0.5M b 2.5M", the kinds in alphabetical order.
            const auto books = [story](const char* title, std::map<std::string, std::int64_t>& money) {
                std::int64_t total = 0;
                for (const auto& [kind, sum] : money)
                    total += sum;
                std::fprintf(story, "    %s %.1fM:", title, static_cast<double>(total) / 1e6);
                for (const auto& [kind, sum] : money)
                    std::fprintf(story, " %s %.1fM", kind.c_str(), static_cast<double>(sum) / 1e6);
                std::fprintf(story, "\n");
                money.clear();
            };
            // Years have 365 days here, with no leap days: 30 years are 10950 days.
            const int until = job.years * 365;
            int completeDay = -1; // the first day of the studio's progress at 100
            // Goes day by day, where `PlayCareer` goes by whole years, so that releases are told
            // with the balance of their own day. The job's `seconds` are not looked at: a trace
            // takes as long as it needs.
            while (player.DaysPlayed() < until && !player.GetCareer().bankrupt) {
                player.PlayDay();
                // The test for a negative day keeps the first day at 100, even if the progress
                // falls and rises again.
                if (completeDay < 0 && StatisticsController::GetGameProgress() >= 100)
                    completeDay = player.DaysPlayed();
                // The game's index is its place in the company's list, so `games` serves as both
                // the count told and the next index.
                for (; games < CompanyDataController::GetGamesNumber(); ++games) {
                    const Game& game = CompanyDataController::GetGame(games);
                    std::fprintf(story,
                        "%s %-22s %-10s %-10s %-6s %-10s %-5s eng %d tech %d design %d rating %.2f balance %.2fM\n",
                        game.releaseDate.c_str(), game.title.c_str(), game.themes.front().c_str(),
                        game.genres.front().c_str(), game.gameSize.c_str(), game.platforms.front().c_str(),
                        game.graphicsTechnology.c_str(), game.engine, game.technology, game.design, game.rating,
                        static_cast<double>(FinancesController::Balance()) / 1e6);
                    // The id is used as an index, so it is looked up only when it points to an
                    // earlier game.
                    if (game.isSequelOrPrequel && game.sequelGameId >= 0 && game.sequelGameId < games)
                        std::fprintf(story, "    sequel of %s\n",
                            CompanyDataController::GetGame(game.sequelGameId).title.c_str());
                    std::fprintf(story, "    extras: sound %s, multiplayer %s, anti-cheat %s, market reach %d\n",
                        game.soundTechnology.c_str(), game.multiplayer.c_str(), game.anticheat.c_str(),
                        game.localizationMarketReach);
                    // The first games, the best and the sequels, with the points each factor gave.
                    if (games < 3 || game.rating >= 9.5f || game.isSequelOrPrequel)
                        std::fprintf(story, "    %s\n", game.ratingAnalysis.c_str());
                }
                // Works like the loop over the games; the indexes 0 to 3 rely on each console
                // having four aspects.
                for (; consoles < CompanyDataController::GetConsolesNumber(); ++consoles) {
                    const PlayerConsole& console = CompanyDataController::GetConsole(consoles);
                    std::fprintf(story,
                        "%s console %-22s tech %d design %d bugs %d aspects %d %d %d %d price %d cost %d rating %.2f "
                        "balance %.2fM\n    %s\n",
                        console.releaseDate.c_str(), console.title.c_str(), console.technology, console.design,
                        console.bugs, console.consoleAspects[0], console.consoleAspects[1], console.consoleAspects[2],
                        console.consoleAspects[3], console.price, console.productionCost, console.rating,
                        static_cast<double>(FinancesController::Balance()) / 1e6, console.ratingAnalysis.c_str());
                }
                // Falls on days 365, 730 and so on. A career that ends in mid-year gets no closing
                // summary, and the money of that last part is not printed.
                if (player.DaysPlayed() % 365 == 0) {
                    // The figures the studio's far achievements count, and what the rivals left to buy cost.
                    const Achievements::SaveData& tracked = player.World().StudioAchievements().Data();
                    int rivals = 0;
                    int bought = 0;
                    std::int64_t cheapest = 0;
                    std::int64_t dearest = 0;
                    for (const Company& company : CompaniesController::GetCompanies()) {
                        ++rivals;
                        // Companies already bought count among the rivals but are left out of the
                        // price range.
                        if (company.bought) {
                            ++bought;
                            continue;
                        }
                        // 0 stands for no price yet, since std::min would otherwise never leave
                        // it. Prices of 300, 200 and 500 give 200 to 500; with every rival bought,
                        // both ends stay 0.
                        cheapest = cheapest == 0 ? company.companyPrice : std::min(cheapest, company.companyPrice);
                        dearest = std::max(dearest, company.companyPrice);
                    }
                    // The figures come from the achievements' own records, where a key not yet
                    // recorded reads as 0. The delay of the next random event is asked for only
                    // while its controller exists.
                    std::fprintf(story,
                        "  year %d: fans %.2fM, annual revenue %.1fM, newest game's copies %.2fM, best rating %.2f, "
                        "rivals %d (bought %d, the rest %.1fM to %.1fM), random events %d (next in %d days%s)\n",
                        player.DaysPlayed() / 365, static_cast<double>(tracked.longValues.Get("fans", 0)) / 1e6,
                        static_cast<double>(tracked.longValues.Get("annual_revenue", 0)) / 1e6,
                        static_cast<double>(tracked.longValues.Get("max_copies_sold", 0)) / 1e6,
                        static_cast<double>(tracked.floatValues.Get("max_rating", 0)), rivals, bought,
                        static_cast<double>(cheapest) / 1e6, static_cast<double>(dearest) / 1e6,
                        player.GetCareer().randomEvents,
                        RandomEventsController::Exists() ? RandomEventsController::Instance().Data().delay : 0,
                        UIController::CheckScreenBlocked() ? ", screen blocked" : "");
                    // The studio's progress and its terms, and the awards its games have won.
                    std::map<std::string, int> awards;
                    // Awards are counted by the part before the first dot: "x.1" and "x.2" make
                    // two of "x". A name without a dot counts whole, as find then gives npos and
                    // substr takes everything.
                    for (const Game& game : CompanyDataController::GetGamesList()) {
                        for (const std::string& award : game.awards)
                            ++awards[award.substr(0, award.find('.'))];
                    }
                    // The list of active companies may be null, in which case it counts as 0. The
                    // line is left open here for the awards that follow.
                    std::fprintf(story,
                        "    progress %.2f: researched %.3f, upgrades %.3f, rivals %d of %zu, office %d of %d, "
                        "achievements %.3f; awards:",
                        static_cast<double>(StatisticsController::GetGameProgress()),
                        Researches::GetTechnologiesResearchedPercentage(),
                        static_cast<double>(Upgrades::Instance().GetSpecialResearchesProgress()),
                        CompaniesController::GetOwnedCompaniesCount(),
                        CompaniesController::ActiveCompanies() ? CompaniesController::ActiveCompanies()->size() : 0,
                        OfficesController::GetOfficeLevel(), OfficesController::GetMaxOfficeLevel(),
                        static_cast<double>(Achievements::GetAchievementsProgress()));
                    for (const auto& [kind, count] : awards)
                        std::fprintf(story, " %s %d", kind.c_str(), count);
                    std::fprintf(story, "\n");
                    // Printing also empties the books, so this must happen exactly once a year.
                    books("income", income);
                    books("expenses", expenses);
                }
                // A quarter is taken as 91 days, so four of them make 364 and these lines slowly
                // drift against the yearly ones. Without a project the stage shows as -9, and the
                // project itself is not touched.
                if (player.DaysPlayed() % 91 == 0)
                    std::fprintf(story,
                        "  day %d: balance %.2fM, staff %d, points %d, focus %d, engine due %d, engines %d, project %d "
                        "(stage %d at %.0f%%), team free %d\n",
                        player.DaysPlayed(), static_cast<double>(FinancesController::Balance()) / 1e6,
                        EmployeesController::GetEmployeesNumber(), Researches::GetResearchPoints(),
                        OwnEngineOnboardingController::IsOwnEngineResearchFocused(),
                        OwnEngineOnboardingController::IsOwnEngineCreationRequired(),
                        CompanyDataController::GetEnginesNumber(), CompanyDataController::HasProject(),
                        CompanyDataController::HasProject() ? CompanyDataController::GetCurrentProject()->stage : -9,
                        CompanyDataController::HasProject()
                            ? static_cast<double>(CompanyDataController::GetCurrentProject()->stageProgress)
                            : 0.0,
                        CompanyDataController::CheckTeamFree());
            }
            // Both functions refer to `income` and `expenses`, which end with this block, while
            // the signals are reached through static functions and live on. Left connected, they
            // would write to maps that no longer exist.
            added.disconnect();
            removed.disconnect();
            const ScriptedPlayer::Career& career = player.GetCareer();
            std::fprintf(story,
                "researches %d engines %d consoles %d (best %.2f) offices %d hires %d rivals bought %d "
                "random events %d bankrupt %d\n",
                career.researches, career.engines, career.consolesReleased, career.bestConsoleRating,
                career.officeMoves, career.hires, career.companiesBought, career.randomEvents, career.bankruptDay);
            if (completeDay >= 0)
                std::fprintf(story, "progress 100 after %.1f years\n", static_cast<double>(completeDay) / 365.0);
            std::fprintf(story, "achievements not collected:");
            // Goes through the definitions rather than the records, so that achievements never
            // begun are listed too.
            for (const Achievement& achievement : player.World().StudioAchievements().Definitions()) {
                if (player.World().StudioAchievements().Progress(achievement.key) < 1)
                    std::fprintf(story, " %s", achievement.key.c_str());
            }
            std::fprintf(story, "\n");
        }
    }
    // Flushes the rest of the story and closes the duplicated descriptor.
    std::fclose(story);
    Paths::SetDataFolder({});
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return 0;
}

// Reads one child's line back into an outcome, in the order in which `PlayCareer` wrote it. A text
// that does not start with "ok", the empty one of a killed child included, goes to stderr and
// gives an outcome with `finished` false.
Outcome Parse(const Job& job, const std::string& text)
{
    Outcome outcome;
    // Filled in first, so that a failed outcome still tells which career it belongs to.
    outcome.job = job;
    std::istringstream in(text);
    std::string word;
    if (!(in >> word) || word != "ok") {
        std::fprintf(stderr, "%s\n", text.c_str());
        return outcome;
    }
    in >> outcome.firstRating >> outcome.medianRating >> outcome.games >> outcome.bankruptDay >> outcome.engineDay
        >> outcome.officeDay >> outcome.aaaDay >> outcome.consoleDay >> outcome.bestConsole >> outcome.consoles
        >> outcome.researchDoneDay >> outcome.daysPlayed >> outcome.balance;
    // Has to be taken before the keys are read: that loop ends by failing the stream, which would
    // make every career look unfinished. A number missing above leaves the stream failed, and the
    // loop then reads nothing.
    outcome.finished = static_cast<bool>(in);
    while (in >> word)
        outcome.achievements.push_back(word);
    return outcome;
}

/// Runs the jobs, at most `jobs` at once, each in a child of its own with a time limit.
std::vector<Outcome> RunAll(const std::vector<Job>& all, int jobs, int secondsEach)
{
    // A child still at work: the place of its job in `all`, the reading end of its pipe and the
    // text taken from it.
    struct Running {
        std::size_t index;
        int pipe;
        std::string text;
    };
    // Each outcome has the place of its job, so the results keep the order of the jobs whichever
    // child ends first.
    std::vector<Outcome> outcomes(all.size());
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    // Fills the free places, then waits for one child to end, until nothing is left to start or to
    // wait for. Of 10 jobs with 4 at once, four start together and one more follows for each that
    // ends.
    while (next < all.size() || !running.empty()) {
        while (next < all.size() && static_cast<int>(running.size()) < jobs) {
            int ends[2];
            if (::pipe(ends) != 0)
                return outcomes;
            // Text still in the buffer would be copied by the fork and could be printed by both
            // processes.
            std::fflush(stdout);
            const pid_t child = ::fork();
            if (child == 0) {
                ::close(ends[0]);
                // The game's log would drown the table.
                std::freopen("/dev/null", "w", stdout);
                // Only the pipe is left to speak through, which is why errors too travel as a line
                // of text.
                std::freopen("/dev/null", "w", stderr);
                ::alarm(static_cast<unsigned>(all[next].seconds + secondsEach));
                // The alarm kills the child if it is still here after its own time and the extra
                // of `secondsEach`. With the defaults these are 1500 and 300 seconds, so a career
                // normally stops by itself and reports before 1800 are over.
                const int result = PlayCareer(all[next], ends[1]);
                ::close(ends[1]);
                // Ends without running the static destructors and exit handlers copied from the
                // parent.
                std::_Exit(result);
            }
            ::close(ends[1]);
            // The parent has closed its writing end by now; while that stayed open, the read loop
            // below would never see the end of the text.
            running[child] = { next, ends[0], {} };
            ++next;
        }
        int status = 0;
        // The pipe is read only after its child has ended, so an outcome line has to fit into the
        // pipe's buffer. A child that filled it would block in write until its alarm.
        const pid_t done = ::wait(&status);
        if (done < 0) {
            // A signal that merely interrupted the wait is no reason to stop; any other error
            // means there is nothing left to wait for.
            if (errno == EINTR)
                continue;
            break;
        }
        const auto found = running.find(done);
        if (found == running.end())
            continue;
        char buffer[4096];
        // Reads until 0, the end of the text, or an error, in pieces of up to 4096 bytes.
        for (ssize_t got; (got = ::read(found->second.pipe, buffer, sizeof buffer)) > 0;)
            found->second.text.append(buffer, static_cast<std::size_t>(got));
        ::close(found->second.pipe);
        const Job& job = all[found->second.index];
        outcomes[found->second.index] = Parse(job, found->second.text);
        // Each career as it ends, for whoever watches a long run.
        std::fprintf(stderr, "%s %s seed %d: %s", Name(job.strategy), Name(job.difficulty), job.seed,
            found->second.text.empty() ? "nothing\n" : found->second.text.c_str());
        // The status is printed raw as wait gives it: on Linux a child killed by its alarm shows
        // 14, the number of SIGALRM.
        if (!outcomes[found->second.index].finished)
            std::fprintf(stderr, "%s %s seed %d: no result (status %d)\n", Name(job.strategy), Name(job.difficulty),
                job.seed, status);
        // Frees the place for the next job. It comes last, since `found` is used up to here.
        running.erase(found);
    }
    return outcomes;
}

// Tells how many careers reached a milestone and after how many years in the median, leaving out
// those that never did. Days of 365, -1 and 1095 give "2/3, median 2.0 y"; if none of three got
// there, the text is "0/3".
std::string Years(const std::vector<int>& days)
{
    std::vector<float> years;
    for (const int day : days) {
        if (day >= 0)
            years.push_back(static_cast<float>(day) / 365.0f);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%zu/%zu, median %.1f y", years.size(), days.size(), Median(years));
    return years.empty() ? std::to_string(0) + "/" + std::to_string(days.size()) : text;
}

// Prints one table row for the finished careers of a strategy and difficulty. The span is only
// printed, not compared, so the caller has to pass outcomes of that span alone.
void PrintSummary(const std::vector<Outcome>& outcomes, Strategy strategy, Difficulty difficulty, int years)
{
    // Points into `outcomes`, which stays unchanged while the row is made.
    std::vector<const Outcome*> group;
    for (const Outcome& outcome : outcomes) {
        if (outcome.finished && outcome.job.strategy == strategy && outcome.job.difficulty == difficulty)
            group.push_back(&outcome);
    }
    // Without a finished career there is no row at all, rather than one full of zeros.
    if (group.empty())
        return;
    std::vector<float> first;
    std::vector<float> balances;
    int bankrupt = 0;
    int survivedTen = 0;
    std::vector<int> engine;
    std::vector<int> office;
    std::vector<int> aaa;
    std::vector<int> console;
    std::vector<int> researchDone;
    float bestConsole = 0;
    for (const Outcome* outcome : group) {
        // A career without a game reports 0 as its first rating, which would pull the median down
        // though nothing was rated.
        if (outcome->games > 0)
            first.push_back(outcome->firstRating);
        balances.push_back(static_cast<float>(outcome->balance) / 1e6f);
        bankrupt += outcome->bankruptDay >= 0 ? 1 : 0;
        // 3650 days are ten years. A career that never went bankrupt counts whatever its length;
        // one that did has to have got that far first.
        survivedTen += outcome->bankruptDay < 0 || outcome->bankruptDay >= 3650 ? 1 : 0;
        // The -1 of a milestone never reached goes in too, because `Years` needs the number of all
        // careers for its "2/3".
        engine.push_back(outcome->engineDay);
        office.push_back(outcome->officeDay);
        aaa.push_back(outcome->aaaDay);
        console.push_back(outcome->consoleDay);
        researchDone.push_back(outcome->researchDoneDay);
        // The best of the whole group, beside the median time in the same column.
        bestConsole = std::max(bestConsole, outcome->bestConsole);
    }
    // The thirteen cells have to match the heading that `main` prints, in number and order.
    std::printf("| %s | %s | %d | %zu | %.2f | %d | %d | %s | %s | %s | %s (best %.2f) | %s | %.1f |\n", Name(strategy),
        Name(difficulty), years, group.size(), Median(first), bankrupt, survivedTen, Years(engine).c_str(),
        Years(office).c_str(), Years(aaa).c_str(), Years(console).c_str(), bestConsole, Years(researchDone).c_str(),
        Median(balances));
}
} // namespace

// Turns the options into a list of jobs, has them played in child processes and prints a Markdown
// table and the achievements collected. A trace is played in this process instead and leaves from
// within the option loop, so options after it are not read. An unknown option prints the usage and
// returns 2.
int main(int argc, char** argv)
{
    int seeds = 20;
    int jobs = 4;
    int careerYears = 30;
    bool difficulties = false;
    int shortYears = 15;
    // -1 means not given; it takes the value of `seeds` only after all options are read, so their
    // order does not matter.
    int carefulSeeds = -1;
    int minutes = 25;
    bool completionist = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option whose value is missing at the end of the line fails this test and falls
        // through to the usage text. A value that is no number becomes 0, as atoi returns:
        // "--seeds x" plays nothing.
        if (arg == "--seeds" && i + 1 < argc)
            seeds = std::atoi(argv[++i]);
        else if (arg == "--jobs" && i + 1 < argc)
            jobs = std::clamp(std::atoi(argv[++i]), 1, 4);
        else if (arg == "--years" && i + 1 < argc)
            careerYears = std::atoi(argv[++i]);
        else if (arg == "--minutes" && i + 1 < argc)
            minutes = std::atoi(argv[++i]);
        else if (arg == "--short" && i + 1 < argc)
            shortYears = std::atoi(argv[++i]);
        else if (arg == "--careful-seeds" && i + 1 < argc)
            carefulSeeds = std::atoi(argv[++i]);
        else if (arg == "--difficulties")
            difficulties = true;
        else if (arg == "--completionist")
            completionist = true;
        else if (arg == "--trace" && i + 2 < argc) {
            // --trace careful|random|worst SEED [--years N and --completionist before it]
            const std::string strategy = argv[++i];
            const int seed = std::atoi(argv[++i]);
            // A word other than "worst" and "random" plays the careful player. A trace uses the
            // default difficulty and the span of --years, for each of the players.
            Job job { strategy == "worst"  ? Strategy::Worst
                    : strategy == "random" ? Strategy::Random
                                           : Strategy::Careful,
                Difficulty::Default, seed, careerYears };
            job.completionist = completionist;
            return Trace(job);
        } else {
            std::fprintf(stderr,
                "usage: %s [--seeds N] [--jobs 1-4] [--years N] [--short N] [--careful-seeds N] [--minutes N] "
                "[--difficulties] [--completionist] [--trace careful|random|worst SEED]\n",
                argv[0]);
            return 2;
        }
    }
    // The careful player's career runs the whole span, the others the shorter one; the difficulties are compared
    // over the whole span for the careful and the random player.
    if (carefulSeeds < 0)
        carefulSeeds = seeds;
    // With the default 20 seeds this makes 60 careers, three for each seed; comparing the
    // difficulties makes 120, two players on three difficulties for each.
    std::vector<Job> all;
    for (int seed = 1; seed <= seeds; ++seed) {
        if (difficulties) {
            for (const Difficulty difficulty : { Difficulty::Default, Difficulty::Vantor, Difficulty::Hard }) {
                all.push_back({ Strategy::Careful, difficulty, seed, careerYears });
                all.push_back({ Strategy::Random, difficulty, seed, careerYears });
            }
        } else {
            // The loop ends at `seeds`, so --careful-seeds can lower the number of careful careers
            // but not raise it.
            if (seed <= carefulSeeds)
                all.push_back({ Strategy::Careful, Difficulty::Default, seed, careerYears });
            all.push_back({ Strategy::Random, Difficulty::Default, seed, shortYears });
            all.push_back({ Strategy::Worst, Difficulty::Default, seed, shortYears });
        }
    }
    // The longest careers first, so that the short ones fill the gaps.
    std::ranges::stable_sort(all, std::greater {}, &Job::years);
    // The settings that all careers share, added here as the lists above fill only the first four
    // fields.
    for (Job& job : all) {
        job.seconds = minutes * 60;
        job.completionist = completionist;
    }
    // The 300 seconds are the grace before a child is killed, on top of the time after which its
    // career stops by itself.
    const std::vector<Outcome> outcomes = RunAll(all, jobs, 300);

    std::printf(
        "| player | difficulty | years | careers | first game's median rating | bankrupt | lasted 10 years "
        "| own engine | second office | AAA game | console rated 7+ | research exhausted | median balance (M) |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    // One row for each player, difficulty and span, in the order of the careers.
    std::vector<std::tuple<Strategy, Difficulty, int>> rows;
    // Adds each combination once, so twenty careers that differ only in their seed share a row.
    for (const Job& job : all) {
        const auto row = std::make_tuple(job.strategy, job.difficulty, job.years);
        if (std::ranges::find(rows, row) == rows.end())
            rows.push_back(row);
    }
    // Sorts by difficulty, then by span with the longest first, which the minus sign brings about,
    // then by player. By default the 30-year row therefore comes before those of 15 years.
    std::ranges::sort(rows, {},
        [](const auto& row) { return std::make_tuple(std::get<1>(row), -std::get<2>(row), std::get<0>(row)); });
    for (const auto& [strategy, difficulty, years] : rows) {
        // Narrowed to the row's span here, because `PrintSummary` compares only player and
        // difficulty.
        std::vector<Outcome> same;
        for (const Outcome& outcome : outcomes) {
            if (outcome.job.years == years)
                same.push_back(outcome);
        }
        PrintSummary(same, strategy, difficulty, years);
    }
    // A set merges the careers' lists: a key that several collected is counted and printed once,
    // in alphabetical order. Unfinished careers add nothing, as their lists are empty.
    std::set<std::string> reached;
    for (const Outcome& outcome : outcomes)
        reached.insert(outcome.achievements.begin(), outcome.achievements.end());
    std::printf("\nachievements collected by some career (%zu):", reached.size());
    for (const std::string& key : reached)
        std::printf(" %s", key.c_str());
    std::printf("\n");
    return 0;
}
