/*
 * Holds the process's one game service and its device kind; a NoGameService fills the place until
 * Install is called.
 */
#include "platform/services/GameService.h"

namespace brannoch {

namespace {
std::unique_ptr<GameService>& Installed()
{
    static std::unique_ptr<GameService> service = std::make_unique<NoGameService>();
    return service;
}
PlatformIdentity::Kind identity = PlatformIdentity::Kind::Desktop;
} // namespace

GameService& GameService::Current()
{
    return *Installed();
}

void GameService::Install(std::unique_ptr<GameService> service)
{
    // The previous service is destroyed here, so references taken from Current() must not be kept
    // across an Install.
    Installed() = service ? std::move(service) : std::make_unique<NoGameService>();
}

PlatformIdentity::Kind PlatformIdentity::Current()
{
    return identity;
}

void PlatformIdentity::Set(Kind kind)
{
    identity = kind;
}

} // namespace brannoch
