/*
 * Reads the running contract's card for the page and follows its events through links that last as
 * long as the screen. The card is looked up anew for each value; without one the getters give
 * false, 0 or empty text.
 */
#include "TaskPanelScreen.h"

#include "development/cards/ProjectCards.h"
#include "development/ui/cards/CardLinks.h"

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
    LinkCard(card, this, _links);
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
    // This and failed() are both false while the outcome is neither of the two, or when there is
    // no card.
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
    // `design` only picks which required total `remaining` is measured against.
    return static_cast<double>(
        TaskPanel::CounterFill(remaining, design ? Card()->DesignRequired() : Card()->TechnologyRequired()));
}

} // namespace brannoch
