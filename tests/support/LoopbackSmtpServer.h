#pragma once

#include "support/LoopbackProcess.h"
#include "support/TempFolder.h"

#include <chrono>
#include <string>
#include <vector>

namespace brannoch::testing {

/// A mail server on 127.0.0.1 for a test: SMTP that requires STARTTLS and a sign-in inside TLS, with a certificate
/// made when the test runs. It keeps what it received as summaries: sender, recipients, subject, text and each
/// attachment's name and bytes.
class LoopbackSmtpServer {
public:
    struct Attachment {
        std::string name;
        std::string content;
    };
    struct Mail {
        std::string from;
        std::vector<std::string> to;
        std::string subject;
        std::string body;
        std::vector<Attachment> attachments;
    };

    static constexpr const char* Account = "reports@studio.test";
    static constexpr const char* Password = "abcdefghijklmnop";

    /// Empty when Debian's Python, its mail server or openssl is missing: the test skips with this as its message.
    static std::string Unavailable();

    /// Starts the server with a certificate for `certificateHost` ("127.0.0.1" is the right one), signed by a
    /// certificate authority of its own (`AuthorityFile`).
    bool Start(const std::string& certificateHost = "127.0.0.1");
    void Stop() { _process.Stop(); }

    int Port() const { return _process.Port(); }
    /// The authority that signed the server's certificate, to trust through the mail settings.
    std::filesystem::path AuthorityFile() const { return _files / "authority.pem"; }
    /// A second authority that signed nothing here: trusting only it must refuse the server.
    std::filesystem::path StrangerAuthorityFile() const { return _files / "stranger.pem"; }
    /// The mails received so far; waits up to `wait` for at least `count` of them.
    std::vector<Mail> Received(std::size_t count = 0, std::chrono::milliseconds wait = std::chrono::seconds(5)) const;
    const std::string& Output() const { return _process.Output(); }

private:
    bool MakeCertificates(const std::string& host);

    TempFolder _files;
    LoopbackProcess _process;
};

} // namespace brannoch::testing
