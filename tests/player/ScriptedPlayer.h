#pragma once

#include "core/saves/SaveInfo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch {

class Creation;
class GameWorld;
class PostProductionStageController;

/// A player for tests and benchmarks that plays whole careers with no window: it founds a company, makes one game
/// after another through the calls the development screens make, releases each, researches, builds engines and
/// consoles, hires when the office and the books allow, moves office, markets its games, buys upgrades and rivals,
/// answers the reports and questions that hold the clock, and plays the days in between. How it chooses is its
/// strategy; every strategy plays the same career for the same seed. The save service and the scene changer must stand
/// before it founds a company.
class ScriptedPlayer {
public:
    enum class Strategy {
        /// Reads only what the screens show (known fits, reviews, sales, research) and learns from its releases.
        Careful,
        /// Takes any choice a screen offers, at random.
        Random,
        /// Takes the choice a player should not: repeats itself, overprices, overspends and overhires.
        Worst,
    };

    /// What a career has come to so far. Days count from the founding; -1 is "not yet".
    struct Career {
        std::int32_t gamesStarted = 0;
        std::int32_t gamesReleased = 0;
        std::int32_t hires = 0;
        std::int32_t officeMoves = 0;
        std::int32_t researches = 0;
        std::int32_t engines = 0;
        std::int32_t consolesReleased = 0;
        std::int32_t companiesBought = 0;
        /// Random events whose dialog the player answered.
        std::int32_t randomEvents = 0;
        /// The ratings of the released games, in their order.
        std::vector<float> ratings;
        float bestConsoleRating = 0;
        std::int32_t firstEngineDay = -1;
        std::int32_t secondOfficeDay = -1;
        std::int32_t firstAAADay = -1;
        /// The first console rated 7 or more.
        std::int32_t goodConsoleDay = -1;
        /// The first day the research app had nothing left to offer.
        std::int32_t researchDoneDay = -1;
        std::int32_t bankruptDay = -1;
        /// True once the studio went bankrupt; the player then stops.
        bool bankrupt = false;
    };

    explicit ScriptedPlayer(std::int32_t seed, Strategy strategy = Strategy::Careful,
        SaveInfo::Difficulty difficulty = SaveInfo::Difficulty::Default);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    /// Founds a company in the next slot as the menu does and enters its game scene; false when either failed.
    bool FoundCompany(const std::string& name);
    /// Enters the slot that the settings have loaded, to play a kept career on; false when there is none or it
    /// cannot be entered.
    bool ContinueCompany();
    /// Leaves the game scene (its components go) and enters it again from the slot, as a restart of the game does.
    bool Reenter();
    void Leave();

    /// One game day: the player answers what is open, the clock moves a day, and the day's delayed steps run.
    void PlayDay();
    void PlayDays(std::int32_t days);
    /// Plays until the calendar is `years` years on, or until the studio is bankrupt.
    void PlayYears(std::int32_t years);

    /// A careful player that aims for every achievement the studio's progress counts, for long careers. It plays as
    /// the careful player does until it has a game rated 10, the rarest of them, which the rest would only put off;
    /// from then on it makes an indie game each year until one wins the indie award, and it buys every upgrade, not
    /// only those that make its staff produce more points. Off by default, as the measured careers play.
    void SetCompletionist(bool on) { _completionist = on; }

    GameWorld& World() { return *_world; }
    const Career& GetCareer() const { return _career; }
    /// Game days since the company was founded.
    std::int32_t DaysPlayed() const;
    /// The wall time the game's own days have taken so far (the clock's tick and the day's delayed steps), without
    /// the time the player spent answering screens, nor the time `SetTimeAside` names.
    double GameMilliseconds() const { return _gameMs; }
    /// A running total, in milliseconds, of time that the days spend on something the figures leave out (saving).
    void SetTimeAside(std::function<double()> runningTotalMs) { _timeAsideMs = std::move(runningTotalMs); }

private:
    /// What the player has read in the reviews of its own games: the mean rating of each theme and genre pairing.
    struct Lesson {
        float total = 0;
        std::int32_t games = 0;
    };

    /// Seeds the shared generator and the machine's draws from the player's seed.
    void SeedDraws();
    bool Enter();
    void Answer();
    /// The released game the careful player makes a sequel of next, or -1.
    std::int32_t SequelParent() const;
    void StartNextGame();
    void ChooseThemeAndGenre(Creation& creation);
    void ChoosePlatforms(Creation& creation);
    void ChooseSecondPage(Creation& creation);
    void AnswerPrototypeSelection();
    void AnswerPrototypeResults();
    void AnswerPreProduction();
    void AnswerProduction();
    void AnswerPostProduction();
    void ChooseExtras(PostProductionStageController& post);
    void ReleaseReadyGame();
    bool Research();
    bool BuildEngine();
    bool DesignConsole();
    void ReleaseFinishedConsole();
    void AnswerSoldOutConsole();
    void AnswerRandomEvent();
    void Hire();
    void MoveOffice();
    void Market();
    void BuyRival();
    void Upgrade();
    void NoteMilestones();
    /// Whether the studio has collected the achievement `key`.
    bool Collected(const std::string& key) const;
    /// Whether the completionist has its game rated 10 and goes for the rest.
    bool Completing() const;
    /// Whether the completionist's next game is to be an indie game.
    bool IndieDue() const;
    std::string NextTitle();
    void RunSeconds(double seconds);
    std::int32_t Pick(std::int32_t count);
    bool Chance(double share);

    std::int32_t _seed;
    Strategy _strategy;
    SaveInfo::Difficulty _difficulty;
    std::mt19937 _choices;
    Career _career;
    std::int32_t _foundingDay = 0;
    double _gameMs = 0;
    std::function<double()> _timeAsideMs;
    std::unique_ptr<GameWorld> _world;
    std::vector<sigc::connection> _links;
    sigc::connection _tweens;
    bool _prototypeSelectionQueued = false;
    bool _prototypeResultsQueued = false;
    bool _preProductionQueued = false;
    bool _productionQueued = false;
    bool _postProductionQueued = false;
    bool _revenueQueued = false;
    std::int32_t _productionRetryDay = 0;
    /// The day the current game was ready for release; -1 while it is not.
    std::int32_t _readyDay = -1;
    /// After a release the careful player looks at the research app before it starts the next game.
    bool _researchDue = false;
    /// The day the last game came out: the careful player reads its reviews and begins nothing else that day.
    std::int32_t _releaseDay = -1;
    std::int32_t _nextEngineDay = 0;
    std::int32_t _nextConsoleDay = 0;
    /// The day the console project reached its end; -1 while it has not.
    std::int32_t _consoleReadyDay = -1;
    bool _completionist = false;
    /// The year the completionist last began an indie game for the award.
    std::int32_t _indieYear = -1;
    std::map<std::string, Lesson> _lessons;
    std::vector<std::string> _recentThemes;
};

} // namespace brannoch
