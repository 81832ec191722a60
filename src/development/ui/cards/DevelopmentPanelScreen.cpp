/*
 * Exposes the current project card's state to QML as plain values. Each getter reads the card
 * afresh through Card() and falls back to false, an empty list or a single slot when there is no
 * ProjectCards instance.
 */
#include "DevelopmentPanelScreen.h"

#include "development/cards/ProjectCards.h"

#include <QVariantMap>

namespace brannoch {

namespace {
// The pointer is fetched at each use and not stored, so callers must test it for null.
DevelopmentPanel* Card()
{
    return ProjectCards::Exists() ? &ProjectCards::Instance().Project() : nullptr;
}
} // namespace

DevelopmentPanelScreen::DevelopmentPanelScreen(QObject* parent)
    : ProjectCardScreen(parent, &Card)
{ }

bool DevelopmentPanelScreen::finishing() const
{
    return Card() && Card()->GetStageType() == DevelopmentPanel::StageType::Finishing;
}

bool DevelopmentPanelScreen::done() const
{
    return Card() && Card()->BugFixFinished();
}

bool DevelopmentPanelScreen::paused() const
{
    return Card() && Card()->Paused();
}

QVariantList DevelopmentPanelScreen::bars() const
{
    QVariantList list;
    if (!Card())
        return list;
    for (const DevelopmentPanel::StageBar& bar : Card()->Bars())
        list.push_back(QVariantMap {
            { "holder", bar.holderShown }, { "shown", bar.shown }, { "value", static_cast<double>(bar.value) } });
    return list;
}

// Counts the bars whose holder is shown, but never reports fewer than one: no card or no visible
// holder still gives 1.
int DevelopmentPanelScreen::barSlots() const
{
    int slots = 0;
    if (Card()) {
        for (const DevelopmentPanel::StageBar& bar : Card()->Bars())
            slots += bar.holderShown ? 1 : 0;
    }
    return slots > 0 ? slots : 1;
}

bool DevelopmentPanelScreen::aspectsShown() const
{
    return Card() && Card()->AspectsShown();
}

} // namespace brannoch
