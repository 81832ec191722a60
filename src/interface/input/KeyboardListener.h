#pragma once

#include "interface/input/KeyboardInputController.h"

#include <functional>
#include <memory>
#include <sigc++/connection.h>
#include <sigc++/trackable.h>
#include <vector>

namespace brannoch {

/// Makes a button answer a shortcut while its screen is open: the key presses it as a click would. A screen with
/// text fields leaves the confirm key to the field being edited.
class KeyboardListener : public KeyboardInputController::IKeyboardListener,
                         public std::enable_shared_from_this<KeyboardListener>,
                         public sigc::trackable {
public:
    enum class EventType {
        Submit = 0,
        Cancel = 1,
        Prev = 2,
        Next = 3,
        Space = 4,
        SubmitOrCancel = 5,
        SubmitCancelOrSpace = 6
    };

    /// The stacks a listener of `type` joins.
    static std::vector<KeyboardInputController::Key> KeysOf(EventType type);

    explicit KeyboardListener(KeyboardInputController& controller)
        : _controller(controller)
    { }
    ~KeyboardListener() override;

    EventType eventType = EventType::Submit;
    bool useInputFields = false;
    /// Whether one of the screen's text fields is being edited.
    std::function<bool()> inputFieldEditing;
    /// Whether the button takes clicks now, and its click, with its sound and action.
    std::function<bool()> interactable;
    std::function<void()> click;

    /// The element became active: the listener joins the stacks of its event type.
    void Activate();
    /// The element became inactive: it leaves them.
    void Deactivate();
    bool Active() const { return _active; }
    /// A text field of the screen was submitted: the confirm key of this frame is the field's.
    void OnInputFieldSubmitted() { _inputFieldSubmittedThisFrame = true; }

    void Invoke() override;

private:
    void EndFrame() { _inputFieldSubmittedThisFrame = false; }

    KeyboardInputController& _controller;
    EventType _activeType = EventType::Submit;
    bool _active = false;
    bool _inputFieldSubmittedThisFrame = false;
    sigc::connection _frameEnd;
};

} // namespace brannoch
