/*
 * Decides visibility from a configuration and a platform; whatever is not a desktop counts as
 * mobile.
 */
#include "interface/screen/ObjectDisabler.h"

namespace brannoch {

bool ObjectDisabler::ShownOn(Configuration configuration, PlatformIdentity::Kind platform)
{
    using Kind = PlatformIdentity::Kind;
    switch (configuration) {
    case Configuration::All:
        return true;
    case Configuration::Mobile:
        return platform != Kind::Desktop;
    case Configuration::Standalone:
        return platform == Kind::Desktop;
    case Configuration::Android:
        return platform == Kind::Android;
    case Configuration::IOS:
        return platform == Kind::IPhone;
    }
    // Reached only with a value outside the enumeration, which leaves the object shown.
    return true;
}

} // namespace brannoch
