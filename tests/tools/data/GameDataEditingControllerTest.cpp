/*
 * Tests the shell of the data editor: filling and resetting the custom tables, and mailing chosen
 * ones. A fake mail client records each message and answers only when a test tells it to, and time
 * moves only through Tweener::Update(), so each state of a send can be checked without waiting.
 * The fixture's faulty file system supplies the disk errors.
 */
#include "tools/data/GameDataEditingController.h"

#include "platform/time/Tweener.h"
#include "support/FakeMailClient.h"
#include "tools/data/DataEditorFixture.h"

namespace brannoch {

namespace {
class GameDataEditingControllerTest : public testing::DataEditorFixture {
protected:
    GameDataEditingControllerTest()
    {
        auto client = std::make_unique<testing::FakeMailClient>();
        // The plain pointer is taken before the move, which leaves client empty; the installed
        // client stays the owner.
        mail = client.get();
        MailClient::Install(std::move(client));
    }
    ~GameDataEditingControllerTest() override
    {
        // This runs before the base class destroys the shell, so no pending caption change can
        // reach a shell that is gone.
        Tweener::Instance().KillAll();
        MailClient::Install(nullptr);
    }

    // Builds one flag per data file, so { 0, 8 } marks the first and the ninth. The indexes are
    // not checked and must be below the number of names.
    static std::vector<bool> Choose(std::initializer_list<std::size_t> indexes)
    {
        std::vector<bool> chosen(GameDataEditingController::DataFileNames.size(), false);
        for (const std::size_t index : indexes)
            chosen[index] = true;
        return chosen;
    }

    testing::FakeMailClient* mail = nullptr;
};
} // namespace

TEST_F(GameDataEditingControllerTest, OpeningFillsInMissingTablesAndNeverOverwritesAnEditedOne)
{
    // Written before the first load, so this one table already exists while the others are
    // missing.
    Write(DataLoader::CustomPath("themes"), "edited");

    ASSERT_TRUE(shell.LoadSavedData());

    EXPECT_EQ(Custom("themes"), "edited");
    for (const std::string_view key : GameDataEditingController::DataFileNames) {
        if (key != "themes") {
            EXPECT_EQ(Custom(std::string(key)), BuiltIn(std::string(key))) << key;
        }
    }

    ASSERT_TRUE(shell.ResetLocalDataToDefault());
    for (const std::string_view key : GameDataEditingController::DataFileNames)
        EXPECT_EQ(Custom(std::string(key)), BuiltIn(std::string(key))) << key;
}

TEST_F(GameDataEditingControllerTest, AFailedResetSaysSoAndLeavesTheFilesWhole)
{
    ASSERT_TRUE(shell.LoadSavedData());
    // Differs from the built-in text, so a reset that got through despite the failing disk would
    // be noticed.
    Write(DataLoader::CustomPath("balance_values"), "edited");
    FailFromNow();

    EXPECT_FALSE(shell.ResetLocalDataToDefault());
    EXPECT_FALSE(shell.LoadSavedData());
    EXPECT_EQ(Custom("balance_values"), "edited");
}

TEST_F(GameDataEditingControllerTest, SendingMailsTheChosenFilesWithTheTypedTextsAndShowsTheResultForThreeSeconds)
{
    ASSERT_TRUE(shell.LoadSavedData());

    shell.SendData(Choose({ 0, 8 }), " me@example.org", "notes ");

    ASSERT_EQ(mail->calls.size(), 1u);
    EXPECT_EQ(shell.SendCaption(), "Sending data");
    const MailMessage& message = mail->calls[0].message;
    EXPECT_EQ(message.subject, "Brannoch: Game Data");
    EXPECT_EQ(message.body, "Contact info:  me@example.org\n\nNotes: notes ");
    EXPECT_EQ(message.attachments,
        (std::vector<fs::path> { DataLoader::CustomPath("balance_values"), DataLoader::CustomPath("themes") }));

    // The first send has no answer yet, so this one is dropped instead of queued.
    shell.SendData(Choose({}), "", "");
    EXPECT_EQ(mail->calls.size(), 1u) << "one send at a time";

    mail->Answer(0, true);
    EXPECT_EQ(shell.SendCaption(), "Data sent successfully");
    // The result stays for three seconds after the answer: at 2.9 it still shows, and at 3.1 the
    // caption is back to its start.
    Tweener::Instance().Update(2.9);
    EXPECT_EQ(shell.GetSendState(), GameDataEditingController::SendState::Sent);
    Tweener::Instance().Update(0.2);
    EXPECT_EQ(shell.SendCaption(), "Send data");

    shell.SendData(Choose({}), "", "");
    // The fake drops a call once it is answered, so the count is 1 again and the new call has
    // index 0.
    ASSERT_EQ(mail->calls.size(), 1u);
    EXPECT_TRUE(mail->calls[0].message.attachments.empty());
    mail->Answer(0, false);
    EXPECT_EQ(shell.SendCaption(), "Data not sent");
}

TEST_F(GameDataEditingControllerTest, AChosenFileThatIsNotThereFailsTheSendAtOnce)
{
    // LoadSavedData() was not called, so the custom table does not exist and the send fails before
    // the mail client is asked.
    shell.SendData(Choose({ 3 }), "", "");

    EXPECT_TRUE(mail->calls.empty());
    EXPECT_EQ(shell.SendCaption(), "Data not sent");
    Tweener::Instance().Update(3.1);
    EXPECT_EQ(shell.SendCaption(), "Send data");
}

} // namespace brannoch
