/*
 * Gives each request a thread and joins it once it has ended: `Start` clears finished threads
 * before it adds one, and `WaitAll` joins the rest. The mutex guards the list both change.
 */
#include "platform/web/RequestThreads.h"

#include <chrono>

namespace brannoch {

RequestThreads::RequestThreads(Post post)
    : _post(std::move(post))
{ }

RequestThreads::~RequestThreads()
{
    WaitAll();
}

void RequestThreads::Start(std::function<std::function<void()>()> work)
{
    std::promise<void> promise;
    std::future<void> finished = promise.get_future();
    const std::lock_guard lock(_mutex);
    for (auto it = _running.begin(); it != _running.end();) {
        if (it->finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            it->thread.join();
            it = _running.erase(it);
        } else {
            ++it;
        }
    }
    _running.push_back({ std::thread([this, work = std::move(work), promise = std::move(promise)]() mutable {
                            std::function<void()> answer = work();
                            if (answer)
                                _post(std::move(answer));
                            // Set after the answer is posted, so a ready future means the join in
                            // `Start` hardly waits.
                            promise.set_value();
                        }),
        std::move(finished) });
}

void RequestThreads::WaitAll()
{
    std::vector<Running> all;
    {
        // The lock covers only the swap, so `Start` is not held up during the joins.
        const std::lock_guard lock(_mutex);
        all.swap(_running);
    }
    for (Running& running : all) {
        if (running.thread.joinable())
            running.thread.join();
    }
}

} // namespace brannoch
