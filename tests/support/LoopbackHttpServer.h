#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brannoch::testing {

/// A small HTTP/1.1 server on 127.0.0.1 for the web clients' tests: each request is answered by the test's handler,
/// which may also leave it hanging until the server stops. One connection at a time, closed after its answer.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::string body;
    };
    struct Reply {
        long status = 200;
        std::string body;
        /// Never answer: the connection stays open and silent.
        bool hang = false;
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// "http://127.0.0.1:port".
    std::string Address() const;
    /// Every request received so far.
    std::vector<Request> Requests();

private:
    void Serve();
    void Answer(int connection);

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping { false };
    std::mutex _mutex;
    std::vector<Request> _requests;
    std::vector<int> _hanging;
    std::thread _thread;
};

} // namespace brannoch::testing
