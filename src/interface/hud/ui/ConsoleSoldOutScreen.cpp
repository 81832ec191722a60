/*
 * Carries the sold-out dialog's state from the HUD to QML and the player's choices back. It keeps
 * no copy of that state: the getters read the HUD anew each time, and the HUD's single signal is
 * passed on as changed, which makes bindings read all the properties again.
 */
#include "ConsoleSoldOutScreen.h"

#include "interface/hud/UIController.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

namespace {
// Asked before each read, so that a screen without a HUD answers false, 0 or an empty text.
bool Hud()
{
    return UIController::Exists();
}
} // namespace

ConsoleSoldOutScreen::ConsoleSoldOutScreen(QObject* parent)
    : QObject(parent)
{
    // The HUD must already exist here for its changes to be followed, as the connection is not
    // tried again later.
    if (Hud())
        _changed = UIController::Instance().onConsoleAdditionalCopiesChanged.connect([this] { Q_EMIT changed(); });
}

ConsoleSoldOutScreen::~ConsoleSoldOutScreen()
{
    // The connected lambda holds this screen's pointer, so it must not be called after the screen
    // is gone.
    _changed.disconnect();
}

bool ConsoleSoldOutScreen::shown() const
{
    return Hud() && UIController::Instance().ConsoleAdditionalCopiesShown();
}

bool ConsoleSoldOutScreen::productionShown() const
{
    return Hud() && UIController::Instance().ConsoleAdditionalCopiesProductionShown();
}

QString ConsoleSoldOutScreen::text() const
{
    return Hud() ? QString::fromStdString(UIController::Instance().ConsoleAdditionalCopiesText()) : QString();
}

QString ConsoleSoldOutScreen::copiesText() const
{
    return Hud() ? QString::fromStdString(UIController::Instance().ConsoleAdditionalCopiesSliderText()) : QString();
}

QString ConsoleSoldOutScreen::balanceText() const
{
    return Hud() ? QString::fromStdString(UIController::Instance().ConsoleAdditionalCopiesBalanceText()) : QString();
}

int ConsoleSoldOutScreen::sliderValue() const
{
    // The cast cuts off the fraction, so a HUD value of 37.9 reads as 37.
    return Hud() ? static_cast<int>(UIController::Instance().ConsoleAdditionalCopiesSliderValue()) : 0;
}

void ConsoleSoldOutScreen::stopSales()
{
    Guarded("Stopping a console's sales", [] { UIController::Instance().StopConsoleSalesClick(); });
}

void ConsoleSoldOutScreen::produceMore()
{
    Guarded("Choosing more copies", [] { UIController::Instance().ProduceMoreCopiesClick(); });
}

void ConsoleSoldOutScreen::cancelProduction()
{
    Guarded("Going back from more copies", [] { UIController::Instance().CancelAdditionalCopiesProduction(); });
}

void ConsoleSoldOutScreen::confirmProduction()
{
    Guarded("Making more copies", [] { UIController::Instance().ConfirmAdditionalCopiesProduction(); });
}

void ConsoleSoldOutScreen::setSlider(int percent)
{
    Guarded("Choosing the copies",
        [percent] { UIController::Instance().ConsoleAdditionalCopiesSliderValueChanged(static_cast<float>(percent)); });
}

} // namespace brannoch
