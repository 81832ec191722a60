#pragma once

#include "platform/services/GameService.h"

namespace brannoch {

/// Shows an object only on some kinds of device, such as a phone's back button or a desktop's window controls.
class ObjectDisabler {
public:
    enum class Configuration { All, Mobile, Standalone, Android, IOS };

    static bool ShownOn(Configuration configuration, PlatformIdentity::Kind platform);
    static bool Shown(Configuration configuration) { return ShownOn(configuration, PlatformIdentity::Current()); }
};

} // namespace brannoch
