/*
 * Checks how CurrentSongPanel turns a song title into markup and how its toast moves in two
 * layouts. The standard layout slides `rect` up and down, while the bottom layout fades `group` in
 * and out; each has its own label. The tests start a toast with Animate and look at the fake
 * elements at chosen times, since rise, stay and sink all run on the clock that Advance moves.
 */
#include "AudioFixture.h"

#include "core/text/RichText.h"
#include "interface/animation/FakeElement.h"
#include "interface/audio/CurrentSongPanel.h"

#include <gtest/gtest.h>

namespace brannoch::testing {

TEST(CurrentSongPanelMarkup, TheAuthorIsSmallerAndDimmerAndNamesShowAsWritten)
{
    // The split is at " by " with its spaces, so "Standby" stays whole. A second " by " ends the
    // author: "A by B by C" shows A and B and drops C.
    const std::vector<std::pair<std::string, std::string>> cases {
        { "Title by Author", "Title <size=75%><alpha=#CC>by Author" },
        { "Plain Title", "Plain Title" },
        { "A by B by C", "A <size=75%><alpha=#CC>by B" },
        { "Standby", "Standby" },
    };
    for (const auto& [title, markup] : cases)
        EXPECT_EQ(CurrentSongPanel::Markup(title), markup) << title;
    // A player's file name with markup in it shows literally.
    const std::string odd = CurrentSongPanel::Markup("<b>Loud</b> by <size=300%>Me");
    // PlainText removes the panel's own tags, so getting the title back unchanged proves that the
    // tags inside it were escaped.
    EXPECT_EQ(RichText::PlainText(odd), "<b>Loud</b> by <size=300%>Me");
}

class CurrentSongPanelTest : public AudioFixture {
protected:
    CurrentSongPanelTest()
    {
        // A fake element starts active, so both are switched off first; otherwise a check that the
        // toast appeared would prove nothing.
        rect.active = false;
        group.active = false;
        panel.SetElements({ &rect, &label, &group, &bottomLabel });
    }
    // A more negative position.y counts as higher: with a size of 100, a position of -250 gives a
    // height of 150.
    float Height() const { return -rect.position.y - rect.size.y; }

    FakeElement rect;
    FakeElement label;
    FakeElement group;
    FakeElement bottomLabel;
    CurrentSongPanel panel;
};

TEST_F(CurrentSongPanelTest, TheStandardToastRisesOvershootsAndSinksAfterThreeSeconds)
{
    EXPECT_EQ(CurrentSongPanel::Instance(), &panel);
    panel.Animate("Night Shift by Ada Vell");
    EXPECT_TRUE(rect.active);
    EXPECT_FLOAT_EQ(Height(), CurrentSongPanel::HiddenHeight);
    EXPECT_EQ(label.text, "Night Shift <size=75%><alpha=#CC>by Ada Vell");
    float highest = Height();
    // The overshoot shows only in the middle of the rise, so the height is sampled on each of the
    // 30 frames. After that half second the panel has settled.
    for (int frame = 0; frame < 30; ++frame) {
        Advance(1.0 / 60);
        highest = std::max(highest, Height());
    }
    EXPECT_GT(highest, CurrentSongPanel::ShownHeight); // out-back overshoots
    EXPECT_NEAR(Height(), CurrentSongPanel::ShownHeight, 0.01f);
    // This makes 2.9 s since the start, with the toast still up. The next 0.7 s reach 3.6 s, past
    // the end of the sink.
    Advance(2.4);
    EXPECT_TRUE(rect.active);
    EXPECT_NEAR(Height(), CurrentSongPanel::ShownHeight, 0.01f);
    Advance(0.7);
    EXPECT_FALSE(rect.active);
    EXPECT_NEAR(Height(), CurrentSongPanel::HiddenHeight, 0.01f);
    EXPECT_TRUE(bottomLabel.text.empty());
}

TEST_F(CurrentSongPanelTest, ANewSongRestartsTheToastFromWhereItIs)
{
    panel.Animate("One");
    Advance(2.9);
    panel.Animate("Two");
    // Now 3.9 s after "One", whose toast alone would have been gone by 3.6 s, but just 1 s after
    // "Two".
    Advance(1);
    EXPECT_TRUE(rect.active); // the first song's sink was called off
    EXPECT_EQ(label.text, "Two");
    Advance(3);
    EXPECT_FALSE(rect.active);
}

TEST_F(CurrentSongPanelTest, TheBottomLayoutFadesItsGroupInAndOut)
{
    panel.SetBottomLayoutMode(true);
    panel.Animate("Night Shift by Ada Vell");
    EXPECT_EQ(bottomLabel.text, "Night Shift <size=75%><alpha=#CC>by Ada Vell");
    EXPECT_FALSE(rect.active);
    // The fade-in is over by 0.55 s. The group is still there at 3.05 s and switched off by 3.45
    // s.
    Advance(0.55);
    EXPECT_TRUE(group.active);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    Advance(2.5);
    EXPECT_TRUE(group.active);
    Advance(0.4);
    EXPECT_FALSE(group.active);
}

TEST_F(CurrentSongPanelTest, ChangingTheLayoutTakesDownTheToastOfTheOldOne)
{
    // The standard toast would otherwise stay at the lower edge, under the bar.
    panel.Animate("One");
    Advance(0.3);
    panel.SetBottomLayoutMode(true);
    EXPECT_FALSE(rect.active);
    // Four seconds outlast a whole toast, so a leftover rise or sink would have had time to touch
    // the element again.
    Advance(4);
    EXPECT_FALSE(rect.active) << "its rise and sink were called off";
    panel.Animate("Two");
    Advance(0.55);
    EXPECT_TRUE(group.active);
    panel.SetBottomLayoutMode(false);
    EXPECT_FALSE(group.active);
    Advance(4);
    EXPECT_FALSE(group.active);
    EXPECT_FALSE(rect.active);
    // The same layout again leaves a showing toast alone.
    panel.Animate("Three");
    Advance(0.5);
    panel.SetBottomLayoutMode(false);
    EXPECT_TRUE(rect.active);
}

} // namespace brannoch::testing
