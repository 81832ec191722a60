#pragma once

#include "platform/web/RequestThreads.h"
#include "platform/web/WebClient.h"

namespace brannoch {

/// The web client over libcurl. Certificates and host names are checked; redirects are followed only to other
/// "http" and "https" addresses.
class CurlWebClient final : public WebClient {
public:
    explicit CurlWebClient(RequestThreads::Post post);

    void Send(WebRequest request, Done done) override;
    /// Waits for every request under way; their answers are still posted.
    void WaitAll() { _threads.WaitAll(); }

private:
    RequestThreads _threads;
};

/// What a client without a way to the main thread does: it fails every request at once. It is the client until the
/// program installs the real one, so nothing reaches the network by accident.
class OfflineWebClient final : public WebClient {
public:
    void Send(WebRequest request, Done done) override;
};

} // namespace brannoch
