/*
 * Checks how company news is turned into text: each item flattened to one line, then placed under
 * a bold title and date.
 */
#include "market/companiesapp/CompanyNewsText.h"

#include <gtest/gtest.h>

namespace brannoch::testing {
namespace {

TEST(CompanyNewsText, EachItemOnOneLineUnderItsBoldTitle)
{
    // A break becomes ". ", without doubling an existing full stop; blank lines collapse and tags
    // go.
    EXPECT_EQ(CompanyNewsText::Flatten("One.\nTwo\n\nThree\nFour <b>bold</b>"), "One. Two. Three. Four bold");
    EXPECT_EQ(CompanyNewsText::Flatten("Ends with a break\n"), "Ends with a break. ");
    EXPECT_EQ(CompanyNewsText::Compose({ { "Bought", "01.02.1996", "Line\nnext" }, { "Founded", "01.01.1995", "Hi" } }),
        "<b>Bought  –  01.02.1996</b>\nLine. next\n\n<b>Founded  –  01.01.1995</b>\nHi");
    EXPECT_EQ(CompanyNewsText::Compose({}), "");
}

} // namespace
} // namespace brannoch::testing
