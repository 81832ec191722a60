/*
 * Pins down how game markup becomes styled text, which input stays literal, and how text is
 * counted and revealed. Styled calls ToStyledText with one fixed colour and size, so expected
 * strings can be written out whole. VisibleLength gives the scale on which RevealPrefix places its
 * invisible marker, and ToStyledText later turns that marker into zero alpha.
 */
#include "core/text/RichText.h"

#include <gtest/gtest.h>

namespace brannoch {

namespace {
// Read as red, green, blue, alpha. Styled text puts alpha first, so under alpha 80 this colour
// comes out as #80F4F7FF.
constexpr std::uint32_t White = 0xF4F7FFFFu;

std::string Styled(std::string_view text)
{
    return RichText::ToStyledText(text, White, 24);
}
} // namespace

TEST(RichText, TurnsTheGameTagsIntoStyledText)
{
    // A blank that could collapse becomes a non-breaking one: at the start, after another blank
    // (even across a tag) and after a sprite. Tags left open are closed at the end.
    const std::pair<const char*, const char*> cases[] = {
        { "plain", "plain" },
        { "<b>bold</b> not", "<b>bold</b> not" },
        { "<b>open to the end", "<b>open to the end</b>" },
        { "<color=#FF0000FF>red</color> back", "<font color=\"#FFFF0000\">red</font> back" },
        { "<color=#00FF0080>half", "<font color=\"#8000FF00\">half</font>" },
        { "<color=#ff8000>six digits", "<font color=\"#FFFF8000\">six digits</font>" },
        { "<color=\"#FF0000FF\">quoted", "<font color=\"#FFFF0000\">quoted</font>" },
        { "<alpha=#80>dim", "<font color=\"#80F4F7FF\">dim</font>" },
        { "<color=#FF0000FF><alpha=#40>a</color>b", "<font color=\"#40FF0000\">a</font>b" },
        { "<size=80%>small</size> big", "<font size=\"2\">small</font> big" },
        { "<size=150%>large", "<font size=\"5\">large</font>" },
        { "<B>case</B>", "<b>case</b>" },
        { "<sprite=0>", R"(<img src="image://sprite/icon.money" width="24" height="24" align="middle">)" },
        { "<size=200%><sprite=8>",
            R"(<img src="image://sprite/icon.technology" width="48" height="48" align="middle">)" },
        { "a\nb", "a<br>b" },
        { "two  blanks", "two &nbsp;blanks" },
        { " lead", "&nbsp;lead" },
        { "a <b> b", "a <b>&nbsp;b</b>" },
        { "<sprite=1> 12", R"(<img src="image://sprite/icon.fans" width="24" height="24" align="middle">&nbsp;12)" },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Styled(text), expected) << text;
}

TEST(RichText, ShowsEverythingElseLiterally)
{
    // A tag needs a known name and a usable value, otherwise its brackets are escaped: red is no
    // hex colour, and sprites 5 and 99 are not accepted. Closing tags with nothing open are
    // dropped instead.
    const std::pair<const char*, const char*> cases[] = {
        { "<i>not ours</i>", "&lt;i&gt;not ours&lt;/i&gt;" },
        { "a < b && c > d", "a &lt; b &amp;&amp; c &gt; d" },
        { "<color=red>x", "&lt;color=red&gt;x" },
        { "<color=#GG0000>x", "&lt;color=#GG0000&gt;x" },
        { "<sprite=5>", "&lt;sprite=5&gt;" },
        { "<sprite=99>", "&lt;sprite=99&gt;" },
        { "<size=big>", "&lt;size=big&gt;" },
        { "<<b>x", "&lt;<b>x</b>" },
        { "<b", "&lt;b" },
        { "<img src=\"file:///etc/passwd\">", "&lt;img src=\"file:///etc/passwd\"&gt;" },
        { "&lt;", "&amp;lt;" },
        { "</color></b></size>stray", "stray" },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Styled(text), expected) << text;
}

TEST(RichText, KeepsNamesLiteralAsArguments)
{
    // The name carries a colour tag, a placeholder and a sprite tag. FormatRich must escape it and
    // must not scan it for placeholders again, or the {1} inside would become Bob.
    const std::string name = "<color=#FF0000FF>Evil</color> {1} <sprite=0>";
    const std::string markup = RichText::FormatRich("<b>{0}</b> founded by {1}", { name, "Bob" });
    EXPECT_EQ(RichText::PlainText(markup), name + " founded by Bob");
    EXPECT_EQ(Styled(markup), "<b>&lt;color=#FF0000FF&gt;Evil&lt;/color&gt; {1} &lt;sprite=0&gt;</b> founded by Bob");
    EXPECT_EQ(RichText::VisibleLength(RichText::Escape("<b>")), 3);
}

TEST(RichText, CountsVisibleCharacters)
{
    EXPECT_EQ(RichText::VisibleLength(""), 0);
    EXPECT_EQ(RichText::VisibleLength("<b>ab</b><color=#FFFFFFFF>c"), 3);
    // A sprite counts as one character: 1 + a blank + two digits = 4. A two-byte UTF-8 letter also
    // counts once.
    EXPECT_EQ(RichText::VisibleLength("<sprite=0> 12"), 4);
    EXPECT_EQ(RichText::VisibleLength("caf\xC3\xA9"), 4);
    EXPECT_EQ(RichText::VisibleLength("<i>"), 3);
}

TEST(RichText, RevealsAPrefixWithoutCuttingATag)
{
    // The visible length is Hi, a blank, five letters, a sprite and the exclamation mark: 2 + 1 +
    // 5 + 1 + 1 = 10.
    const std::string text = "<b>Hi</b> <color=#FF0000FF>th\xC3\xA9re</color><sprite=1>!";
    const int length = RichText::VisibleLength(text);
    ASSERT_EQ(length, 10);
    EXPECT_EQ(RichText::RevealPrefix(text, 0), "<invisible>" + text);
    EXPECT_EQ(RichText::RevealPrefix(text, 2), "<b>Hi<invisible></b> <color=#FF0000FF>th\xC3\xA9re</color><sprite=1>!");
    EXPECT_EQ(RichText::RevealPrefix(text, 6), "<b>Hi</b> <color=#FF0000FF>th\xC3\xA9<invisible>re</color><sprite=1>!");
    EXPECT_EQ(RichText::RevealPrefix(text, 9), "<b>Hi</b> <color=#FF0000FF>th\xC3\xA9re</color><sprite=1><invisible>!");
    EXPECT_EQ(RichText::RevealPrefix(text, length), text);
    EXPECT_EQ(RichText::RevealPrefix(text, 99), text);
    for (int n = 0; n <= length; ++n) {
        const std::string revealed = RichText::RevealPrefix(text, n);
        EXPECT_EQ(RichText::PlainText(revealed), RichText::PlainText(text)) << n;
        EXPECT_EQ(Styled(revealed).find("&lt;"), std::string::npos) << n; // no tag was cut into text
    }
}

TEST(RichText, HidesEverythingAfterTheRevealPoint)
{
    // Later colours and alphas must not bring the hidden rest back.
    EXPECT_EQ(Styled("ab<invisible>c<color=#FF0000FF>d</color><alpha=#FF>e"),
        "ab<font color=\"#00F4F7FF\">c</font><font color=\"#00FF0000\">d</font><font color=\"#00F4F7FF\">e</font>");
    // The hidden sprite loses its icon name but keeps its 24 by 24 box, so its place in the line
    // stays taken.
    const std::string hidden = Styled("<invisible><sprite=0>");
    EXPECT_EQ(hidden.find("icon.money"), std::string::npos);
    EXPECT_NE(hidden.find(R"(width="24" height="24")"), std::string::npos);
}

} // namespace brannoch
