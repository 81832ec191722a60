/*
 * Appends world events to a list in memory and writes the whole list into the save whenever the
 * save event fires; loading replaces the list.
 */
#include "chronicle/actions/EventsHistoryController.h"

#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"

namespace brannoch {

EventsHistoryController::EventsHistoryController() = default;

EventsHistoryController::~EventsHistoryController()
{
    _writer.disconnect();
}

void EventsHistoryController::WriteEvent(EventData event)
{
    Instance()._data.events.push_back(std::move(event));
}

void EventsHistoryController::LoadData()
{
    SaveData data;
    std::string json;
    if (SavesController::TryGetFile(FileKey, json))
        data = RecordJson::FromText<SaveData>(json);
    _data = std::move(data);
    // Without this a second load would leave two writers connected, each saving the list.
    _writer.disconnect();
    _writer = SavesController::OnSaveEvent().connect([this] { Save(); });
}

void EventsHistoryController::Save() const
{
    SavesController::SetFile(FileKey, RecordJson::ToText(_data));
}

} // namespace brannoch
