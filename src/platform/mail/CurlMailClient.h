#pragma once

#include "platform/mail/MailClient.h"
#include "platform/web/RequestThreads.h"

#include <chrono>

namespace brannoch {

/// The mail client over libcurl's SMTP: STARTTLS is required, the certificate chain and host name are checked, and
/// the sign-in happens only inside TLS.
class CurlMailClient final : public MailClient {
public:
    CurlMailClient(
        MailSettings settings, RequestThreads::Post post, std::chrono::milliseconds timeout = std::chrono::seconds(60));

    void Send(MailMessage message, Done done) override;
    bool Configured() const override { return _settings.Complete(); }
    void WaitAll() { _threads.WaitAll(); }

private:
    MailSettings _settings;
    std::chrono::milliseconds _timeout;
    RequestThreads _threads;
};

/// The client while no mail is configured: every message fails at once with that reason.
class UnconfiguredMailClient final : public MailClient {
public:
    void Send(MailMessage message, Done done) override;
    bool Configured() const override { return false; }
};

} // namespace brannoch
