/*
 * Starts one thread per task and keeps it in a process-wide list until it is joined. Run first
 * clears out the tasks that have ended, then adds the new one under the same lock; the shared
 * future tells both the caller and the list when the work is over.
 */
#include "core/utility/BackgroundTasks.h"

#include <mutex>
#include <thread>
#include <vector>

namespace brannoch {

namespace {
// The future lets the list ask whether a thread has finished, which std::thread itself cannot
// tell.
struct Running {
    std::thread thread;
    std::shared_future<void> done;
};

/// Every started thread is joined, either when a later task starts after it ended or at `WaitAll`; the list itself
/// joins the rest at exit, so no thread outlives the program's statics.
struct Registry {
    std::mutex mutex;
    std::vector<Running> tasks;

    ~Registry() { JoinAll(); }

    void JoinAll()
    {
        std::vector<Running> all;
        {
            // The list is emptied under the lock but joined outside it. A task that calls Run
            // while being waited for can thus take the mutex instead of deadlocking.
            const std::lock_guard lock(mutex);
            all.swap(tasks);
        }
        for (Running& task : all) {
            if (task.thread.joinable())
                task.thread.join();
        }
    }

    // The caller must hold the mutex. A wait of zero seconds only polls, so running tasks are
    // passed over without blocking.
    void JoinFinished()
    {
        for (auto it = tasks.begin(); it != tasks.end();) {
            if (it->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                it->thread.join();
                it = tasks.erase(it);
            } else {
                ++it;
            }
        }
    }
};

Registry& Tasks()
{
    static Registry registry;
    return registry;
}
} // namespace

std::shared_future<void> BackgroundTasks::Run(std::function<void()> work)
{
    std::promise<void> promise;
    std::shared_future<void> done = promise.get_future().share();
    Registry& registry = Tasks();
    const std::lock_guard lock(registry.mutex);
    registry.JoinFinished();
    // The lambda is mutable because setting the promise changes it. What the work throws goes into
    // the future, as an exception leaving a thread's function would end the program.
    registry.tasks.push_back({ std::thread([work = std::move(work), promise = std::move(promise)]() mutable {
                                  try {
                                      work();
                                      promise.set_value();
                                  } catch (...) {
                                      promise.set_exception(std::current_exception());
                                  }
                              }),
        done });
    return done;
}

void BackgroundTasks::WaitAll()
{
    Tasks().JoinAll();
}

} // namespace brannoch
