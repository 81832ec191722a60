#pragma once

#include "core/data/RandomEvent.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch {

class RandomEventsServices;

/// Decides on which game days something unexpected strikes the studio, and what: after each event a cool-down,
/// then a chance that grows day by day until a roll succeeds; a member of staff of 60 or older retires first,
/// otherwise one event of the catalogue is drawn by weight. It also runs what an event leaves behind: a day timer
/// and a callback that waits for the studio's timed development process. One lives in the game scene; its static
/// operations reach it.
class RandomEventsController : public SoleInstance<RandomEventsController, "a random events scheduler"> {
public:
    /// The stored record, "random_events_data".
    struct SaveData {
        std::int32_t delay = 75;
        float eventProbability = 0.005f;
        IntDictionary eventProbabilities;
        std::vector<std::string> recentEvents;
        bool hasDevelopmentProcess = false;
        std::string developmentProcessKey;
        std::vector<std::string> developmentProcessParams;
        std::int32_t timer = 0;
        std::string timerActionKey;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("delay", self.delay);
            field("eventProbability", self.eventProbability);
            field("eventProbabilities", self.eventProbabilities);
            field("recentEvents", self.recentEvents);
            field("hasDevelopmentProcess", self.hasDevelopmentProcess);
            field("developmentProcessKey", self.developmentProcessKey);
            field("developmentProcessParams", self.developmentProcessParams);
            field("timer", self.timer);
            field("timerActionKey", self.timerActionKey);
        }
    };

    static constexpr const char* FileKey = "random_events_data";
    /// The event text table beside the language files.
    static constexpr const char* TextTable = "RandomEvents/";

    explicit RandomEventsController(RandomEventsServices* services = nullptr);
    ~RandomEventsController();

    /// The load step: the record, its save writer, the text table and the catalogue.
    void LoadData();
    void DailyUpdate();
    /// A day on which nothing may strike: the tutorial runs, it is the 1st of January, or an app or a queued
    /// full-screen panel covers the game.
    static bool CheckEventBlocked();

    /// The key's text in the event table, or the key itself; its first character upper-cased either way.
    static std::string GetString(const std::string& key);

    /// Hands the event to its dialog when its condition holds; returns the condition's result.
    bool InvokeRandomEvent(const RandomEvent& event);
    /// The weighted draw; none when every weight is 0.
    std::optional<RandomEvent> SelectRandomEvent();
    void UpdateEventProbability(const RandomEvent& happened);

    /// The events write the timer and the pending callback fields directly.
    SaveData& Data() { return _data; }
    const std::vector<RandomEvent>& Events() const { return _randomEvents; }

    /// The catalogue's follow-ups, registered while it is built.
    void RegisterTimerAction(const std::string& key, std::function<void()> action);
    void RegisterDevelopmentProcessCallback(const std::string& key, std::function<void()> callback);

    RandomEventsServices* Services() const { return _services; }

private:
    void BuildCatalogue();
    /// Someone besides the player's own character is old enough to retire.
    static bool RetirementDue();

    RandomEventsServices* _services;
    SaveData _data;
    bool _loaded = false;
    std::vector<RandomEvent> _randomEvents;
    std::map<std::string, std::function<void()>> _timerActions;
    std::map<std::string, std::function<void()>> _developmentProcessCallbacks;
    sigc::connection _writer;
};

} // namespace brannoch
