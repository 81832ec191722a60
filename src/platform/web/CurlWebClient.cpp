/*
 * Runs web requests through libcurl and keeps the one client that `Current` returns. `Send` moves
 * a request to a thread of its own, `Perform` blocks there until the response is filled in, and a
 * closure with that response goes through `Post` to call `Done`. Until a client is installed, the
 * offline one takes its place and answers inside the call itself.
 */
#include "platform/web/CurlWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace brannoch {

namespace {
std::unique_ptr<WebClient>& Installed()
{
    static std::unique_ptr<WebClient> client = std::make_unique<OfflineWebClient>();
    return client;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target)
{
    // libcurl aborts the transfer if the number returned differs from the bytes it handed over.
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

WebResponse Perform(const WebRequest& request)
{
    WebResponse response;
    if (!IsWebAddress(request.url)) {
        response.error = "not a web address";
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the web library could not start";
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Without this libcurl may use signals to time out name lookups, which does not work with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // A GET sends no body, even if the request holds one. For other methods the custom request
    // replaces the word POST that the post fields imply. libcurl keeps only a pointer to the body,
    // so `request` must outlive the exchange; the explicit size lets zero bytes through.
    if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    const CURLcode code = curl_easy_perform(curl);
    // A 404 is still a completed exchange: it keeps its status and body but is not `ok`. A failed
    // transfer leaves the status at 0 and drops whatever part of the body had arrived.
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.ok = response.status >= 200 && response.status < 300;
        if (!response.ok)
            response.error = "status " + std::to_string(response.status);
    } else {
        response.error = curl_easy_strerror(code);
        response.body.clear();
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}
} // namespace

bool IsWebAddress(const std::string& address)
{
    for (const char* scheme : { "http://", "https://" }) {
        const std::string prefix(scheme);
        if (StartsWithNoCase(address, prefix) && address.size() > prefix.size()
            && address.find_first_of(" \t\r\n") == std::string::npos)
            return true;
    }
    return false;
}

bool IsOpenableLink(const std::string& address)
{
    return IsWebAddress(address)
        || (StartsWithNoCase(address, "mailto:") && address.size() > 7
            && address.find_first_of(" \t\r\n") == std::string::npos);
}

WebClient& WebClient::Current()
{
    return *Installed();
}

void WebClient::Install(std::unique_ptr<WebClient> client)
{
    // A null client installs the offline one. The old client is destroyed, which for the curl
    // client waits until its requests have ended, and references taken from `Current` end with it.
    Installed() = client ? std::move(client) : std::make_unique<OfflineWebClient>();
}

CurlWebClient::CurlWebClient(RequestThreads::Post post)
    : _threads(std::move(post))
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void CurlWebClient::Send(WebRequest request, Done done)
{
    _threads.Start([request = std::move(request), done = std::move(done)]() mutable -> std::function<void()> {
        WebResponse response = Perform(request);
        return [done = std::move(done), response = std::move(response)]() mutable {
            if (done)
                done(std::move(response));
        };
    });
}

void OfflineWebClient::Send(WebRequest, Done done)
{
    if (done)
        done(WebResponse { false, 0, {}, "offline" });
}

} // namespace brannoch
