#include "ConsolePanelScreen.h"

#include "development/cards/ProjectCards.h"
#include "development/ui/cards/CardLinks.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

namespace {
const ConsoleDevelopmentPanel* Card()
{
    return ProjectCards::Exists() ? &ProjectCards::Instance().Console() : nullptr;
}
} // namespace

ConsolePanelScreen::ConsolePanelScreen(QObject* parent)
    : QObject(parent)
{
    if (!ProjectCards::Exists())
        return;
    ConsoleDevelopmentPanel& card = ProjectCards::Instance().Console();
    LinkCard(card, this, _links);
    _links.push_back(card.onReady.connect([this] { Q_EMIT becameReady(); }));
    LinkCardPanels(card, this, _links);
}

ConsolePanelScreen::~ConsolePanelScreen()
{
    for (sigc::connection& link : _links)
        link.disconnect();
}

bool ConsolePanelScreen::shown() const
{
    return Card() && Card()->Shown();
}

bool ConsolePanelScreen::ready() const
{
    return Card() && Card()->Ready();
}

QString ConsolePanelScreen::title() const
{
    return Card() ? QString::fromStdString(Card()->Title()) : QString();
}

QString ConsolePanelScreen::status() const
{
    return Card() ? QString::fromStdString(Card()->Status()) : QString();
}

QString ConsolePanelScreen::hypeText() const
{
    return Card() ? QString::fromStdString(Card()->HypeText()) : QString();
}

qreal ConsolePanelScreen::progress() const
{
    return Card() ? static_cast<qreal>(Card()->Progress()) : 0;
}

bool ConsolePanelScreen::aspectsExpanded() const
{
    return Card() && Card()->AspectsExpanded();
}

QVariantList ConsolePanelScreen::aspects() const
{
    QVariantList list;
    if (Card())
        for (const float aspect : Card()->Aspects())
            list.push_back(static_cast<qreal>(aspect));
    return list;
}

bool ConsolePanelScreen::hypeShown() const
{
    return Card() && Card()->HypeShown();
}

qreal ConsolePanelScreen::hype() const
{
    return Card() ? static_cast<qreal>(Card()->Hype()) / 100 : 0;
}

void ConsolePanelScreen::release()
{
    Guarded("The console's release button", [] {
        if (ProjectCards::Exists())
            ProjectCards::Instance().Console().Release();
    });
}

void ConsolePanelScreen::expandAspects()
{
    Guarded("Opening the console's aspects", [] {
        if (ProjectCards::Exists())
            ProjectCards::Instance().Console().ExpandAspectsPanel();
    });
}

void ConsolePanelScreen::shrinkAspects()
{
    Guarded("Closing the console's aspects", [] {
        if (ProjectCards::Exists())
            ProjectCards::Instance().Console().ShrinkAspectsPanel();
    });
}

} // namespace brannoch
