#pragma once

#include "core/utility/SoleInstance.h"
#include "interface/animation/AnimatedElement.h"
#include "interface/animation/AnimationTarget.h"

#include <array>
#include <functional>
#include <memory>
#include <sigc++/signal.h>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brannoch {

class Animations;
class TutorialCanvas;

/// Leads a new player from the first click to the first engine: twenty pages, one after another, each moved on by
/// the action it asks for, a few one-time tips, and the staff pages shown when the studio first has room for more
/// than one employee. The progress belongs to the device, not to the save.
///
/// One lives in the game scene; the static operations are how every other screen reports what the player did, and
/// do nothing when there is none.
class TutorialController : public SoleInstance<TutorialController, "a tutorial"> {
public:
    static constexpr int PagesCount = 20;
    static constexpr int LastPage = PagesCount - 1;
    static constexpr const char* InTutorialKey = "in_tutorial";
    static constexpr const char* TutorialPageKey = "tutorial_page";
    static constexpr const char* TutorialFinishedKey = "tutorial_finished";
    static constexpr const char* TipKeyPrefix = "tutorial.";
    static constexpr const char* EmployeesTutorialKey = "employees_tutorial";
    static constexpr const char* OwnEngineTechnology = "own_engine";
    /// The page whose timeline demonstration runs, and the wait before it starts.
    static constexpr int TimelinePage = 12;
    static constexpr float TimelineDemonstrationDelay = 0.25f;
    /// The page that waits for the own engine to become available for research, and the wait before it looks.
    static constexpr int OwnEnginePage = 15;
    static constexpr float OwnEngineCheckDelay = 0.1f;

    /// What the tutorial asks of the game above it. A missing answer means: nothing of the kind is in the scene.
    struct Services {
        /// The own engine is researched or available for research.
        std::function<bool()> ownEngineAvailable;
        /// Records an event of the player's progress; only logged while nobody records them.
        std::function<void(const std::string& event, const std::vector<std::pair<std::string, int>>& parameters)>
            analytics;
    };

    TutorialController();
    TutorialController(Animations& animations, Services services);
    ~TutorialController();

    /// True while the main sequence runs.
    static bool InTutorial();
    /// The page reached, 0 to 19.
    static int TutorialPage();

    /// Moves to the next page when the tutorial runs and is on exactly `page`.
    static void TryMoveNextPage(int page);
    /// The same `seconds` later, for a screen that must first come into view.
    static void TryMoveNextPageAfter(int page, float seconds);
    /// Shows the tip of `key` once on this device.
    static void ShowTip(const std::string& key);
    /// Shows the first of the staff pages.
    static void OpenEmployeesTutorial();
    /// The tutorial's text of `key`, capitalised; the key itself when the table lacks it.
    static std::string GetString(const std::string& key);

    /// The load order's last step: resumes a running tutorial at its page, or starts one on a new company.
    void LoadData();
    /// Starts the tutorial on a new company's first day, on a device that has not finished it.
    void CheckFirstOpen();
    /// Moves to the next page; callers test the page themselves.
    void MoveToNextPage();
    /// Closes the page on screen; on the last page this completes the tutorial.
    void ClosePage();
    /// The skip button of the first page.
    void SkipTutorial();

    /// Runs `completion` once the canvas is made, at once when it is.
    void CreateCanvas(std::function<void()> completion = {});
    /// The screen has handed the canvas its elements.
    void CanvasReady();
    /// The canvas's elements are gone with its screen.
    void CanvasGone();
    bool CanvasMade() const { return _canvasMade; }
    /// Someone waits for the canvas.
    bool CanvasWaiting() const { return !_waitingForCanvas.empty(); }
    TutorialCanvas& Canvas() { return *_canvas; }
    const Services& GetServices() const { return _services; }
    /// The timeline demonstration's copies are on the move.
    bool DemonstrationRunning() const { return _copies[0] != nullptr; }

    /// Gives back the pause layers taken by tips; returns whether one was held.
    bool ReleaseTipLayer();

    /// Raised when the main sequence ends: true when it was skipped, false when it was completed.
    sigc::signal<void(bool skipped)> tutorialFinishedEvent;
    /// Raised when the canvas is first needed; the screen makes it and answers with `CanvasReady`.
    sigc::signal<void()> onCanvasRequested;

private:
    void Finish();
    void LogEvent(const std::string& event, const std::vector<std::pair<std::string, int>>& parameters = {});
    void CheckOwnEngine();
    void StartTimelineDemonstration();
    void StopTimelineDemonstration();
    void DemonstrationToTimeline(float firstDelay, float secondDelay);
    void DemonstrationBack();
    bool DemonstrationAlive() const;

    Animations& _animations;
    Services _services;
    std::unordered_map<std::string, std::string> _localization;
    std::unique_ptr<TutorialCanvas> _canvas;
    bool _canvasMade = false;
    std::vector<std::function<void()>> _waitingForCanvas;
    bool _inTutorial = false;
    int _tutorialPage = 0;
    int _tipLayers = 0;
    // The timeline demonstration: the two copies, the features they stand for, and their homes.
    std::array<AnimatedElement*, 2> _copies {};
    std::array<std::function<bool()>, 2> _copiesAlive {};
    std::array<AnimatedElement*, 2> _timelineFeatures {};
    std::array<std::function<bool()>, 2> _featuresAlive {};
    std::array<Vec2, 2> _featureDefaultPositions {};
    /// Ends the tutorial's own delayed calls when it goes.
    AnimationTarget _timers;
};

} // namespace brannoch
