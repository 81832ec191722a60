#include "interface/input/KeyboardListener.h"

namespace brannoch {

using Key = KeyboardInputController::Key;

std::vector<Key> KeyboardListener::KeysOf(EventType type)
{
    switch (type) {
    case EventType::Submit:
        return { Key::Submit };
    case EventType::Cancel:
        return { Key::Cancel };
    case EventType::Prev:
        return { Key::Prev };
    case EventType::Next:
        return { Key::Next };
    case EventType::Space:
        return { Key::Space };
    case EventType::SubmitOrCancel:
        return { Key::Submit, Key::Cancel };
    case EventType::SubmitCancelOrSpace:
        return { Key::Submit, Key::Cancel, Key::Space };
    }
    return {};
}

KeyboardListener::~KeyboardListener()
{
    Deactivate();
}

void KeyboardListener::Activate()
{
    if (_active)
        return;
    _active = true;
    _activeType = eventType;
    for (const Key key : KeysOf(_activeType))
        _controller.Push(key, weak_from_this());
    _frameEnd = _controller.onFrameEnd.connect(sigc::mem_fun(*this, &KeyboardListener::EndFrame));
}

void KeyboardListener::Deactivate()
{
    if (!_active)
        return;
    _active = false;
    for (const Key key : KeysOf(_activeType))
        _controller.Remove(key, this);
    _frameEnd.disconnect();
}

void KeyboardListener::Invoke()
{
    if (useInputFields && (_inputFieldSubmittedThisFrame || (inputFieldEditing && inputFieldEditing())))
        return;
    if (interactable && !interactable())
        return;
    if (click)
        click();
}

} // namespace brannoch
