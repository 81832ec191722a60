/*
 * Carries actions posted from background tasks to the main thread. Posting appends to the queue of
 * the one registered dispatcher under two locks; the frame clock's signal then drains that queue
 * and runs the delayed actions that have come due. A delay starts counting when the main thread
 * takes the posting up, so the delayed list needs no lock of its own.
 */
#include "core/utility/MainThreadDispatcher.h"

#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <exception>
#include <string>
#include <utility>

namespace brannoch {

namespace {
// Guards `_instance` itself; each dispatcher's queue has its own lock.
std::mutex instanceMutex;
MainThreadDispatcher* _instance = nullptr;
} // namespace

MainThreadDispatcher::MainThreadDispatcher()
{
    const std::lock_guard lock(instanceMutex);
    // A second dispatcher leaves here unregistered and without a frame connection, so nothing is
    // queued on it.
    if (_instance)
        return;
    _instance = this;
    _active = true;
    _frames = FrameClock::Instance().onFrame.connect([this](double) { RunPending(); });
}

MainThreadDispatcher::~MainThreadDispatcher()
{
    _frames.disconnect();
    const std::lock_guard lock(instanceMutex);
    if (_instance == this)
        _instance = nullptr;
}

bool MainThreadDispatcher::Enqueue(Action action)
{
    {
        const std::lock_guard lock(instanceMutex);
        if (_instance) {
            // Taken while `instanceMutex` is still held, so the dispatcher cannot end between the
            // check and the append.
            const std::lock_guard queueLock(_instance->_mutex);
            _instance->_executionQueue.push_back(std::move(action));
            return true;
        }
    }
    Log::Error("No main-thread dispatcher: an action from a background task was dropped");
    return false;
}

bool MainThreadDispatcher::EnqueueAfter(double seconds, Action action)
{
    if (seconds <= 0)
        return Enqueue(std::move(action));
    return Enqueue([seconds, action = std::move(action)]() mutable {
        const std::lock_guard lock(instanceMutex);
        if (_instance)
            _instance->_delayed.push_back({ FrameClock::Instance().Now() + seconds, std::move(action) });
    });
}

bool MainThreadDispatcher::TakeNext(Action& action)
{
    // Held only for the removal: the action runs unlocked and may itself call `Enqueue`.
    const std::lock_guard lock(_mutex);
    if (_executionQueue.empty())
        return false;
    action = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    return true;
}

void MainThreadDispatcher::RunPending()
{
    if (!_active)
        return;
    try {
        Action action;
        while (TakeNext(action)) {
            if (action)
                std::exchange(action, {})();
        }
        const double now = FrameClock::Instance().Now();
        for (std::size_t i = 0; i < _delayed.size();) {
            if (_delayed[i].due > now) {
                ++i;
                continue;
            }
            Action due = std::move(_delayed[i].action);
            // Erased before it runs, so an action that throws is not repeated next frame. `i`
            // stays, as the following entry has moved into its place.
            _delayed.erase(_delayed.begin() + static_cast<std::ptrdiff_t>(i));
            if (due)
                due();
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("A main-thread action failed: ") + error.what());
    } catch (...) {
        Log::Error("A main-thread action failed");
    }
}

} // namespace brannoch
