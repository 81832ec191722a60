#pragma once

#include <cstdint>

namespace brannoch {

/// A points counter of a card that the office's bubbles fly into: it shows a number that counts toward its target
/// one step at a time, quickly while far away and slowly for the last points, and swells a little with every
/// bubble that lands. Setting it outright voids the bubbles still on their way, so that a bubble meant for the
/// previous figure never lands on the next one.
class BubblesPool {
public:
    /// What a bubble carries to know whether its counter still expects it.
    using Ticket = std::uint32_t;

    void SetValue(std::int64_t value);
    /// Changes the figure at once (a random event takes points away); a loss is kept for the card to show.
    void AddValue(std::int64_t value);
    /// A bubble arrived; false when it was voided by a later SetValue.
    bool BubbleReachedPool(std::int64_t value, Ticket ticket);
    /// Points whose bubble will never fly (the office moved) go straight into the target.
    void Credit(std::int64_t value, Ticket ticket);
    /// The ticket a bubble leaving now carries.
    Ticket CurrentTicket() const { return _ticket; }

    /// One frame of `seconds`; true when the shown figure stepped.
    bool Step(double seconds);
    /// A bubble's swell is over (the every-frame step also lets it go after a short while).
    void BubbleReturned();

    std::int64_t CurrentPoints() const { return _current; }
    std::int64_t TargetPoints() const { return _target; }
    std::int32_t RecentBubbles() const { return _recent; }
    /// How many losses the counter has taken, and the size of the last one: the card shows each as a bubble of
    /// its own leaving the figure.
    std::int32_t Losses() const { return _losses; }
    std::int64_t LastLoss() const { return _lastLoss; }
    /// The counter's scale while bubbles land, and the opacity of its picture.
    float Scale() const;
    float ImageOpacity() const;

private:
    std::int64_t _current = 0;
    std::int64_t _target = 0;
    std::int32_t _recent = 0;
    double _sinceStep = 0;
    double _returnIn = 0;
    Ticket _ticket = 0;
    std::int32_t _losses = 0;
    std::int64_t _lastLoss = 0;
};

} // namespace brannoch
