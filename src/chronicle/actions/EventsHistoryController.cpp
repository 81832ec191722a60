#include "chronicle/actions/EventsHistoryController.h"

#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"

#include <stdexcept>

namespace brannoch {

namespace {
EventsHistoryController* instance = nullptr;
} // namespace

EventsHistoryController::EventsHistoryController()
{
    if (instance)
        throw std::logic_error("The events history already exists");
    instance = this;
}

EventsHistoryController::~EventsHistoryController()
{
    _writer.disconnect();
    if (instance == this)
        instance = nullptr;
}

EventsHistoryController& EventsHistoryController::Instance()
{
    if (!instance)
        throw std::logic_error("There is no events history");
    return *instance;
}

bool EventsHistoryController::Exists()
{
    return instance != nullptr;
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
    _writer.disconnect();
    _writer = SavesController::OnSaveEvent().connect([this] { Save(); });
}

void EventsHistoryController::Save() const
{
    SavesController::SetFile(FileKey, RecordJson::ToText(_data));
}

} // namespace brannoch
