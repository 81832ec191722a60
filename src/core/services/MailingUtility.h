#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brannoch {

/// Sends one plain-text mail with files attached to the makers' mailbox, through the installed mail client (the
/// server, account and recipient are run-time configuration). Carries the automatic error reports, the player's bug
/// report and the data editor's submissions.
class MailingUtility {
public:
    using Callback = std::function<void()>;

    /// Starts sending and returns at once. Afterwards, on the main thread, `onComplete` runs when the server took the
    /// message and `onFailure` when it did not (also when no mail is configured); either may be empty.
    static void SendEmail(const std::string& subject, const std::string& body,
        std::vector<std::filesystem::path> attachments, Callback onComplete = {}, Callback onFailure = {});
};

} // namespace brannoch
