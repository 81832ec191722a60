#pragma once

#include "core/data/Vector2.h"
#include "studio/offices/OfficePoints.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace brannoch {

/// A seat's bubble emitter: the points its employee made wait in a queue and leave one by one, research first,
/// the more quickly the longer the queue.
class EmployeePointsVisualizer {
public:
    /// Places the emitter at the seat and empties the queue; the points dropped are returned.
    std::vector<OfficePoint> Init(Vector2 seat);
    void AddPoint(OfficePoint point);
    /// Research points go to the front; the others, shuffled, to the back.
    void AddPoints(std::vector<OfficePoint> points);
    /// Empties the queue, handing back what was in it.
    std::vector<OfficePoint> Clear();

    /// One frame of `seconds`: the point whose bubble leaves now, if any. Points that `expected` no longer wants
    /// (their counter was set since) leave no bubble.
    std::optional<OfficePoint> Step(double seconds, const std::function<bool(const OfficePoint&)>& expected);

    Vector2 Position() const { return _position; }
    std::size_t Queued() const { return _queue.size(); }
    double Delay() const { return _delay; }

private:
    Vector2 _position {};
    std::deque<OfficePoint> _queue;
    double _delay = 0;
};

} // namespace brannoch
