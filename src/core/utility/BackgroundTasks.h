#pragma once

#include <functional>
#include <future>

namespace brannoch {

/// Runs work that must not stall a frame (packing and unpacking saves, reading pictures) on threads of its own.
/// A task touches only what its arguments name and reaches the game only through `MainThreadDispatcher`.
class BackgroundTasks {
public:
    /// Starts `work` on a background thread. The future is ready when the work ended and holds what it threw;
    /// nobody needs to wait for it.
    static std::shared_future<void> Run(std::function<void()> work);

    /// Waits until every task started so far has ended (the game before it closes, tests before they look).
    static void WaitAll();
};

} // namespace brannoch
