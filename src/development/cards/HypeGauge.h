#pragma once

#include <cstdint>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class Tweener;

/// The hype gauge of a project card: it pops in once the project is announced and has hype, counts its percent to
/// the day's figure and shrinks away when the hype is gone.
class HypeGauge {
public:
    static constexpr float CountTime = 0.25f;

    /// "42%".
    static std::string Label(std::int32_t hype);

    /// All three must outlive the gauge. `onTexts` hears each frame of a count, `onPanel` the gauge popping in or
    /// shrinking away.
    HypeGauge(Tweener& tweener, sigc::signal<void()>& onTexts, sigc::signal<void(bool shown)>& onPanel);
    ~HypeGauge();
    HypeGauge(const HypeGauge&) = delete;
    HypeGauge& operator=(const HypeGauge&) = delete;

    /// A rebuild: the gauge shows `hype` at once, or nothing when it is not `wanted`, and tells no one.
    void Set(bool wanted, std::int32_t hype);
    /// The day's move: pops in, counts from the last figure to `hype` (at once unless `animated`) or shrinks away.
    void Update(bool wanted, std::int32_t hype, bool animated);
    void Stop();

    bool Shown() const { return _shown; }
    std::int32_t Hype() const { return _hype; }
    const std::string& Text() const { return _text; }

private:
    Tweener& _tweener;
    sigc::signal<void()>& _onTexts;
    sigc::signal<void(bool shown)>& _onPanel;
    const char _tween = 0;
    bool _shown = false;
    std::int32_t _hype = 0;
    std::string _text;
};

} // namespace brannoch
