#pragma once

#include <array>
#include <cstdint>
#include <sigc++/signal.h>
#include <span>

namespace brannoch {

/// The four aspect bars of a project card, small or big. Each bar is its aspect against the larger of the studio's
/// best and the project's own best, so the bars never run over and the project's best fills its bar when it leads.
class CardAspects {
public:
    /// `onPanel` hears the bars switch between small and big; it must outlive the bars.
    explicit CardAspects(sigc::signal<void(bool expanded)>& onPanel);
    CardAspects(const CardAspects&) = delete;
    CardAspects& operator=(const CardAspects&) = delete;

    /// Fills the bars from the first four of `aspects` (a bar without an aspect stays empty).
    void Fill(std::span<const std::int32_t> aspects, std::int32_t studioBest);
    void Expand();
    void Shrink();
    /// A rebuild: the bars are small again, and no one is told.
    void Reset() { _expanded = false; }

    bool Expanded() const { return _expanded; }
    const std::array<float, 4>& Values() const { return _values; }

private:
    sigc::signal<void(bool expanded)>& _onPanel;
    bool _expanded = false;
    std::array<float, 4> _values {};
};

} // namespace brannoch
