/*
 * Keeps a shown figure and a target apart: landing bubbles and credits move the target, and Step
 * walks the shown figure after it. SetValue changes the ticket, which makes bubbles and credits
 * carrying an older one count for nothing. The number of recent landings drives both scale and
 * opacity.
 */
#include "studio/offices/BubblesPool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace brannoch {

namespace {
constexpr float ScaleIncrement = 0.05f;
constexpr float MaxScale = 1.15f;
constexpr double ReturnDelay = 0.3;
} // namespace

void BubblesPool::SetValue(std::int64_t value)
{
    _current = value;
    _target = value;
    _sinceStep = 0;
    ++_ticket;
}

void BubblesPool::AddValue(std::int64_t value)
{
    // Both figures move together, so a count in progress keeps its distance: 10 heading for 15,
    // less 4, becomes 6 heading for 11.
    _current += value;
    _target += value;
    if (value < 0) {
        ++_losses;
        _lastLoss = -value;
    }
}

bool BubblesPool::BubbleReachedPool(std::int64_t value, Ticket ticket)
{
    if (ticket != _ticket)
        return false;
    ++_recent;
    _target += value;
    _returnIn = ReturnDelay;
    return true;
}

void BubblesPool::Credit(std::int64_t value, Ticket ticket)
{
    if (ticket == _ticket)
        _target += value;
}

void BubblesPool::BubbleReturned()
{
    // Step may already have let this bubble go, so the count stops at zero.
    _recent = std::max(_recent - 1, 0);
}

bool BubblesPool::Step(double seconds)
{
    // The swell goes down one bubble at a time once bubbles stop landing.
    if (_recent > 0) {
        _returnIn -= seconds;
        if (_returnIn <= 0) {
            --_recent;
            _returnIn = ReturnDelay;
        }
    }
    if (_current == _target)
        return false;
    _sinceStep += seconds;
    const double distance = static_cast<double>(_target > _current ? _target - _current : _current - _target);
    // The wait shrinks with the distance: 0.02 s at 100 points away, 0.1 s at 4 and 0.2 s at the
    // last.
    if (_sinceStep <= 0.2 / std::sqrt(distance))
        return false;
    _current += _target > _current ? 1 : -1;
    _sinceStep = 0;
    return true;
}

float BubblesPool::Scale() const
{
    return std::min(1 + ScaleIncrement * static_cast<float>(_recent), MaxScale);
}

float BubblesPool::ImageOpacity() const
{
    // Two recent bubbles give 240 / 255; from three on the picture is fully opaque.
    return static_cast<float>(std::min(200 + 20 * _recent, 255)) / 255;
}

} // namespace brannoch
