/*
 * Turns a project card's values into Qt types and passes the page's button presses on to the card.
 * Everything goes through `_card`, which looks the card up at each call and answers with false,
 * zero or empty text when there is none, so the text and flag getters need no check.
 */
#include "ProjectCardScreen.h"

#include "interface/ui/ScreenGuard.h"

namespace brannoch {

ProjectCardScreen::~ProjectCardScreen()
{
    for (sigc::connection& link : _links)
        link.disconnect();
}

bool ProjectCardScreen::shown() const
{
    return _card->Shown();
}

QString ProjectCardScreen::title() const
{
    return QString::fromStdString(_card->Title());
}

QString ProjectCardScreen::status() const
{
    return QString::fromStdString(_card->Status());
}

QString ProjectCardScreen::hypeText() const
{
    return QString::fromStdString(_card->HypeText());
}

bool ProjectCardScreen::aspectsExpanded() const
{
    return _card->AspectsExpanded();
}

QVariantList ProjectCardScreen::aspects() const
{
    QVariantList list;
    // Without a card Aspects() would give four zeros; the check makes the list empty instead.
    if (_card->Exists()) {
        for (const float aspect : _card->Aspects())
            list.push_back(static_cast<qreal>(aspect));
    }
    return list;
}

bool ProjectCardScreen::hypeShown() const
{
    return _card->HypeShown();
}

qreal ProjectCardScreen::hype() const
{
    // The gauge gets a fraction: a hype of 45 becomes 0.45.
    return static_cast<qreal>(_card->Hype()) / 100;
}

void ProjectCardScreen::release()
{
    Guarded("The project card's release button", [this] { _card->Release(); });
}

void ProjectCardScreen::expandAspects()
{
    Guarded("Opening the project's aspects", [this] { _card->ExpandAspectsPanel(); });
}

void ProjectCardScreen::shrinkAspects()
{
    Guarded("Closing the project's aspects", [this] { _card->ShrinkAspectsPanel(); });
}

} // namespace brannoch
