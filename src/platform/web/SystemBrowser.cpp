/*
 * Lets a link through only if `IsOpenableLink` accepts it and an opener is installed; otherwise
 * `Open` logs a warning and returns false.
 */
#include "platform/web/SystemBrowser.h"

#include "platform/log/Log.h"
#include "platform/web/WebClient.h"

namespace brannoch {

namespace {
SystemBrowser::Opener& Installed()
{
    static SystemBrowser::Opener opener;
    return opener;
}
} // namespace

bool SystemBrowser::Open(const std::string& address)
{
    if (!IsOpenableLink(address)) {
        Log::Warning("Refused to open a link that is neither a web page nor a mail address.");
        return false;
    }
    if (!Installed()) {
        Log::Warning("No browser to open a link with.");
        return false;
    }
    Installed()(address);
    return true;
}

void SystemBrowser::Install(Opener opener)
{
    // An empty opener is allowed: `Open` then refuses every link.
    Installed() = std::move(opener);
}

} // namespace brannoch
