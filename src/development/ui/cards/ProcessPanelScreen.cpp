/*
 * Gives the page read-only values of the side process's card, asked anew from ProjectCards at each
 * read, so no value is copied into the screen. The links made in the constructor carry the card's
 * events until the destructor cuts them.
 */
#include "ProcessPanelScreen.h"

#include "development/cards/ProjectCards.h"
#include "development/ui/cards/CardLinks.h"

namespace brannoch {

namespace {
const DevelopmentProcessPanel* Card()
{
    return ProjectCards::Exists() ? &ProjectCards::Instance().Process() : nullptr;
}
} // namespace

ProcessPanelScreen::ProcessPanelScreen(QObject* parent)
    : QObject(parent)
{
    if (!ProjectCards::Exists())
        return;
    DevelopmentProcessPanel& card = ProjectCards::Instance().Process();
    LinkCard(card, this, _links);
}

ProcessPanelScreen::~ProcessPanelScreen()
{
    // A sigc::connection doesn't disconnect when it is destroyed, so a link left here could call a
    // deleted screen.
    for (sigc::connection& link : _links)
        link.disconnect();
}

bool ProcessPanelScreen::shown() const
{
    return Card() && Card()->Shown();
}

QString ProcessPanelScreen::title() const
{
    return Card() ? QString::fromStdString(Card()->Title()) : QString();
}

QString ProcessPanelScreen::status() const
{
    return Card() ? QString::fromStdString(Card()->Status()) : QString();
}

QString ProcessPanelScreen::icon() const
{
    return Card() ? QString::fromStdString(Card()->Icon()) : QString();
}

qreal ProcessPanelScreen::progress() const
{
    return Card() ? static_cast<double>(Card()->Progress()) : 0;
}

} // namespace brannoch
