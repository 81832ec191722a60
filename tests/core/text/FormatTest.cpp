#include "core/text/Format.h"

#include <gtest/gtest.h>

namespace brannoch {

TEST(FormatText, FillsPlaceholdersInOnePass)
{
    struct Case {
        const char* format;
        std::vector<std::string> arguments;
        const char* expected;
    };
    const Case cases[] = {
        { "{0} sold {1} copies", { "Orbit", "12" }, "Orbit sold 12 copies" },
        { "{1}{0}{1}", { "a", "b" }, "bab" },
        { "{0}", { "{1}" }, "{1}" }, // an argument is never read as a format
        { "{2} and {0}", { "x" }, "{2} and x" }, // a missing argument stays as written
        { "{ {0 {x} }", { "y" }, "{ {0 {x} }" }, // broken braces survive
        { "tail {", {}, "tail {" },
        { "<b>{0}</b>", { "<color=#FF0000FF>" }, "<b><color=#FF0000FF></b>" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatText(c.format, c.arguments), c.expected) << c.format;
}

} // namespace brannoch
