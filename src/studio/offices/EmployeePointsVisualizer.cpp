/*
 * Holds one seat's waiting points and releases at most one per Step, with research kept ahead of
 * the rest. Init and Clear hand back what they drop, so the caller can still credit it to the
 * counters. Neither resets the delay, so the wait after the last bubble carries over.
 */
#include "studio/offices/EmployeePointsVisualizer.h"

#include "core/math/ListExtensions.h"
#include "core/random/GlobalRandom.h"

namespace brannoch {

std::vector<OfficePoint> EmployeePointsVisualizer::Init(Vector2 seat)
{
    _position = seat;
    return Clear();
}

std::vector<OfficePoint> EmployeePointsVisualizer::Clear()
{
    std::vector<OfficePoint> dropped(_queue.begin(), _queue.end());
    _queue.clear();
    return dropped;
}

void EmployeePointsVisualizer::AddPoint(OfficePoint point)
{
    if (point.IsResearch())
        _queue.push_front(point);
    else
        _queue.push_back(point);
}

void EmployeePointsVisualizer::AddPoints(std::vector<OfficePoint> points)
{
    // Research is queued before the shuffle, and each push to the front puts a later research
    // point ahead of an earlier one.
    for (const OfficePoint& point : points) {
        if (point.IsResearch())
            _queue.push_front(point);
    }
    ListExtensions::Shuffle(points);
    for (const OfficePoint& point : points) {
        if (!point.IsResearch())
            _queue.push_back(point);
    }
}

std::optional<OfficePoint> EmployeePointsVisualizer::Step(
    double seconds, const std::function<bool(const OfficePoint&)>& expected)
{
    if (_delay > 0)
        _delay -= seconds;
    // A voided point is dropped without using up the seat's turn.
    while (!_queue.empty() && !_queue.front().IsResearch() && expected && !expected(_queue.front()))
        _queue.pop_front();
    if (_queue.empty() || _delay > 1)
        return std::nullopt;
    // Research may leave once the delay is down to 1 second; other points wait for it to run out.
    if (!_queue.front().IsResearch() && _delay > 0)
        return std::nullopt;
    const OfficePoint point = _queue.front();
    _queue.pop_front();
    // The divisor is the queue's length before this point left: with 7 still waiting the next
    // delay is 2 to 3 seconds over 8, about 0.25 to 0.375.
    _delay = static_cast<double>(GlobalRandom::Range(2.0f, 3.0f)) / static_cast<double>(_queue.size() + 1);
    return point;
}

} // namespace brannoch
