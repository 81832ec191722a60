/*
 * Runs one event dialog as a small state machine. ShowRandomEvent queues an overlay whose opening
 * calls Open; Open resets the state, applies the event and starts a delay that shows the close
 * button or unlocks the choices. ClickDilemmaButton then ends in a refusal, a response or Close.
 * Delays are registered under `this`, and Open, Close and the destructor kill them so that none
 * acts on an older event or a destroyed dialog.
 */
#include "market/events/RandomEventPanel.h"

#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "interface/hud/UIController.h"
#include "platform/log/Log.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cctype>

namespace brannoch {

namespace {
bool Blank(const std::string& text)
{
    // Empty text counts as blank too. The unsigned char matters, as isspace is undefined for
    // negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : ",") + text;
    return joined;
}
} // namespace

RandomEventPanel::RandomEventPanel(Tweener& tweener)
    : _tweener(tweener)
{
    _current = this;
}

RandomEventPanel::~RandomEventPanel()
{
    _tweener.Kill(this);
    // A newer dialog may have taken the place already, and must keep it.
    if (_current == this)
        _current = nullptr;
}

const std::string& RandomEventPanel::Key() const
{
    static const std::string none;
    return _event ? _event->Key : none;
}

void RandomEventPanel::ShowRandomEvent(const RandomEvent& event)
{
    OverlayPanel overlay = _overlay;
    // The event is captured by value, since the queue may open the dialog after the caller's event
    // is gone.
    overlay.openAction = [this, event] { Open(event); };
    if (UIController::Exists())
        UIController::Instance().ShowOverlayPanel(std::move(overlay));
    else
        Open(event);
}

void RandomEventPanel::Open(const RandomEvent& event)
{
    _tweener.Kill(this);
    _clicked = true;
    _closeShown = false;
    _responseShown = false;
    _event = event;
    if (Blank(event.Background)) {
        _background = DefaultBackgroundSprite;
        _backgroundColor = DefaultBackgroundColor;
    } else {
        _background = event.Background;
        _backgroundColor = event.BackgroundColor;
    }
    _text.clear();
    _choices.clear();
    _textPosition = TextOffset;
    // The event takes effect here, before the choices are asked for, so their texts see its
    // result.
    _text = event.InvokeAndGetText ? event.InvokeAndGetText() : std::string();
    if (!event.IsDilemma) {
        ShowCloseAfter(PlainCloseDelay);
    } else {
        _choices = event.DilemmaTextFunction ? event.DilemmaTextFunction() : std::vector<std::string>();
        Log::Info("Dilemma button texts: " + Joined(_choices));
        if (_choices.size() >= 3)
            _textPosition = RaisedTextOffset;
        // One stagger past the last choice: with three, the last starts to fade in at 2.0 seconds
        // and all unlock at 2.25.
        _tweener.Delay(this, ChoiceDelay(_choices.size()), [this] {
            _clicked = false;
            onChanged.emit();
        });
    }
    onOpened.emit();
}

void RandomEventPanel::ShowCloseAfter(float seconds)
{
    _tweener.Delay(this, seconds, [this] {
        _closeShown = true;
        onChanged.emit();
    });
}

void RandomEventPanel::ClickDilemmaButton(std::int32_t button)
{
    // A button the event did not offer is no choice: the events read every other index as one of their own.
    if (_clicked || !_event || !_event->DilemmaButtonAction || button < 0
        || static_cast<std::size_t>(button) >= _choices.size())
        return;
    // A refusal leaves `_clicked` false, so the player can pick another choice.
    const auto [accepted, response] = _event->DilemmaButtonAction(button);
    if (!accepted) {
        HapticController::PlayError();
        AudioController::PlayErrorSound();
        onRefused.emit(button);
        return;
    }
    _clicked = true;
    if (Blank(response)) {
        Close();
        return;
    }
    _text = response;
    _responseShown = true;
    // The choices and the text fade out first; the response is typed after them.
    ShowCloseAfter(FadeSeconds + TypingSeconds);
    onResponse.emit();
}

void RandomEventPanel::Close()
{
    if (!_event)
        return;
    _tweener.Kill(this);
    // Emptied before the overlay closes, so a repeated Close returns at once.
    _event.reset();
    _clicked = true;
    _closeShown = false;
    onChanged.emit();
    if (UIController::Exists())
        UIController::Instance().CloseOverlayPanel();
}

} // namespace brannoch
