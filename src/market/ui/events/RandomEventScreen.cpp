/*
 * Links the random event panel to the scene in both directions. The constructor turns the panel's
 * signals into Qt signals, and the getters read the panel's present state whenever a binding asks,
 * so no event data is copied here. attach gives the panel references to the scene's items for its
 * animations, while choose and close pass on clicks. Without a current panel the getters give
 * defaults and the calls do nothing.
 */
#include "RandomEventScreen.h"

#include "interface/hud/OverlayPanel.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "interface/ui/animation/QuickElement.h"
#include "market/events/RandomEventPanel.h"

namespace brannoch {

namespace {
ElementRef RefOf(QQuickItem* item)
{
    // A null item gives an empty reference, so a scene may leave out a layer.
    return item ? ElementRef(QuickElement::For(item)) : ElementRef();
}
} // namespace

RandomEventScreen::RandomEventScreen(QObject* parent)
    : QObject(parent)
{
    RandomEventPanel* panel = Panel();
    if (!panel)
        return;
    // The picture, key and choices are bound to opened, the text to textChanged and the lock and
    // close button to stateChanged, so a new event needs these three signals.
    _links.push_back(panel->onOpened.connect([this] {
        Q_EMIT opened();
        Q_EMIT textChanged();
        Q_EMIT stateChanged();
    }));
    _links.push_back(panel->onChanged.connect([this] { Q_EMIT stateChanged(); }));
    _links.push_back(panel->onRefused.connect([this](std::int32_t index) { Q_EMIT refused(index); }));
    // The response signal goes last, so that bindings have already been told of the new text when
    // the scene starts typing it.
    _links.push_back(panel->onResponse.connect([this] {
        Q_EMIT textChanged();
        Q_EMIT stateChanged();
        Q_EMIT response();
    }));
}

RandomEventScreen::~RandomEventScreen()
{
    // The linked lambdas hold this screen's pointer, so they must be cut before it is gone.
    for (sigc::connection& link : _links)
        link.disconnect();
    if (RandomEventPanel* panel = Panel())
        panel->SetOverlay({});
}

RandomEventPanel* RandomEventScreen::Panel() const
{
    // Looked up on each call instead of stored, so callers must check for null.
    return RandomEventPanel::Current();
}

QString RandomEventScreen::key() const
{
    return Panel() ? Q(Panel()->Key()) : QString();
}

QString RandomEventScreen::text() const
{
    return Panel() ? Q(Panel()->Text()) : QString();
}

QString RandomEventScreen::background() const
{
    return Panel() ? Q(Panel()->Background()) : QString::fromLatin1(RandomEventPanel::DefaultBackgroundSprite);
}

QColor RandomEventScreen::backgroundColor() const
{
    const Color32 colour = Panel() ? Panel()->BackgroundColor() : RandomEventPanel::DefaultBackgroundColor;
    return ToQColor(colour);
}

QStringList RandomEventScreen::choices() const
{
    QStringList choices;
    if (Panel())
        for (const std::string& choice : Panel()->Choices())
            choices.push_back(Q(choice));
    return choices;
}

bool RandomEventScreen::choicesLocked() const
{
    // No panel counts as locked, unlike the two checks below, which then answer false.
    return !Panel() || Panel()->ChoicesLocked();
}

bool RandomEventScreen::closeShown() const
{
    return Panel() && Panel()->CloseShown();
}

bool RandomEventScreen::responseShown() const
{
    return Panel() && Panel()->ResponseShown();
}

void RandomEventScreen::attach(QQuickItem* background, QQuickItem* foreground, QQuickItem* transitionImage,
    QQuickItem* hiddenDuringTransition, const QVariantList& cards)
{
    Guarded("random event dialog layers", [&] {
        RandomEventPanel* panel = Panel();
        if (!panel)
            return;
        OverlayPanel overlay;
        overlay.bgCanvas = RefOf(background);
        overlay.fgCanvas = RefOf(foreground);
        overlay.animImage = RefOf(transitionImage);
        overlay.animDisableObject = RefOf(hiddenDuringTransition);
        // An entry that is not a QQuickItem is skipped, so later cards move up: with a bad second
        // entry, the third card becomes panels[1].
        for (const QVariant& card : cards)
            if (auto* item = qobject_cast<QQuickItem*>(card.value<QObject*>()))
                overlay.panels.push_back(RefOf(item));
        panel->SetOverlay(std::move(overlay));
    });
}

qreal RandomEventScreen::choiceDelay(int index) const
{
    // A negative index is raised to 0 first, since casting -1 to size_t would give a huge number.
    return RandomEventPanel::ChoiceDelay(static_cast<std::size_t>(std::max(index, 0)));
}

void RandomEventScreen::choose(int index)
{
    Guarded("random event choice", [this, index] {
        if (RandomEventPanel* panel = Panel())
            panel->ClickDilemmaButton(index);
    });
}

void RandomEventScreen::close()
{
    Guarded("random event close", [this] {
        if (RandomEventPanel* panel = Panel())
            panel->Close();
    });
}

} // namespace brannoch
