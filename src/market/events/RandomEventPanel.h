#pragma once

#include "core/data/Color32.h"
#include "core/data/RandomEvent.h"
#include "interface/hud/OverlayPanel.h"

#include <cstdint>
#include <optional>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

class Tweener;

/// The dialog in which a random event happens: it waits its turn among the full-screen screens, applies the event
/// when it comes to the front and types out its text, then offers the close button of a plain event or the choices
/// of a dilemma; an accepted choice with something to say types that out and offers the close button. The times are
/// real seconds from the opening or from the click; the screen draws what this decides.
class RandomEventPanel {
public:
    static constexpr const char* DefaultBackgroundSprite = "random_event.default";
    static constexpr Color32 DefaultBackgroundColor { 175, 240, 255, 255 };
    static constexpr float TypingSeconds = 1.5f;
    static constexpr float FadeSeconds = 0.25f;
    /// A plain event's close button starts to fade in this long after the opening.
    static constexpr float PlainCloseDelay = 2.0f;
    /// Choice i starts to fade in at ChoicesDelay + ChoiceStagger * i.
    static constexpr float ChoicesDelay = 1.5f;
    static constexpr float ChoiceStagger = 0.25f;
    /// The text's height in the card: lower with one or two choices, higher with three or more.
    static constexpr float TextOffset = 50;
    static constexpr float RaisedTextOffset = 150;

    /// `tweener` runs the delays and must outlive the dialog. The newest dialog is the scene's.
    explicit RandomEventPanel(Tweener& tweener);
    ~RandomEventPanel();
    RandomEventPanel(const RandomEventPanel&) = delete;
    RandomEventPanel& operator=(const RandomEventPanel&) = delete;

    /// The scene's dialog, or null.
    static RandomEventPanel* Current() { return _current; }

    /// The scene's layers of the dialog; each showing queues them with its own opening.
    void SetOverlay(OverlayPanel overlay) { _overlay = std::move(overlay); }

    /// Queues the dialog for the event; the event happens when the dialog comes to the front. Without an overlay
    /// queue in the scene the dialog opens at once.
    void ShowRandomEvent(const RandomEvent& event);
    void ClickDilemmaButton(std::int32_t button);
    void Close();

    bool Showing() const { return _event.has_value(); }
    const std::string& Key() const;
    /// The sprite key of the background and its colour, each channel 0 to 255.
    const std::string& Background() const { return _background; }
    Color32 BackgroundColor() const { return _backgroundColor; }
    /// The event's text, or the response once one is shown.
    const std::string& Text() const { return _text; }
    const std::vector<std::string>& Choices() const { return _choices; }
    bool ResponseShown() const { return _responseShown; }
    float TextPosition() const { return _textPosition; }
    /// The choices are locked: they only work once all have faded in, and never after one was accepted.
    bool ChoicesLocked() const { return _clicked; }
    /// The close button has started to show.
    bool CloseShown() const { return _closeShown; }
    /// Seconds from the opening until choice i starts to fade in.
    static float ChoiceDelay(std::size_t index) { return ChoicesDelay + ChoiceStagger * static_cast<float>(index); }

    /// The dialog came to the front with an event (its text to be typed, its choices or close button to fade in).
    sigc::signal<void()> onOpened;
    /// A choice was refused: its label pulses red.
    sigc::signal<void(std::int32_t button)> onRefused;
    /// An accepted choice's response is to be typed out after the choices and the text fade out.
    sigc::signal<void()> onResponse;
    /// The choices unlocked or the close button showed.
    sigc::signal<void()> onChanged;

private:
    static inline RandomEventPanel* _current = nullptr;

    void Open(const RandomEvent& event);
    void ShowCloseAfter(float seconds);

    Tweener& _tweener;
    OverlayPanel _overlay;
    std::optional<RandomEvent> _event;
    std::string _background;
    Color32 _backgroundColor;
    std::string _text;
    std::vector<std::string> _choices;
    float _textPosition = TextOffset;
    bool _clicked = true;
    bool _closeShown = false;
    bool _responseShown = false;
};

} // namespace brannoch
