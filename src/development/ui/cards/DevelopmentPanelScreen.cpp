#include "DevelopmentPanelScreen.h"

#include "development/cards/ProjectCards.h"
#include "development/ui/cards/CardLinks.h"
#include "interface/ui/ScreenGuard.h"

#include <QVariantMap>

namespace brannoch {

namespace {
const DevelopmentPanel* Card()
{
    return ProjectCards::Exists() ? &ProjectCards::Instance().Project() : nullptr;
}
} // namespace

DevelopmentPanelScreen::DevelopmentPanelScreen(QObject* parent)
    : QObject(parent)
{
    if (!ProjectCards::Exists())
        return;
    DevelopmentPanel& card = ProjectCards::Instance().Project();
    LinkCard(card, this, _links);
    LinkCardPanels(card, this, _links);
}

DevelopmentPanelScreen::~DevelopmentPanelScreen()
{
    for (sigc::connection& link : _links)
        link.disconnect();
}

bool DevelopmentPanelScreen::shown() const
{
    return Card() && Card()->Shown();
}

QString DevelopmentPanelScreen::title() const
{
    return Card() ? QString::fromStdString(Card()->Title()) : QString();
}

QString DevelopmentPanelScreen::status() const
{
    return Card() ? QString::fromStdString(Card()->Status()) : QString();
}

QString DevelopmentPanelScreen::hypeText() const
{
    return Card() ? QString::fromStdString(Card()->HypeText()) : QString();
}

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

bool DevelopmentPanelScreen::aspectsExpanded() const
{
    return Card() && Card()->AspectsExpanded();
}

QVariantList DevelopmentPanelScreen::aspects() const
{
    QVariantList list;
    if (Card()) {
        for (const float aspect : Card()->Aspects())
            list.push_back(static_cast<double>(aspect));
    }
    return list;
}

bool DevelopmentPanelScreen::hypeShown() const
{
    return Card() && Card()->HypeShown();
}

qreal DevelopmentPanelScreen::hype() const
{
    return Card() ? static_cast<double>(Card()->Hype()) / 100 : 0;
}

void DevelopmentPanelScreen::release()
{
    Guarded("Releasing the game", [] {
        if (ProjectCards::Exists())
            ProjectCards::Instance().Project().Release();
    });
}

void DevelopmentPanelScreen::expandAspects()
{
    Guarded("Showing the aspects", [] {
        if (ProjectCards::Exists())
            ProjectCards::Instance().Project().ExpandAspectsPanel();
    });
}

void DevelopmentPanelScreen::shrinkAspects()
{
    Guarded("Showing the aspects", [] {
        if (ProjectCards::Exists())
            ProjectCards::Instance().Project().ShrinkAspectsPanel();
    });
}

} // namespace brannoch
