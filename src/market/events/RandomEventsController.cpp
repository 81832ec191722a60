/*
 * Runs the studio's random events one game day at a time. DailyUpdate is the driver: its first
 * call only loads, and later calls go through the day timer, the pending development callback, the
 * cool-down and the chance roll in that order, stopping where one of them claims the day. A
 * successful roll leads to a retirement or to a weighted draw, and an event that goes ahead
 * restarts the cool-down and the chance. Progress sits in _data, which the save writer stores; it
 * names callbacks by key only, so a load must rebuild the catalogue that registers them.
 */
#include "market/events/RandomEventsController.h"

#include "core/company/CompanyDataController.h"
#include "core/random/GameRandom.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/hud/UIController.h"
#include "interface/tutorial/TutorialController.h"
#include "market/events/MarketRandomEvents.h"
#include "market/events/RandomEventsServices.h"
#include "market/events/StaffRandomEvents.h"
#include "studio/employees/EmployeesController.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace brannoch {

namespace {
LanguageController::Table localization;

/// The catalogue's order, which is also the order of a new save's weights.
constexpr std::array<std::string_view, 18> CatalogueOrder { "strange_file", "officer_fire", "ecological_catastrophe",
    "tax_deduction", "employee_quit", "charity", "big_investor", "ecological_certification", "startup_investement",
    "social_media", "employee_mistake", "teambuilding_training", "economic_crisis", "data_leak", "not_found_bug",
    "financial_scandal", "employee_strike", "government_grant" };

constexpr float StartProbability = 0.005f;
constexpr float DailyProbabilityRise = 0.002f;
constexpr std::int64_t WeightsCeiling = 1'000'000'000;
constexpr std::int32_t WeightsDivisor = 1000;
constexpr std::size_t RecentEventsKept = 5;
// Must match the age in StaffRandomEvents.cpp: if this one were lower, DailyUpdate could take the
// retirement branch, find no candidate and still restart the cool-down.
constexpr std::int32_t RetirementAge = 60;

std::size_t CataloguePlace(const std::string& key)
{
    const auto it = std::find(CatalogueOrder.begin(), CatalogueOrder.end(), key);
    return static_cast<std::size_t>(it - CatalogueOrder.begin());
}

/// A weight doubled, held at the largest stored weight rather than wrapping.
std::int32_t Doubled(std::int32_t weight)
{
    const std::int64_t doubled = static_cast<std::int64_t>(weight) * 2;
    return static_cast<std::int32_t>(std::min<std::int64_t>(doubled, std::numeric_limits<std::int32_t>::max()));
}
} // namespace

RandomEventsController::RandomEventsController(RandomEventsServices* services)
    : _services(services)
{ }

RandomEventsController::~RandomEventsController()
{
    _writer.disconnect();
}

void RandomEventsController::LoadData()
{
    SaveData data;
    std::string json;
    // With no stored file the SaveData defaults stand, so a new game starts with a delay of 75
    // days.
    if (SavesController::TryGetFile(FileKey, json))
        data = RecordJson::FromText<SaveData>(json);
    localization = LanguageController::LoadCustomLocalizationFile(TextTable);
    _data = std::move(data);
    _loaded = true;
    // A second load would otherwise leave two writers connected. The lambda holds this, which is
    // why the destructor disconnects it too.
    _writer.disconnect();
    _writer = SavesController::OnSaveEvent().connect(
        [this] { SavesController::SetFile(FileKey, RecordJson::ToText(_data)); });
    BuildCatalogue();
}

void RandomEventsController::BuildCatalogue()
{
    _timerActions.clear();
    _developmentProcessCallbacks.clear();
    std::vector<RandomEvent> events = MarketRandomEvents::Create(*this);
    std::vector<RandomEvent> staff = StaffRandomEvents::Create(*this);
    events.insert(events.end(), std::make_move_iterator(staff.begin()), std::make_move_iterator(staff.end()));
    std::stable_sort(events.begin(), events.end(),
        [](const RandomEvent& a, const RandomEvent& b) { return CataloguePlace(a.Key) < CataloguePlace(b.Key); });
    _randomEvents = std::move(events);
}

std::string RandomEventsController::GetString(const std::string& key)
{
    const auto it = localization.find(key);
    return StringUtility::ToCap(it != localization.end() ? it->second : key);
}

bool RandomEventsController::InvokeRandomEvent(const RandomEvent& event)
{
    if (!event.CheckCanInvokeFunction || !event.CheckCanInvokeFunction())
        return false;
    // Without services no dialog opens, yet the result is still true, so DailyUpdate goes on to
    // restart the cool-down and shift the weights.
    if (_services)
        _services->ShowRandomEvent(event);
    return true;
}

