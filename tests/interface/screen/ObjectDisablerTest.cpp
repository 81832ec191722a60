/*
 * Checks, for each listed configuration, on which of desktop, Android and iPhone an object is
 * shown.
 */
#include "interface/screen/ObjectDisabler.h"

#include <gtest/gtest.h>

namespace brannoch {

TEST(ObjectDisabler, ShowsObjectsOnlyOnTheirPlatforms)
{
    using C = ObjectDisabler::Configuration;
    using K = PlatformIdentity::Kind;
    struct Case {
        C configuration;
        bool desktop, android, iphone;
    };
    // Mobile covers both phone kinds, while Android and IOS each cover one and exclude the other.
    for (const Case c : { Case { C::All, true, true, true }, Case { C::Mobile, false, true, true },
             Case { C::Standalone, true, false, false }, Case { C::Android, false, true, false },
             Case { C::IOS, false, false, true } }) {
        EXPECT_EQ(ObjectDisabler::ShownOn(c.configuration, K::Desktop), c.desktop);
        EXPECT_EQ(ObjectDisabler::ShownOn(c.configuration, K::Android), c.android);
        EXPECT_EQ(ObjectDisabler::ShownOn(c.configuration, K::IPhone), c.iphone);
    }
}

} // namespace brannoch
