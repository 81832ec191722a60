#include "interface/input/KeyboardInputController.h"

#include "platform/time/FrameClock.h"

#include <algorithm>

namespace brannoch {

KeyboardInputController& KeyboardInputController::Instance()
{
    static KeyboardInputController controller;
    static const sigc::connection frames = FrameClock::Instance().onFrame.connect([](double) { controller.Update(); });
    return controller;
}

void KeyboardInputController::Push(Key key, std::weak_ptr<IKeyboardListener> listener)
{
    Stack(key).push_back(std::move(listener));
}

void KeyboardInputController::Remove(Key key, const IKeyboardListener* listener)
{
    Stack_& stack = Stack(key);
    std::erase_if(stack, [](const auto& entry) { return entry.expired(); });
    const auto found = std::find_if(
        stack.begin(), stack.end(), [listener](const auto& entry) { return entry.lock().get() == listener; });
    if (found != stack.end())
        stack.erase(found);
}

void KeyboardInputController::Press(Key key)
{
    _pressed.at(static_cast<std::size_t>(key)) = true;
}

void KeyboardInputController::Update()
{
    const auto pressed = _pressed;
    _pressed = {};
    if (_inputEnabled) {
        for (std::size_t k = 0; k < pressed.size(); ++k) {
            if (pressed[k])
                Handle(static_cast<Key>(k));
        }
    }
    onFrameEnd.emit();
}

void KeyboardInputController::Handle(Key key)
{
    Stack_& stack = Stack(key);
    while (!stack.empty() && stack.back().expired())
        stack.pop_back();
    // Taken before the call: the listener may remove itself (its button closes its screen).
    if (const auto top = stack.empty() ? nullptr : stack.back().lock())
        top->Invoke();
    onKey.emit(key);
}

} // namespace brannoch
