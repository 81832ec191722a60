/*
 * Checks which listener gets a key when several screens want it. Each key has its own stack:
 * Activate puts a listener on the stacks its event type names, Deactivate takes it off, and the
 * listener on top gets the key. Press only notes a key, and Update delivers the noted keys once,
 * so a test that needs something to happen within a frame puts it between the two. The controller
 * does not keep listeners alive, so tests hold the returned pointers.
 */
#include "interface/input/KeyboardInputController.h"
#include "interface/input/KeyboardListener.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace brannoch {

using Key = KeyboardInputController::Key;
using EventType = KeyboardListener::EventType;

class KeyboardShortcutsTest : public ::testing::Test {
protected:
    /// A button that writes its name down when a key presses it.
    std::shared_ptr<KeyboardListener> Button(const std::string& name, EventType type, bool open = true)
    {
        auto listener = std::make_shared<KeyboardListener>(keys);
        listener->eventType = type;
        listener->click = [this, name] { pressed.push_back(name); };
        // Reads the fixture's field at the time of the call, so a test can disable a button after
        // creating it.
        listener->interactable = [this, name] { return name != disabled; };
        if (open)
            listener->Activate();
        return listener;
    }
    void Press(Key key)
    {
        keys.Press(key);
        keys.Update();
    }

    // Listeners refer to this controller and write to the list below; as locals of a test they are
    // gone before the fixture's members.
    KeyboardInputController keys;
    std::vector<std::string> pressed;
    std::string disabled;
};

TEST_F(KeyboardShortcutsTest, TheNewestScreenTakesTheKeyAndGivesItBackWhenItCloses)
{
    const auto screen = Button("screen", EventType::Submit);
    const auto dialog = Button("dialog", EventType::SubmitOrCancel);
    Press(Key::Submit);
    Press(Key::Cancel);
    EXPECT_EQ(pressed, (std::vector<std::string> { "dialog", "dialog" }));

    dialog->Deactivate();
    Press(Key::Submit);
    // The dialog was the only listener on the cancel stack, so this press adds nothing and the
    // count stays at 3.
    Press(Key::Cancel);
    EXPECT_EQ(pressed.back(), "screen");
    EXPECT_EQ(pressed.size(), 3u) << "nobody listens to cancel any more";
}

TEST_F(KeyboardShortcutsTest, EachKeyOfAFrameReachesOnlyTheTopOfItsStackInItsOrder)
{
    const auto all = Button("all", EventType::SubmitCancelOrSpace);
    const auto next = Button("next", EventType::Next);
    const auto prev = Button("prev", EventType::Prev);
    const auto under = Button("under", EventType::Space);
    const auto over = Button("over", EventType::Space);
    // Pressed in a different order from the one expected below: submit and cancel come first, then
    // next, prev and space, whatever order the keys went down in. Space goes to "over" alone,
    // though "under" and "all" are on the same stack.
    for (const Key key : { Key::Space, Key::Prev, Key::Next, Key::Cancel, Key::Submit })
        keys.Press(key);
    keys.Update();
    EXPECT_EQ(pressed, (std::vector<std::string> { "all", "all", "next", "prev", "over" }));

    pressed.clear();
    keys.Update();
    EXPECT_TRUE(pressed.empty()) << "a press counts in one frame only";
}

TEST_F(KeyboardShortcutsTest, ListenersThatAreGoneAreDroppedByThePressThatReachesThem)
{
    const auto screen = Button("screen", EventType::Submit);
    auto lost = Button("lost", EventType::Submit);
    auto alsoLost = Button("also lost", EventType::Submit);
    // Destroyed without leaving the stack, as an element torn down with its scene.
    lost.reset();
    alsoLost.reset();
    // One press has to clear both dead entries and still reach the living screen beneath them.
    Press(Key::Submit);
    EXPECT_EQ(pressed, (std::vector<std::string> { "screen" }));

    KeyboardInputController fresh;
    {
        auto gone = std::make_shared<KeyboardListener>(fresh);
        // Pushed directly, and twice, so that the stack holds nothing but dead entries once the
        // scope ends. The press must then cope with running out of listeners.
        fresh.Push(Key::Submit, gone);
        fresh.Push(Key::Submit, gone);
    }
    fresh.Press(Key::Submit);
    fresh.Update();
    EXPECT_EQ(fresh.StackSize(Key::Submit), 0u);
}

TEST_F(KeyboardShortcutsTest, AButtonThatTakesNoClicksIgnoresItsKey)
{
    const auto screen = Button("screen", EventType::Submit);
    const auto dialog = Button("dialog", EventType::Submit);
    disabled = "dialog";
    Press(Key::Submit);
    EXPECT_TRUE(pressed.empty()) << "the key does not fall through to the screen below";
}

TEST_F(KeyboardShortcutsTest, TheConfirmKeyOfATextFieldBelongsToTheField)
{
    bool editing = false;
    const auto form = Button("form", EventType::Submit);
    form->useInputFields = true;
    form->inputFieldEditing = [&] { return editing; };

    editing = true;
    Press(Key::Submit);
    EXPECT_TRUE(pressed.empty());

    // The field was submitted (and lost its focus) in the frame the key went down.
    editing = false;
    keys.Press(Key::Submit);
    // The field no longer counts as being edited when Update runs, so only this mark tells the
    // form to leave the key alone. It has to be set before Update.
    form->OnInputFieldSubmitted();
    keys.Update();
    EXPECT_TRUE(pressed.empty());

    Press(Key::Submit);
    EXPECT_EQ(pressed, (std::vector<std::string> { "form" })) << "the mark lasts one frame";
}

TEST_F(KeyboardShortcutsTest, SwitchedOffNoShortcutWorksNotEvenTheClocksOwnSpace)
{
    const auto screen = Button("screen", EventType::SubmitCancelOrSpace);
    std::vector<Key> clock;
    keys.onKey.connect([&](Key key) { clock.push_back(key); });

    keys.SetInputEnabled(false);
    Press(Key::Space);
    Press(Key::Submit);
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(clock.empty());

    keys.SetInputEnabled(true);
    // Only this press is seen: those made while input was off are dropped, not saved up for later.
    Press(Key::Space);
    EXPECT_EQ(pressed, (std::vector<std::string> { "screen" }));
    EXPECT_EQ(clock, (std::vector<Key> { Key::Space }));
}

TEST_F(KeyboardShortcutsTest, ABusyListenerLeavesEachStackOnceAndOnlyItsFirstPlace)
{
    const auto screen = Button("screen", EventType::SubmitOrCancel, false);
    // Puts the listener on the submit stack by hand, so Activate adds a second entry there but
    // only one for cancel.
    keys.Push(Key::Submit, screen);
    screen->Activate();
    EXPECT_EQ(keys.StackSize(Key::Submit), 2u);
    EXPECT_EQ(keys.StackSize(Key::Cancel), 1u);
    screen->Activate(); // already open: joins nothing twice
    EXPECT_EQ(keys.StackSize(Key::Cancel), 1u);
    // Takes one entry off each stack it joined: submit goes from 2 to 1, so the entry pushed by
    // hand is still matched by one that remains, and cancel goes from 1 to 0.
    screen->Deactivate();
    EXPECT_EQ(keys.StackSize(Key::Submit), 1u);
    EXPECT_EQ(keys.StackSize(Key::Cancel), 0u);
}

} // namespace brannoch
