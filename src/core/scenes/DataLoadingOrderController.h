#pragma once

#include "core/utility/SoleInstance.h"

#include <functional>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The one place that decides in which order the components of the game scene read the loaded slot. Components never
/// load themselves: once before the scene's first frame this controller runs every load step of its list in turn,
/// makes sure the random source has a seed and announces that the game is ready. When a step fails the player sees
/// the load-failure panel instead of a half-loaded game, and nothing of that scene reaches the slot.
class DataLoadingOrderController : public SoleInstance<DataLoadingOrderController, "a load order"> {
public:
    struct Step {
        std::string name;
        std::function<void()> load;
    };

    /// Where a load and its failure are reported: the crash reports, the analytics and the mailed error report.
    /// Each may be left empty.
    struct Reports {
        std::function<void(const std::string& message)> exception;
        std::function<void(const std::string& errorType)> loadError;
        std::function<void(bool newGame)> gameLoaded;
        std::function<void(const std::string& errorType, const std::string& message)> mailReport;
    };

    /// `loaded` runs once the whole order went through, before the event is raised (the save service's hold is
    /// released there).
    DataLoadingOrderController(std::vector<Step> steps, Reports reports = {}, std::function<void()> loaded = {});
    ~DataLoadingOrderController();

    /// True when the scene's order has run without error. Screens made later than the load test it, and otherwise
    /// wait for ON_DATA_LOADED_EVENT.
    static bool DataLoaded();
    /// Raised once per successful load of the game scene. It outlives the scenes: a listener that belongs to a
    /// scene object goes with that object.
    static sigc::signal<void()>& ON_DATA_LOADED_EVENT();

    /// Runs the order. Errors never leave it: they show the failure instead. True when everything loaded.
    bool Load();

    bool Failed() const { return _failed; }
    /// The failure panel's text, rich text: the message, the save's and the game's version and the error.
    const std::string& FailureText() const { return _failureText; }
    /// The step that failed; empty when none did.
    const std::string& FailedStep() const { return _failedStep; }
    /// Raised when the load failed, for the panel.
    sigc::signal<void()> onFailed;

    /// The failure panel's text for an error's full text: the message and both versions before it.
    static std::string FailureTextFor(const std::string& error);

private:
    void Fail(const std::string& errorType, const std::string& message);

    std::vector<Step> _steps;
    Reports _reports;
    std::function<void()> _loaded;
    bool _ran = false;
    bool _dataLoaded = false;
    bool _failed = false;
    std::string _failureText;
    std::string _failedStep;
};

} // namespace brannoch
