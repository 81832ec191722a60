/*
 * Checks how JSON texts merged into a Config combine, and that values of the wrong type throw.
 */
#include "platform/config/Config.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

TEST(Config, ValuesAreReadAndAnOwnFileOverridesThem)
{
    Config config;
    config.Merge(R"({"values":{"developer_features_on":"shipped","other":"kept"}})", "shipped");
    // This text names one key only, so `other` surviving shows that merging works key by key and
    // does not replace the earlier values as a whole.
    config.Merge(R"({"values":{"developer_features_on":"own"}})", "own");
    EXPECT_EQ(config.Value("developer_features_on"), "own");
    EXPECT_EQ(config.Value("other"), "kept");
    EXPECT_EQ(config.Value("missing"), "") << "an unset value matches nothing";
}

TEST(Config, MalformedValuesAreRefused)
{
    // The first text has a number where the object belongs, the second a number where a string
    // belongs.
    for (const char* text : { R"({"values":3})", R"({"values":{"developer_features_on":1}})" }) {
        Config config;
        EXPECT_THROW(config.Merge(text, "test"), ConfigError) << text;
    }
}

} // namespace
} // namespace brannoch
