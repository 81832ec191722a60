#include "TaskPanelScreen.h"

#include "development/cards/ProjectCards.h"

namespace brannoch {

namespace {
const TaskPanel* Card()
{
    return ProjectCards::Exists() ? &ProjectCards::Instance().Task() : nullptr;
}
} // namespace

TaskPanelScreen::TaskPanelScreen(QObject* parent)
    : QObject(parent)
{
    if (!ProjectCards::Exists())
        return;
    TaskPanel& card = ProjectCards::Instance().Task();
    _links.push_back(card.onChanged.connect([this](bool animated) {
        Q_EMIT stateChanged();
        Q_EMIT textsChanged();
        Q_EMIT moved(animated);
    }));
    _links.push_back(card.onTexts.connect([this] { Q_EMIT textsChanged(); }));
    _links.push_back(card.onEnable.connect([this] {
        Q_EMIT stateChanged();
        Q_EMIT popIn();
    }));
    _links.push_back(card.onDisable.connect([this] {
        Q_EMIT shrinkAway();
        Q_EMIT stateChanged();
    }));
}

TaskPanelScreen::~TaskPanelScreen()
{
    for (sigc::connection& link : _links)
        link.disconnect();
}

bool TaskPanelScreen::shown() const
{
    return Card() && Card()->Shown();
}

QString TaskPanelScreen::title() const
{
    return Card() ? QString::fromStdString(Card()->Title()) : QString();
}

int TaskPanelScreen::daysLeft() const
{
    return Card() ? Card()->DaysLeft() : 0;
}

qreal TaskPanelScreen::timeLeft() const
{
    return Card() ? static_cast<double>(Card()->TimeLeft()) : 0;
}

bool TaskPanelScreen::succeeded() const
{
    return Card() && Card()->GetOutcome() == TaskPanel::Outcome::Success;
}

bool TaskPanelScreen::failed() const
{
    return Card() && Card()->GetOutcome() == TaskPanel::Outcome::Failure;
}

QString TaskPanelScreen::successText() const
{
    return Card() ? QString::fromStdString(Card()->SuccessText()) : QString();
}

qreal TaskPanelScreen::fill(int remaining, bool design) const
{
    if (!Card())
        return 0;
    return static_cast<double>(
        TaskPanel::CounterFill(remaining, design ? Card()->DesignRequired() : Card()->TechnologyRequired()));
}

} // namespace brannoch
