#include "ProcessPanelScreen.h"

#include "development/cards/ProjectCards.h"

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
    _links.push_back(card.onChanged.connect([this](bool animated) {
        Q_EMIT stateChanged();
        Q_EMIT textsChanged();
        Q_EMIT moved(animated);
    }));
    _links.push_back(card.onTexts.connect([this] { Q_EMIT textsChanged(); }));
    _links.push_back(card.onDisable.connect([this] {
        Q_EMIT shrinkAway();
        Q_EMIT stateChanged();
    }));
}

ProcessPanelScreen::~ProcessPanelScreen()
{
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
