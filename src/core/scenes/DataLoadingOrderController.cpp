/*
 * Runs the scene's load steps once, in list order, and turns an exception from them into a failure
 * state with reports and a panel text. Load keeps the name of the running step, and Fail uses it
 * for the log; success ends in the static event, failure in onFailed.
 */
#include "core/scenes/DataLoadingOrderController.h"

#include "core/random/GameRandom.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "core/utility/ErrorTypeName.h"
#include "platform/log/Log.h"

#include <exception>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

DataLoadingOrderController::DataLoadingOrderController(
    std::vector<Step> steps, Reports reports, std::function<void()> loaded)
    : _steps(std::move(steps))
    , _reports(std::move(reports))
    , _loaded(std::move(loaded))
{ }

DataLoadingOrderController::~DataLoadingOrderController() = default;

bool DataLoadingOrderController::DataLoaded()
{
    return Exists() && Instance()._dataLoaded;
}

sigc::signal<void()>& DataLoadingOrderController::ON_DATA_LOADED_EVENT()
{
    static sigc::signal<void()> event;
    return event;
}

std::string DataLoadingOrderController::FailureTextFor(const std::string& error)
{
    const std::string saveVersion = SavesController::Exists() ? SavesController::SaveVersion() : std::string();
    // Only the heading keeps its markup. The versions and the error are escaped, so a tag inside
    // an error message shows as plain characters.
    return LanguageController::GetCapStringBold("save_file_loading_error")
        + RichText::Escape(
            fmt::format("\n\nSave version: {0}, game version: {1}\n\n{2}", saveVersion, BRANNOCH_VERSION, error));
}

bool DataLoadingOrderController::Load()
{
    // A second call runs no step again and returns the first outcome. The flag is set before the
    // steps, so a step that calls back in gets false.
    if (_ran)
        return _dataLoaded;
    _ran = true;
    std::string step;
    try {
        for (const Step& entry : _steps) {
            step = entry.name;
            entry.load();
        }
        step = "random seed";
        GameRandom::GenerateSeedFromGameStateAfterLoad();
        // Cleared so that an error from the callbacks below is not blamed on the random seed.
        step.clear();
        // Set before the callbacks, so DataLoaded() is already true inside them. If one throws,
        // Fail sets it back to false.
        _dataLoaded = true;
        if (_loaded)
            _loaded();
        const bool newGame = SavesController::Exists() && SavesController::LastLoadWasNewGame();
        if (_reports.gameLoaded)
            _reports.gameLoaded(newGame);
        if (SavesController::Exists())
            SavesController::SetLastLoadWasNewGame(false);
    } catch (const std::exception& error) {
        _failedStep = step;
        Fail(ErrorTypeName::Current(), error.what());
        return false;
    } catch (...) {
        _failedStep = step;
        Fail(ErrorTypeName::Current(), "unknown error");
        return false;
    }
    ON_DATA_LOADED_EVENT().emit();
    return true;
}

void DataLoadingOrderController::Fail(const std::string& errorType, const std::string& message)
{
    _dataLoaded = false;
    _failed = true;
    const std::string full = errorType + ": " + message;
    Log::Error("The game could not be loaded (" + _failedStep + "): " + full);
    // A report that fails must not hide the panel.
    const auto report = [](const auto& call) {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Warning(std::string("Reporting a load failure failed: ") + error.what());
        }
    };
    if (_reports.exception)
        report([&] { _reports.exception(full); });
    if (_reports.loadError)
        report([&] { _reports.loadError(errorType); });
    _failureText = FailureTextFor(full);
    if (_reports.mailReport)
        report([&] { _reports.mailReport(errorType, full); });
    // Comes last, so a listener finds FailureText() and FailedStep() already filled.
    onFailed.emit();
}

} // namespace brannoch
