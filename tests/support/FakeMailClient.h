#pragma once

#include "platform/mail/MailClient.h"

#include <string>
#include <utility>
#include <vector>

namespace brannoch::testing {

/// A mail client in the test's hands: it keeps every message until the test says whether it was delivered.
class FakeMailClient final : public MailClient {
public:
    struct Call {
        MailMessage message;
        Done done;
    };

    std::vector<Call> calls;
    /// As a client without settings says; it still keeps what it is given.
    bool configured = true;

    void Send(MailMessage message, Done done) override { calls.push_back({ std::move(message), std::move(done) }); }
    bool Configured() const override { return configured; }

    void Answer(std::size_t index, bool sent)
    {
        Call call = std::move(calls.at(index));
        calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(index));
        if (call.done)
            call.done(sent, sent ? "" : "rejected");
    }
};

} // namespace brannoch::testing
