/*
 * Reads the console project's card afresh on each query, giving not ready and zero progress when
 * there are no project cards, and passes the card's ready event on as a signal.
 */
#include "ConsolePanelScreen.h"

#include "development/cards/ProjectCards.h"

namespace brannoch {

namespace {
ConsoleDevelopmentPanel* Card()
{
    return ProjectCards::Exists() ? &ProjectCards::Instance().Console() : nullptr;
}
} // namespace

ConsolePanelScreen::ConsolePanelScreen(QObject* parent)
    : ProjectCardScreen(parent, &Card)
{
    if (ConsoleDevelopmentPanel* card = Card())
        Keep(card->onReady.connect([this] { Q_EMIT becameReady(); }));
}

bool ConsolePanelScreen::ready() const
{
    return Card() && Card()->Ready();
}

qreal ConsolePanelScreen::progress() const
{
    return Card() ? static_cast<qreal>(Card()->Progress()) : 0;
}

} // namespace brannoch
