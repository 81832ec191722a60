#pragma once

#include "support/LoopbackProcess.h"
#include "support/TempFolder.h"

#include <chrono>
#include <string>
#include <vector>

namespace brannoch::testing {

/// An HTTP server on 127.0.0.1 for a test: it serves the files of a folder, answers every request with one canned
/// answer, or takes each request and answers only after a long wait (longer than any client's time limit). It keeps a
/// list of the requests it got.
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    /// Empty when Debian's Python is missing: the test skips with this as its message.
    static std::string Unavailable();

    /// Serves the files below `folder` at their paths; anything else is 404.
    bool ServeFolder(const std::filesystem::path& folder);
    /// Answers every request with `body` and `status`.
    bool ServeCanned(const std::string& body, int status = 200);
    /// Answers every request only after `delay`.
    bool ServeHanging(std::chrono::milliseconds delay = std::chrono::seconds(30));

    /// "http://127.0.0.1:{port}" followed by `path` (which begins with "/").
    std::string Address(const std::string& path = "/") const;
    /// The requests that reached the server so far, in order.
    std::vector<Request> Requests() const;
    void Stop() { _process.Stop(); }
    const std::string& Output() const { return _process.Output(); }

private:
    bool Start(const std::string& mode, const std::string& argument, int status);

    TempFolder _files;
    LoopbackProcess _process;
};

} // namespace brannoch::testing
