#include "core/services/CrashlyticsTools.h"

#include "core/saves/SavesController.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "platform/log/RotatingLogFile.h"

#include <exception>
#include <fmt/format.h>
#include <map>
#include <memory>
#include <mutex>

namespace brannoch {

namespace {
struct State {
    bool initialized = false;
    bool initException = false;
    bool collect = true;
    bool unavailable = false; // tests: the next start fails
    int currentRetry = 0;
    std::map<std::string, std::string> keys;
    std::unique_ptr<RotatingLogFile> file;
    std::terminate_handler previousTerminate = nullptr;
};

// The reports are written from the main thread and, for an uncaught error, from whichever thread ends the program.
std::recursive_mutex stateMutex;

State& Current()
{
    static State state;
    return state;
}

RotatingLogFile& File(State& state)
{
    const std::filesystem::path path = CrashlyticsTools::ReportFile();
    if (!state.file || state.file->Path() != path)
        state.file = std::make_unique<RotatingLogFile>(path);
    return *state.file;
}

std::string KeysText(const State& state)
{
    std::string text;
    for (const auto& [key, value] : state.keys)
        text += fmt::format(" {}={}", key, value);
    return text;
}

/// An error that nobody caught: written as a fatal report before the program ends as it would have.
[[noreturn]] void ReportUncaught()
{
    std::string description = "no error";
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& caught) {
            description = caught.what();
        } catch (...) {
            description = "an error of unknown type";
        }
    }
    std::terminate_handler previous = nullptr;
    {
        const std::lock_guard lock(stateMutex);
        State& state = Current();
        if (state.collect)
            File(state).Write("fatal: " + description + " |" + KeysText(state));
        previous = state.previousTerminate;
    }
    if (previous)
        previous();
    std::abort();
}
} // namespace

std::filesystem::path CrashlyticsTools::ReportFile()
{
    return Paths::DataFolder() / "Logs" / "crash-reports.log";
}

void CrashlyticsTools::Start()
{
    const std::lock_guard lock(stateMutex);
    State& state = Current();
    if (state.initialized || state.initException)
        return;
    state.collect = !(SavesController::Exists() && SavesController::GetBoolSetting("custom_data_files", false));
    std::error_code error;
    std::filesystem::create_directories(ReportFile().parent_path(), error);
    if (state.unavailable || error) {
        state.initException = true;
        Log::Error("The crash reports cannot start: their folder is not available ("
            + (error ? error.message() : std::string("unavailable")) + ").");
        return;
    }
    if (!state.previousTerminate)
        state.previousTerminate = std::set_terminate(ReportUncaught);
    state.initialized = true;
}

void CrashlyticsTools::SetCustomKey(const std::string& key, const std::string& value)
{
    {
        const std::lock_guard lock(stateMutex);
        State& state = Current();
        if (state.initException)
            return;
        if (state.initialized) {
            state.keys[key] = value;
            state.currentRetry = 0;
            return;
        }
        if (state.currentRetry >= MaxRetryAttempts) {
            Log::Warning(fmt::format(
                "Crashlytics not initialized after {0} attempts. Key '{1}' not set.", state.currentRetry, key));
            return;
        }
        ++state.currentRetry;
    }
    MainThreadDispatcher::EnqueueAfter(RetryDelay, [key, value] { SetCustomKey(key, value); });
}

void CrashlyticsTools::LogException(const std::string& description)
{
    const std::lock_guard lock(stateMutex);
    State& state = Current();
    if (!state.initialized || !state.collect)
        return;
    File(state).Write("non-fatal: " + description + " |" + KeysText(state));
}

bool CrashlyticsTools::Initialized()
{
    const std::lock_guard lock(stateMutex);
    return Current().initialized;
}

std::string CrashlyticsTools::CustomKey(const std::string& key)
{
    const std::lock_guard lock(stateMutex);
    const auto it = Current().keys.find(key);
    return it == Current().keys.end() ? std::string() : it->second;
}

void CrashlyticsTools::ResetForTests(bool unavailable)
{
    const std::lock_guard lock(stateMutex);
    State& state = Current();
    const std::terminate_handler previous = state.previousTerminate;
    if (previous)
        std::set_terminate(previous);
    state = State {};
    state.unavailable = unavailable;
}

} // namespace brannoch
