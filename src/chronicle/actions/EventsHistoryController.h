#pragma once

#include "core/utility/SoleInstance.h"

#include <string>
#include <vector>

#include <sigc++/connection.h>

namespace brannoch {

/// The save's dated history of world events, kept in the order they were written. One lives in the game scene;
/// its static operations reach it.
class EventsHistoryController : public SoleInstance<EventsHistoryController, "an events history"> {
public:
    struct EventData {
        std::string date;
        std::string key;
        std::vector<std::string> parameters;

        bool operator==(const EventData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("date", self.date);
            field("key", self.key);
            field("parameters", self.parameters);
        }
    };

    /// The stored record, "events_history".
    struct SaveData {
        std::vector<EventData> events;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("events", self.events);
        }
    };

    static constexpr const char* FileKey = "events_history";

    EventsHistoryController();
    ~EventsHistoryController();

    static void WriteEvent(EventData event);

    /// The scene's load step: reads the slot's history (none is an empty one), then registers the writer. Throws
    /// RecordError with nothing changed.
    void LoadData();
    void Save() const;

    const std::vector<EventData>& Events() const { return _data.events; }

private:
    SaveData _data;
    sigc::connection _writer;
};

} // namespace brannoch
