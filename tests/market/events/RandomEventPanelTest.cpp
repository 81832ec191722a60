/*
 * Tests the event dialog by itself, with a private Tweener as its clock, so time passes only when
 * a test calls Update. Dilemma builds an event whose callbacks count openings and record clicks in
 * the fixture, and whose reply to a click is whatever the test has put into answer. The tests step
 * just short of a delay and then just past it to pin down when choices and the close button start
 * to work.
 */
#include "market/events/RandomEventPanel.h"

#include "platform/time/Tweener.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

/// The dialog alone, with no overlay queue around it, so it opens at once; the test drives its real seconds.
class RandomEventPanelTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so no pending tween outlives the panel it animates.
    ~RandomEventPanelTest() override { tweener.KillAll(); }

    RandomEvent Dilemma(int buttons)
    {
        RandomEvent event;
        event.Key = "dilemma";
        event.IsDilemma = true;
        event.Background = "random_event.finances";
        event.BackgroundColor = { 90, 130, 90, 255 };
        event.CheckCanInvokeFunction = [] { return true; };
        event.InvokeAndGetText = [this] {
            ++applied;
            return std::string("A choice to make");
        };
        // The count is captured by value because the panel calls this after Dilemma has returned.
        event.DilemmaTextFunction = [buttons] {
            std::vector<std::string> texts;
            for (int i = 0; i < buttons; ++i)
                texts.push_back("choice " + std::to_string(i));
            return texts;
        };
        // Records the click before replying, so refused choices appear in clicks too. The reply is
        // read at the time of the click, which lets a test change it between two clicks.
        event.DilemmaButtonAction = [this](std::int32_t button) {
            clicks.push_back(button);
            return answer;
        };
        return event;
    }

    // Declared before the panel that is built on it: members are constructed in this order and
    // destroyed in reverse, so the clock outlives the panel.
    Tweener tweener;
    RandomEventPanel panel { tweener };
    int applied = 0;
    std::vector<int> clicks;
    // First whether the choice is accepted, then the response to show; an accepted choice with an
    // empty response closes the dialog.
    std::pair<bool, std::string> answer { true, "" };
};

TEST_F(RandomEventPanelTest, APlainEventAppliesOnOpeningAndOffersCloseAfterTwoSeconds)
{
    RandomEvent event;
    event.Key = "plain";
    event.InvokeAndGetText = [this] {
        ++applied;
        return std::string("Something happened");
    };
    int opened = 0;
    auto link = panel.onOpened.connect([&] { ++opened; });
    panel.ShowRandomEvent(event);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(panel.Text(), "Something happened");
    EXPECT_TRUE(panel.Choices().empty());
    EXPECT_EQ(panel.Background(), RandomEventPanel::DefaultBackgroundSprite) << "no picture of its own";
    EXPECT_EQ(panel.BackgroundColor(), RandomEventPanel::DefaultBackgroundColor);
    EXPECT_EQ(panel.TextPosition(), RandomEventPanel::TextOffset);
    // Stops at 1.99 s, then moves to 2.01 s, so the two checks enclose the two-second mark.
    tweener.Update(1.99);
    EXPECT_FALSE(panel.CloseShown());
    tweener.Update(0.02);
    EXPECT_TRUE(panel.CloseShown());
    panel.Close();
    EXPECT_FALSE(panel.Showing());
}

TEST_F(RandomEventPanelTest, FourChoicesWorkFromTwoAndAHalfSecondsWithTheTextRaised)
{
    panel.ShowRandomEvent(Dilemma(4));
    EXPECT_EQ(panel.Background(), "random_event.finances");
    EXPECT_EQ(panel.BackgroundColor(), (Color32 { 90, 130, 90, 255 }));
    EXPECT_EQ(panel.Choices().size(), 4u);
    EXPECT_EQ(panel.TextPosition(), RandomEventPanel::RaisedTextOffset);
    // The delay grows by 0.25 s with each further choice: 2 s for two, 2.25 s for three, 2.5 s for
    // four.
    EXPECT_FLOAT_EQ(RandomEventPanel::ChoiceDelay(3), 2.25f) << "the last choice starts to fade in";
    tweener.Update(2.49);
    panel.ClickDilemmaButton(0);
    EXPECT_TRUE(clicks.empty()) << "a click while the choices fade in does nothing";
    tweener.Update(0.02);
    EXPECT_FALSE(panel.ChoicesLocked());
    panel.ClickDilemmaButton(3);
    EXPECT_EQ(clicks, std::vector<int> { 3 });
    EXPECT_FALSE(panel.Showing()) << "accepted with nothing to say closes at once";
    panel.ClickDilemmaButton(2);
    EXPECT_EQ(clicks.size(), 1u) << "a closed dialog takes no more choices";
}

TEST_F(RandomEventPanelTest, TwoChoicesKeepTheTextLow)
{
    panel.ShowRandomEvent(Dilemma(2));
    EXPECT_EQ(panel.TextPosition(), RandomEventPanel::TextOffset);
    tweener.Update(1.99);
    EXPECT_TRUE(panel.ChoicesLocked());
    tweener.Update(0.02);
    EXPECT_FALSE(panel.ChoicesLocked());
    // With two choices the valid buttons are 0 and 1, so 2 and -1 fall just outside. The choices
    // are already unlocked, which leaves the range as the reason for ignoring them.
    panel.ClickDilemmaButton(2);
    panel.ClickDilemmaButton(-1);
    EXPECT_TRUE(clicks.empty()) << "a button the dialog does not show is no choice";
    EXPECT_TRUE(panel.Showing());
}

TEST_F(RandomEventPanelTest, ARefusedChoicePulsesAndLeavesEveryChoiceUsable)
{
    panel.ShowRandomEvent(Dilemma(3));
    tweener.Update(3);
    std::vector<int> refused;
    auto link = panel.onRefused.connect([&](std::int32_t button) { refused.push_back(button); });
    answer = { false, "" };
    panel.ClickDilemmaButton(2);
    EXPECT_EQ(refused, std::vector<int> { 2 });
    EXPECT_FALSE(panel.ChoicesLocked());
    EXPECT_EQ(panel.Text(), "A choice to make");
    answer = { true, "It went well" };
    int responses = 0;
    auto response = panel.onResponse.connect([&] { ++responses; });
    panel.ClickDilemmaButton(0);
    // The refused click on 2 reached the event as well, so both are recorded.
    EXPECT_EQ(clicks, (std::vector<int> { 2, 0 }));
    EXPECT_EQ(responses, 1);
    EXPECT_TRUE(panel.ResponseShown());
    EXPECT_EQ(panel.Text(), "It went well");
    EXPECT_TRUE(panel.ChoicesLocked()) << "an accepted choice is final";
    panel.ClickDilemmaButton(1);
    EXPECT_EQ(clicks.size(), 2u);
    // The close button starts to fade in once the response has been typed for 1.5 s, after the 0.25 s fade.
    tweener.Update(1.74);
    EXPECT_FALSE(panel.CloseShown());
    tweener.Update(0.02);
    EXPECT_TRUE(panel.CloseShown());
    EXPECT_EQ(applied, 1) << "the event applied once, when it opened";
}

} // namespace
} // namespace brannoch
