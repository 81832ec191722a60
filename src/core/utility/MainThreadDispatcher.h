#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The one way back from a background task to the main thread, where all game logic and all interface work happen.
///
/// The game makes one when it starts; it lives across scenes and runs what was posted once per frame, on the frame
/// clock, in the order it was posted. A second dispatcher made while one lives stays idle.
class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    MainThreadDispatcher();
    ~MainThreadDispatcher();
    MainThreadDispatcher(const MainThreadDispatcher&) = delete;
    MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

    /// Appends `action` to the live dispatcher's queue; safe from any thread. False, with an error logged, when no
    /// dispatcher lives (the action is dropped).
    static bool Enqueue(Action action);
    /// Like `Enqueue`, but the action runs `seconds` of frame time after the main thread took it up.
    static bool EnqueueAfter(double seconds, Action action);

    /// True for the dispatcher that runs the queue.
    bool IsActive() const { return _active; }

    /// Runs every queued action, also those appended meanwhile, then the delayed ones that are due. An action that
    /// throws is logged and ends this run; the rest wait for the next frame.
    void RunPending();

private:
    struct Delayed {
        double due;
        Action action;
    };

    bool TakeNext(Action& action);

    bool _active = false;
    std::mutex _mutex;
    std::deque<Action> _executionQueue;
    std::vector<Delayed> _delayed; // main thread only
    sigc::connection _frames;
};

} // namespace brannoch
