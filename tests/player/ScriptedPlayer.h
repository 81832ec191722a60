#pragma once

#include <cstdint>
#include <memory>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch {

class GameWorld;

/// A player for tests and benchmarks that plays whole careers with no window: it founds a company, makes one small
/// game after another through the calls the development screens make, releases each, hires when the office and the
/// books allow, and plays the days in between. Its choices are plain and the same for the same seed. The save
/// service and the scene changer must stand before it founds a company.
class ScriptedPlayer {
public:
    /// What a career has come to so far.
    struct Career {
        std::int32_t gamesStarted = 0;
        std::int32_t gamesReleased = 0;
        std::int32_t hires = 0;
        std::int32_t officeMoves = 0;
        /// True once the studio went bankrupt; the player then stops.
        bool bankrupt = false;
    };

    explicit ScriptedPlayer(std::int32_t seed);
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    /// Founds a company in the next slot as the menu does and enters its game scene; false when either failed.
    bool FoundCompany(const std::string& name);
    /// Leaves the game scene (its components go) and enters it again from the slot, as a restart of the game does.
    bool Reenter();
    void Leave();

    /// One game day: the player answers what is open, the clock moves a day, and the day's delayed steps run.
    void PlayDay();
    void PlayDays(std::int32_t days);
    /// Plays until the calendar is `years` years on, or until the studio is bankrupt.
    void PlayYears(std::int32_t years);

    GameWorld& World() { return *_world; }
    const Career& GetCareer() const { return _career; }

private:
    bool Enter();
    void Answer();
    void StartNextGame();
    void AnswerPrototypeSelection();
    void AnswerPrototypeResults();
    void AnswerPreProduction();
    void AnswerProduction();
    void AnswerPostProduction();
    void ReleaseReadyGame();
    void Hire();
    void MoveOffice();
    std::string NextTitle();
    void RunSeconds(double seconds);

    std::int32_t _seed;
    Career _career;
    std::unique_ptr<GameWorld> _world;
    std::vector<sigc::connection> _links;
    sigc::connection _tweens;
    bool _prototypeSelectionQueued = false;
    bool _prototypeResultsQueued = false;
    bool _preProductionQueued = false;
    bool _productionQueued = false;
    bool _postProductionQueued = false;
    std::int32_t _productionRetryDay = 0;
};

} // namespace brannoch
