/*
 * Sends mail through libcurl on request threads and keeps the client in use for the whole program.
 * `Send` copies the settings into a job, `Deliver` blocks there until the transfer ends, and the
 * job returns a second function that reports to `done`. An empty error text means success
 * throughout.
 */
#include "platform/mail/CurlMailClient.h"

#include <curl/curl.h>

#include <memory>

namespace brannoch {

namespace {
// Never holds null: it starts with the unconfigured client, and `Install` puts that back when
// given nullptr.
std::unique_ptr<MailClient>& Installed()
{
    static std::unique_ptr<MailClient> client = std::make_unique<UnconfiguredMailClient>();
    return client;
}

/// The header lines and the body the server reads, with line ends as SMTP wants them.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a bare "\n" gets a "\r": "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

/// A header value with no line break in it, so a subject cannot add header lines of its own.
std::string OneLine(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += (c == '\r' || c == '\n') ? ' ' : c;
    return out;
}

// Returns an empty text on success, otherwise the reason. It blocks for up to `timeout`, so it
// belongs on a request thread.
std::string Deliver(const MailSettings& settings, const MailMessage& message, std::chrono::milliseconds timeout)
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return "the mail library could not start";
    const std::string url = "smtp://" + settings.host + ":" + std::to_string(settings.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
    // The smtp scheme starts unencrypted; this demands the switch to TLS and fails the transfer
    // without it, before the account and password are sent.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 requires the certificate to match the host name, in addition to the chain check above.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, settings.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, settings.account.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, settings.password.c_str());
    // Keeps libcurl from using signals for its timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    const std::string from = "<" + settings.account + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    // The envelope's recipient, which decides the delivery; the "To" header below is only what the
    // reader sees. libcurl does not copy the list, so it must live until the transfer is over.
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + settings.recipient + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, ("From: " + OneLine(settings.account)).c_str());
    headers = curl_slist_append(headers, ("To: " + OneLine(settings.recipient)).c_str());
    headers = curl_slist_append(headers, ("Subject: " + OneLine(message.subject)).c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    curl_mime* mime = curl_mime_init(curl);
    curl_mimepart* text = curl_mime_addpart(mime);
    const std::string body = WithCrLf(message.body);
    curl_mime_data(text, body.c_str(), body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    std::string error;
    for (const std::filesystem::path& file : message.attachments) {
        curl_mimepart* part = curl_mime_addpart(mime);
        if (curl_mime_filedata(part, file.c_str()) != CURLE_OK) {
            // One file that cannot be attached stops the whole mail: the transfer is skipped, but
            // the cleanup below still runs.
            error = "cannot attach " + file.filename().string();
            break;
        }
        // Base64 lets binary files pass through a mail path made for lines of text.
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);

    if (error.empty()) {
        const CURLcode code = curl_easy_perform(curl);
        if (code != CURLE_OK)
            error = curl_easy_strerror(code);
    }
    // Freed only now, because the handle refers to the parts and both lists during the transfer.
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return error;
}
} // namespace

MailClient& MailClient::Current()
{
    return *Installed();
}

void MailClient::Install(std::unique_ptr<MailClient> client)
{
    // Destroys the previous client, so a reference obtained earlier from `Current` must no longer
    // be used.
    Installed() = client ? std::move(client) : std::make_unique<UnconfiguredMailClient>();
}

CurlMailClient::CurlMailClient(MailSettings settings, RequestThreads::Post post, std::chrono::milliseconds timeout)
    : _settings(std::move(settings))
    , _timeout(timeout)
    , _threads(std::move(post))
{
    // Must happen before any request thread creates a curl handle.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void CurlMailClient::Send(MailMessage message, Done done)
{
    if (!_settings.Complete()) {
        // Here `done` runs before `Send` returns, so the caller must be ready for it by then.
        if (done)
            done(false, "mail is not configured");
        return;
    }
    // The job owns copies of the settings and the message, so it reads nothing of this object from
    // the other thread.
    _threads.Start([settings = _settings, timeout = _timeout, message = std::move(message),
                       done = std::move(done)]() mutable -> std::function<void()> {
        std::string error = Deliver(settings, message, timeout);
        return [done = std::move(done), error = std::move(error)]() mutable {
            // Whether it was sent is read before the text moves into the call.
            const bool sent = error.empty();
            if (done)
                done(sent, std::move(error));
        };
    });
}

void UnconfiguredMailClient::Send(MailMessage, Done done)
{
    if (done)
        done(false, "mail is not configured");
}

} // namespace brannoch
