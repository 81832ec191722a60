#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <sigc++/signal.h>
#include <vector>

namespace brannoch {

/// The keyboard's confirm, cancel, next, previous and space keys: each press goes to the button that the most
/// recently opened screen offers for it, so a dialog over a screen takes the keys while it is open and gives them
/// back when it closes. One stack of listeners per key; a press reaches the top one only.
class KeyboardInputController {
public:
    /// The keys, in the order in which the presses of one frame are handled.
    enum class Key : std::size_t { Submit, Cancel, Next, Prev, Space, Count };

    /// What a shortcut presses.
    class IKeyboardListener {
    public:
        virtual ~IKeyboardListener() = default;
        virtual void Invoke() = 0;
    };

    KeyboardInputController() = default;
    KeyboardInputController(const KeyboardInputController&) = delete;
    KeyboardInputController& operator=(const KeyboardInputController&) = delete;

    /// The program's one controller, which handles the keys once per frame on the frame clock.
    static KeyboardInputController& Instance();

    /// Puts `listener` on top of the stack of `key`. The stack does not keep it alive: a listener that is gone is
    /// dropped when a press reaches it.
    void Push(Key key, std::weak_ptr<IKeyboardListener> listener);
    /// Removes the first occurrence of `listener` from the stack of `key`.
    void Remove(Key key, const IKeyboardListener* listener);
    std::size_t StackSize(Key key) const { return Stack(key).size(); }

    /// Notes that `key` went down; the press is handled by the next `Update`.
    void Press(Key key);
    /// Handles the presses noted since the last frame, then ends the frame.
    void Update();

    bool InputEnabled() const { return _inputEnabled; }
    void SetInputEnabled(bool enabled) { _inputEnabled = enabled; }

    /// Each key handled while the shortcuts are on, whether or not a listener took it: the clock's own space key.
    sigc::signal<void(Key)> onKey;
    /// After the presses of a frame were handled.
    sigc::signal<void()> onFrameEnd;

private:
    using Stack_ = std::vector<std::weak_ptr<IKeyboardListener>>;
    Stack_& Stack(Key key) { return _stacks.at(static_cast<std::size_t>(key)); }
    const Stack_& Stack(Key key) const { return _stacks.at(static_cast<std::size_t>(key)); }
    void Handle(Key key);

    std::array<Stack_, static_cast<std::size_t>(Key::Count)> _stacks;
    std::array<bool, static_cast<std::size_t>(Key::Count)> _pressed {};
    bool _inputEnabled = true;
};

} // namespace brannoch
