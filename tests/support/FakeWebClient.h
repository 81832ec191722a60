#pragma once

#include "platform/web/WebClient.h"

#include <string>
#include <utility>
#include <vector>

namespace brannoch::testing {

/// A web client in the test's hands: it keeps every request until the test answers it, in any order.
class FakeWebClient final : public WebClient {
public:
    struct Call {
        WebRequest request;
        Done done;
    };

    std::vector<Call> calls;

    void Send(WebRequest request, Done done) override { calls.push_back({ std::move(request), std::move(done) }); }

    /// Answers the request at `index` (it leaves the list) with a body and a status.
    void Answer(std::size_t index, const std::string& body, long status = 200)
    {
        Call call = std::move(calls.at(index));
        calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(index));
        if (call.done)
            call.done(WebResponse {
                status >= 200 && status < 300, status, body, status >= 200 && status < 300 ? "" : "status" });
    }
    /// Fails the request at `index` as a broken connection would.
    void Fail(std::size_t index, const std::string& error = "connection refused")
    {
        Call call = std::move(calls.at(index));
        calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(index));
        if (call.done)
            call.done(WebResponse { false, 0, {}, error });
    }
};

} // namespace brannoch::testing
