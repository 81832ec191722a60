#include "core/services/MailingUtility.h"

#include "platform/log/Log.h"
#include "platform/mail/MailClient.h"

namespace brannoch {

void MailingUtility::SendEmail(const std::string& subject, const std::string& body,
    std::vector<std::filesystem::path> attachments, Callback onComplete, Callback onFailure)
{
    MailMessage message { subject, body, std::move(attachments) };
    MailClient::Current().Send(std::move(message),
        [subject, onComplete = std::move(onComplete), onFailure = std::move(onFailure)](
            bool sent, const std::string& error) {
            if (!sent) {
                Log::Warning("The mail \"" + subject + "\" was not sent: " + error);
                if (onFailure)
                    onFailure();
                return;
            }
            Log::Info("The mail \"" + subject + "\" was sent.");
            if (onComplete)
                onComplete();
        });
}

} // namespace brannoch
