#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

/// One request to a web address. Only "http" and "https" addresses are ever sent; anything else fails at once.
struct WebRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// The whole exchange, from connecting to the last byte; past it the request is abandoned and fails.
    std::chrono::milliseconds timeout { 10000 };
};

/// What came back. `ok` only for a completed exchange with a status from 200 to 299.
struct WebResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    /// Why it failed, for the log; never holds a secret.
    std::string error;
};

/// The game's way to the web: hub documents, remote values, preview pictures. A request runs off the main thread and
/// answers exactly once, on the main thread, within its time limit. With nothing configured the game makes no request.
class WebClient {
public:
    using Done = std::function<void(WebResponse)>;

    virtual ~WebClient() = default;

    virtual void Send(WebRequest request, Done done) = 0;

    static WebClient& Current();
    /// Installs a client (tests install fakes); none puts the real one back.
    static void Install(std::unique_ptr<WebClient> client);
};

/// Whether `address` is an absolute "http" or "https" address, the only kind the game fetches or opens as a page.
bool IsWebAddress(const std::string& address);
/// Like `IsWebAddress`, or a "mailto:" address: the kinds a link button may hand to the system.
bool IsOpenableLink(const std::string& address);

} // namespace brannoch
