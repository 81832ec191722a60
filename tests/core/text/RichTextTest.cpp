#include "core/text/RichText.h"

#include <gtest/gtest.h>

namespace brannoch {

TEST(RichText, CountsWhatThePlayerSees)
{
    EXPECT_EQ(RichText::VisibleLength(""), 0u);
    EXPECT_EQ(RichText::VisibleLength("<b>Hi</b> <sprite=4>"), 4u);
    EXPECT_EQ(RichText::VisibleLength("<color=#FF0000FF>é<size=50%>x"), 2u);
    EXPECT_EQ(RichText::VisibleLength("a < b <c> <color=>"), 18u); // not tags: shown as written
}

TEST(RichText, RevealsAPrefixWithoutCuttingATag)
{
    struct Case {
        const char* text;
        std::size_t n;
        std::uint8_t fading;
        const char* expected;
    };
    const Case cases[] = {
        { "abc", 1, 0x7F, "a<alpha=#7F>b<alpha=#00>c" },
        { "abc", 0, 0, "<alpha=#00>abc" },
        { "abc", 3, 0x40, "abc" },
        { "<b>ab</b>cd", 2, 0, "<b>ab</b><alpha=#00>cd" },
        // Colours past the typing point would bring the hidden text back: they are left out there.
        { "a<color=#FF0000FF>b</color>c", 1, 0, "a<color=#FF0000FF><alpha=#00>bc" },
        { "a<size=50%>b<alpha=#FF>c", 1, 0x80, "a<size=50%><alpha=#80>b<alpha=#00>c" },
        { "<sprite=0> 12", 1, 0, "<sprite=0><alpha=#00> 12" },
        { "éa", 1, 0, "é<alpha=#00>a" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::RevealPrefix(c.text, c.n, c.fading), c.expected) << c.text << " " << c.n;
    EXPECT_EQ(RichText::AlphaTag(128), "<alpha=#80>");
}

} // namespace brannoch
