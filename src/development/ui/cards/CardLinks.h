#pragma once

#include <QObject>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// Ties a card's screen to the card's events, the same way for every card of the main screen: a change redraws
/// the card and moves its figures, new texts are rewritten, and the card pops in or shrinks away. A card that never
/// pops in by itself has no enable event.
template <typename Card, typename Screen>
void LinkCard(Card& card, Screen* screen, std::vector<sigc::connection>& links)
{
    links.push_back(card.onChanged.connect([screen](bool animated) {
        Q_EMIT screen->stateChanged();
        Q_EMIT screen->textsChanged();
        Q_EMIT screen->moved(animated);
    }));
    links.push_back(card.onTexts.connect([screen] { Q_EMIT screen->textsChanged(); }));
    if constexpr (requires { card.onEnable; }) {
        links.push_back(card.onEnable.connect([screen] {
            Q_EMIT screen->stateChanged();
            Q_EMIT screen->popIn();
        }));
    }
    links.push_back(card.onDisable.connect([screen] {
        Q_EMIT screen->shrinkAway();
        Q_EMIT screen->stateChanged();
    }));
}

/// Ties a project card's aspect bars and hype gauge to its screen: each redraws the card and plays its move.
template <typename Card, typename Screen>
void LinkCardPanels(Card& card, Screen* screen, std::vector<sigc::connection>& links)
{
    links.push_back(card.onAspectsPanel.connect([screen](bool expanded) {
        Q_EMIT screen->stateChanged();
        Q_EMIT screen->aspectsPanel(expanded);
    }));
    links.push_back(card.onHypePanel.connect([screen](bool shown) {
        Q_EMIT screen->stateChanged();
        Q_EMIT screen->hypePanel(shown);
    }));
}

} // namespace brannoch
