#pragma once

#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace brannoch {

/// The threads of the web and mail clients. Each request blocks on a thread of its own, bounded by its time limit,
/// and hands its answer to `Post`, which brings it to the main thread. The threads are joined as they finish and
/// all of them when the owner goes, so none outlives the program.
class RequestThreads {
public:
    /// Runs an action on the main thread, later; the program installs the main-thread dispatcher's queue.
    using Post = std::function<void(std::function<void()>)>;

    explicit RequestThreads(Post post);
    ~RequestThreads();
    RequestThreads(const RequestThreads&) = delete;
    RequestThreads& operator=(const RequestThreads&) = delete;

    /// Runs `work` on a new thread and posts its `answer` to the main thread.
    void Start(std::function<std::function<void()>()> work);
    /// Waits for every running request (tests, and the program before it closes).
    void WaitAll();

private:
    struct Running {
        std::thread thread;
        std::future<void> finished;
    };

    Post _post;
    std::mutex _mutex;
    std::vector<Running> _running;
};

} // namespace brannoch
