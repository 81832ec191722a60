#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brannoch {

/// Where mail goes and how the game signs in there. Run-time configuration, empty by default; never logged, never
/// stored with the saves.
struct MailSettings {
    std::string host;
    int port = 587;
    std::string account; // also the sender address
    std::string password;
    std::string recipient;
    /// Extra certificate authorities to trust (a file of PEM certificates); empty for the system's own.
    std::string caFile;

    bool Complete() const { return !host.empty() && !account.empty() && !password.empty() && !recipient.empty(); }
};

/// One plain-text message with files attached by path.
struct MailMessage {
    std::string subject;
    std::string body;
    std::vector<std::filesystem::path> attachments;
};

/// Sends mail over SMTP, upgrading to TLS with STARTTLS and checking the server's certificate and host name before it
/// signs in. Sending runs off the main thread; `done` runs once, on the main thread, with whether the server took the
/// message. Without complete settings, or without TLS, it fails and says so.
class MailClient {
public:
    using Done = std::function<void(bool sent, std::string error)>;

    virtual ~MailClient() = default;

    virtual void Send(MailMessage message, Done done) = 0;
    /// False when every message would fail for want of settings, so that nothing is prepared for one.
    virtual bool Configured() const { return true; }

    static MailClient& Current();
    /// Installs a client (tests install fakes); none puts the real one back.
    static void Install(std::unique_ptr<MailClient> client);
};

} // namespace brannoch
