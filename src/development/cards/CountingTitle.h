#pragma once

#include <cstdint>
#include <optional>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class Tweener;

/// The title line of a project card that counts its percent up to the day's figure, so the player sees the work
/// move rather than jump. Each frame of the count that changes the figure is announced through the card's text event.
class CountingTitle {
public:
    static constexpr float CountTime = 0.25f;

    /// Both must outlive the title.
    CountingTitle(Tweener& tweener, sigc::signal<void()>& onTexts);
    ~CountingTitle();
    CountingTitle(const CountingTitle&) = delete;
    CountingTitle& operator=(const CountingTitle&) = delete;

    /// Stops any count and shows `text` as it stands.
    void Set(std::string text);
    /// Counts the percent after `name` from `from` to `to`; shows `to` at once when they are equal.
    void Count(const std::string& name, std::int32_t from, std::int32_t to);
    void Stop();

    const std::string& Text() const { return _text; }

private:
    Tweener& _tweener;
    sigc::signal<void()>& _onTexts;
    const char _tween = 0;
    std::string _text;
    /// The figure the running count last showed.
    std::optional<std::int32_t> _counted;
};

} // namespace brannoch