void RandomEventsController::DailyUpdate()
{
    if (!_loaded) {
        LoadData();
        return;
    }
    // Counted down before the block check, so blocked days shorten the cool-down while the timer
    // below stands still. It may run below zero while rolls keep failing.
    --_data.delay;
    if (CheckEventBlocked())
        return;
    if (_data.timer > 0) {
        --_data.timer;
        if (_data.timer == 0) {
            if (const auto it = _timerActions.find(_data.timerActionKey); it != _timerActions.end()) {
                // Called through a copy, so the running function stays alive even if it registers
                // a new action under its own key.
                const std::function<void()> action = it->second;
                action();
            }
            return;
        }
    }
    // While an event's process is pending no new event is drawn, though the delay keeps falling.
    // The callback runs once an unblocked day finds the process gone, and that day ends there.
    if (_data.hasDevelopmentProcess) {
        if (CompanyDataController::HasDevelopmentProcess())
            return;
        // Cleared before the callback runs, so a callback that starts another wait keeps its flag.
        _data.hasDevelopmentProcess = false;
        if (const auto it = _developmentProcessCallbacks.find(_data.developmentProcessKey);
            it != _developmentProcessCallbacks.end()) {
            const std::function<void()> callback = it->second;
            callback();
        }
        return;
    }
    if (_data.delay > 0)
        return;
    // The rise comes before the roll: the first day after a cool-down rolls against 0.007, the
    // tenth against 0.025.
    _data.eventProbability += DailyProbabilityRise;
    if (GameRandom::Range(0.0f, 1.0f) > _data.eventProbability)
        return;

    if (RetirementDue()) {
        InvokeRandomEvent(StaffRandomEvents::CreateRetirement(*this));
        _data.delay = GameRandom::Range(20, 35);
        _data.eventProbability = StartProbability;
        return;
    }
    const std::optional<RandomEvent> drawn = SelectRandomEvent();
    if (!drawn)
        return;
    // A recently seen event is dropped rather than redrawn; the day passes, but the raised chance
    // stays and a later day rolls again.
    const bool recent
        = std::find(_data.recentEvents.begin(), _data.recentEvents.end(), drawn->Key) != _data.recentEvents.end();
    if (recent || !InvokeRandomEvent(*drawn))
        return;
    _data.delay = GameRandom::Range(40, 70);
    _data.eventProbability = StartProbability;
    UpdateEventProbability(*drawn);
}

bool RandomEventsController::CheckEventBlocked()
{
    return TutorialController::InTutorial() || (TimeController::Day() == 1 && TimeController::Month() == 1)
        || UIController::CheckScreenBlocked();
}

bool RandomEventsController::RetirementDue()
{
    if (!EmployeesController::Exists())
        return false;
    const std::vector<Employee>& staff = EmployeesController::GetEmployees();
    return std::any_of(staff.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(staff.size())),
        staff.end(), [](const Employee& employee) { return employee.age >= RetirementAge; });
}

std::optional<RandomEvent> RandomEventsController::SelectRandomEvent()
{
    IntDictionary& weights = _data.eventProbabilities;
    std::int64_t sum = 0;
    for (const RandomEvent& event : _randomEvents) {
        const std::int32_t weight = weights.Get(event.Key, event.Probability);
        weights.Set(event.Key, weight);
        sum += weight;
    }
    // The sum is kept in 64 bits and brought down here because the draw below takes a 32-bit
    // bound.
    if (sum > WeightsCeiling) {
        sum = 0;
        for (const RandomEvent& event : _randomEvents) {
            const std::int32_t weight = weights.At(event.Key) / WeightsDivisor;
            weights.Set(event.Key, weight);
            sum += weight;
        }
    }
    if (sum <= 0)
        return std::nullopt;
    // Walks the weights until the drawn number is used up. With weights 10, 10 and 1 the sum is
    // 21, and a draw of 15 leaves 5 after the first and -5 after the second, which wins.
    std::int64_t left = GameRandom::Range(0, static_cast<std::int32_t>(sum));
    for (const auto& [key, weight] : weights) {
        if (weight == 0)
            continue;
        left -= weight;
        if (left < 0) {
            const auto it = std::find_if(_randomEvents.begin(), _randomEvents.end(),
                [&key](const RandomEvent& event) { return event.Key == key; });
            // A stored key may have no event in the catalogue; then nothing is drawn.
            if (it == _randomEvents.end())
                return std::nullopt;
            return *it;
        }
    }
    return std::nullopt;
}

// Everything but the event that happened doubles, so its relative chance falls: two weights of 10
// become 10 and 20, and its share goes from a half to a third. A single-call event drops to 0, and
// later doublings leave it there.
void RandomEventsController::UpdateEventProbability(const RandomEvent& happened)
{
    IntDictionary& weights = _data.eventProbabilities;
    for (const RandomEvent& event : _randomEvents) {
        if (event.Key == happened.Key)
            continue;
        weights.Set(event.Key, Doubled(weights.Get(event.Key, event.Probability)));
    }
    if (happened.SingleCall)
        weights.Set(happened.Key, 0);
    if (_data.recentEvents.size() >= RecentEventsKept)
        _data.recentEvents.erase(_data.recentEvents.begin());
    _data.recentEvents.push_back(happened.Key);
}

void RandomEventsController::RegisterTimerAction(const std::string& key, std::function<void()> action)
{
    _timerActions[key] = std::move(action);
}

void RandomEventsController::RegisterDevelopmentProcessCallback(const std::string& key, std::function<void()> callback)
{
    _developmentProcessCallbacks[key] = std::move(callback);
}

} // namespace brannoch
