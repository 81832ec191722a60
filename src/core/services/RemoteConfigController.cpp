/*
 * Fetches one JSON document of settings and hands its values to callers through callbacks. The
 * constructor claims the `live` slot, registers the defaults and starts the web request; the reply
 * passes through Fetched into DataFetchedStep, which sets `_dataFetched` and runs the waiting
 * callbacks. The static getters work on the `live` instance: after that step they answer at once,
 * before it they queue the callback. A failed fetch does not reach the step, so queued callbacks
 * go on waiting.
 */
#include "core/services/RemoteConfigController.h"

#include "platform/log/Log.h"
#include "platform/web/WebClient.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace brannoch {

namespace {
RemoteConfigController* live = nullptr;

// UTC, for the log line. The 19 characters and the closing zero fit in `text`.
std::string Now()
{
    const std::time_t now = std::time(nullptr);
    char text[32] {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::gmtime(&now));
    return text;
}
} // namespace

RemoteConfigController::RemoteConfigController(std::string address, std::chrono::milliseconds timeout)
    : _alive(std::make_shared<bool>(true))
{
    // A second instance stops here: it gets no defaults, sends nothing, and its destructor leaves
    // `live` alone.
    if (live)
        return;
    live = this;
    _active = true;
    // The defaults, registered before anything is fetched.
    _strings[KeyVersion] = BRANNOCH_VERSION;
    _bools[KeySendErrorSaveReports] = true;
    if (address.empty()) {
        DataFetchedStep();
        return;
    }
    Fetch(address, timeout);
}

RemoteConfigController::~RemoteConfigController()
{
    *_alive = false;
    if (live == this)
        live = nullptr;
}

RemoteConfigController* RemoteConfigController::Instance()
{
    return live;
}

void RemoteConfigController::Fetch(const std::string& address, std::chrono::milliseconds timeout)
{
    Log::Info("Fetching data...");
    WebRequest request;
    request.url = address;
    request.timeout = timeout;
    request.headers.push_back({ "Cache-Control", "no-cache" });
    // The reply may come after the controller is gone. The weak pointer expires when `_alive` is
    // destroyed with it, and has to be tested before `this` is touched.
    std::weak_ptr<bool> alive = _alive;
    WebClient::Current().Send(std::move(request), [this, alive](WebResponse response) {
        if (alive.expired())
            return;
        if (!response.ok) {
            Log::Info("Fetch encountered an error.");
            if (response.status == 429)
                Log::Warning("Fetch throttled until later (the server asked to wait).");
            else
                Log::Warning("Fetch failed for unknown reason");
            return;
        }
        Log::Info("Fetch completed successfully!");
        Fetched(response.body);
    });
}

void RemoteConfigController::Fetched(const std::string& body)
{
    // With exceptions turned off, broken JSON gives a discarded value instead of a throw. Text
    // such as `[1]` parses but is no object, so it is refused as well.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Log::Warning("Fetch failed for unknown reason");
        return;
    }
    // A key of the wrong type keeps its default; keys the game does not know are ignored.
    for (auto& [key, value] : _strings) {
        if (const auto it = document.find(key); it != document.end() && it->is_string())
            value = it->get<std::string>();
    }
    for (auto& [key, value] : _bools) {
        if (const auto it = document.find(key); it != document.end() && it->is_boolean())
            value = it->get<bool>();
    }
    Log::Info("Remote data loaded and ready (last fetch time " + Now() + ").");
    DataFetchedStep();
}

void RemoteConfigController::DataFetchedStep()
{
    // Set before the callbacks run, so that a setting asked for inside one of them is answered at
    // once instead of being queued.
    _dataFetched = true;
    // Moved to a local map, so the loop does not walk a member that a callback could change.
    auto strings = std::move(_stringFetchActions);
    _stringFetchActions.clear();
    for (auto& [key, action] : strings)
        action(StringValue(key));
    auto bools = std::move(_boolFetchActions);
    _boolFetchActions.clear();
    for (auto& [key, action] : bools)
        action(BoolValue(key));
}

std::string RemoteConfigController::StringValue(const std::string& key) const
{
    const auto it = _strings.find(key);
    return it == _strings.end() ? std::string() : it->second;
}

bool RemoteConfigController::BoolValue(const std::string& key) const
{
    // An unknown key reads as false, as an unknown text key reads as empty.
    const auto it = _bools.find(key);
    return it != _bools.end() && it->second;
}

void RemoteConfigController::GetStringSetting(const std::string& key, std::function<void(const std::string&)> callback)
{
    if (!live || !callback)
        return;
    if (live->_dataFetched)
        callback(live->StringValue(key));
    else
        live->_stringFetchActions[key] = std::move(callback);
}

void RemoteConfigController::GetBoolSetting(const std::string& key, std::function<void(bool)> callback)
{
    if (!live || !callback)
        return;
    if (live->_dataFetched)
        callback(live->BoolValue(key));
    else
        live->_boolFetchActions[key] = std::move(callback);
}

} // namespace brannoch
