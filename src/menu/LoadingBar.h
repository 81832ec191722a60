#pragma once

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

namespace brannoch {

/// The spinner that turns while the game waits for something: at start-up, and while the community pages download.
class LoadingBar : public sigc::trackable {
public:
    /// A spinner without a picture is only shown and hidden, without fades.
    explicit LoadingBar(bool hasImage = true);
    ~LoadingBar();
    LoadingBar(const LoadingBar&) = delete;
    LoadingBar& operator=(const LoadingBar&) = delete;

    /// Degrees per second, clockwise.
    float speed = 720;

    void Show(float time = 0.25f);
    void ShowInstantly();
    void Close(float time = 0.25f);

    /// Counter-clockwise degrees about the view axis, kept within one turn.
    float Rotation() const { return _rotation; }
    float Alpha() const { return _alpha; }
    bool Active() const { return _active; }

    sigc::signal<void()> onChanged;

private:
    void Frame(double seconds);

    bool _hasImage;
    bool _active = false;
    float _alpha = 0;
    float _rotation = 0;
};

} // namespace brannoch
