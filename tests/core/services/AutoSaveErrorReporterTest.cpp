/*
 * Checks that a failed load or a failed game day is reported by mail with the save slot zipped,
 * and that each kind is reported once per slot. A report is packed by a background task, comes
 * back to the main thread, goes to the mail client, and leaves a mark only if the mail is
 * delivered. FakeMailClient holds every mail until the test answers it, so a test calls Settle
 * before it looks at the mails and Answer before it looks at the mark.
 */
#include "core/services/AutoSaveErrorReporter.h"
#include "core/saves/SaveFolderFixture.h"
#include "core/services/RemoteConfigController.h"
#include "core/utility/BackgroundTasks.h"
#include "platform/services/GameService.h"
#include "platform/services/PreferenceStore.h"
#include "platform/zip/ZipArchive.h"
#include "support/FakeMailClient.h"
#include "support/FakeWebClient.h"

#include <gtest/gtest.h>

namespace brannoch::testing {

namespace {
class AutoSaveErrorReports : public SaveFolderFixture {
protected:
    void SetUp() override
    {
        // The platform is global; it appears in the mail's text and decides whether the remote
        // switch is asked. Each test therefore starts from the same one, and the destructor puts
        // it back.
        PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
        auto client = std::make_unique<FakeMailClient>();
        mail = client.get();
        MailClient::Install(std::move(client));
        slot = NewCompany("Quillwork", 500000);
        // A report takes no slot as argument and concerns the loaded one, so without this load
        // nothing would be sent.
        ASSERT_TRUE(saves->LoadSave(slot));
    }
    ~AutoSaveErrorReports() override
    {
        // Settling comes first, so that reports still being packed turn into mails the loop can
        // answer. `mail` is owned by the installed client slot and may not be used once
        // Install(nullptr) has run.
        Settle();
        while (!mail->calls.empty()) // reports under way end, so that none is pending in the next test
            mail->Answer(0, false);
        MailClient::Install(nullptr);
        WebClient::Install(nullptr);
        PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
    }

    /// Lets the packing end and its result reach the main thread.
    void Settle()
    {
        // In this order, because frames run before the packing ends could not carry its result.
        BackgroundTasks::WaitAll();
        RunFrames();
    }
    static bool Marked(const std::string& kind, int slot)
    {
        // A key that was never stored reads as 0, which counts as not marked.
        return PreferenceStore::GetInt(AutoSaveErrorReporter::MarkKey(kind, slot), 0) == 1;
    }

    FakeMailClient* mail = nullptr;
    int slot = -1;
};
} // namespace

TEST_F(AutoSaveErrorReports, MailsTheZippedSlotOncePerKindAndSlotAndMarksItOnlyAfterDelivery)
{
    AutoSaveErrorReporter::TryReportSaveLoadError("std::runtime_error: broken company");
    // A second failure while the first report is still packed sends nothing more.
    AutoSaveErrorReporter::TryReportSaveLoadError("std::runtime_error: broken company");
    // There is no mark before delivery, so the mark cannot be what holds back the second report.
    // The single pending entry stands for both failures.
    EXPECT_EQ(AutoSaveErrorReporter::PendingReports().size(), 1u);
    Settle();
    ASSERT_EQ(mail->calls.size(), 1u);

    // Refers into `calls`, and answering a mail removes its entry, so `message` must not be read
    // after Answer.
    const MailMessage& message = mail->calls[0].message;
    EXPECT_EQ(message.subject, "Brannoch save loading error");
    // The body is compared as a whole, so a change to any line of the report has to be made here
    // too. BRANNOCH_VERSION must be a string literal, because it is joined to its neighbours at
    // compile time.
    EXPECT_EQ(message.body,
        "Auto-generated save error report\n\nError type: save_load\nSave ID: " + std::to_string(slot)
            + "\nSave version: " + SavesController::SaveVersion()
            + "\nGame version: " BRANNOCH_VERSION "\nPlatform: Linux\n\nstd::runtime_error: broken company");
    ASSERT_EQ(message.attachments.size(), 1u);
    EXPECT_EQ(message.attachments[0].filename(), "bn_error_save_" + std::to_string(slot) + "_save_load.zip");
    const ZipReader archive(ReadRaw(message.attachments[0]));
    EXPECT_GT(archive.Count(), 0u);
    EXPECT_FALSE(Marked("save_load", slot)) << "marked before the mail was delivered";

    mail->Answer(0, true);
    EXPECT_TRUE(Marked("save_load", slot));
    EXPECT_TRUE(AutoSaveErrorReporter::PendingReports().empty());

    // The mark is on disk, outside the saves, and nothing more is sent for this kind and slot.
    EXPECT_NE(ReadRaw(data / "preferences.json").find("\"auto_save_error_report_save_load_" + std::to_string(slot)),
        std::string::npos);
    AutoSaveErrorReporter::TryReportSaveLoadError("again");
    Settle();
    EXPECT_TRUE(mail->calls.empty());

    // A failed game day of the same slot is another kind, reported once in its turn.
    AutoSaveErrorReporter::TryReportDailyUpdateError("std::logic_error: a day went wrong");
    Settle();
    ASSERT_EQ(mail->calls.size(), 1u);
    // The kind is part of the mark's key, the subject and the archive's name, so the mark for
    // "save_load" does not hold back "daily_update" for the same slot.
    EXPECT_EQ(mail->calls[0].message.subject, "Brannoch daily update error");
    EXPECT_EQ(mail->calls[0].message.attachments[0].filename(),
        "bn_error_save_" + std::to_string(slot) + "_daily_update.zip");
}

TEST_F(AutoSaveErrorReports, AReportThatIsNotDeliveredLeavesNoMarkSoTheNextFailureTriesAgain)
{
    AutoSaveErrorReporter::TryReportSaveLoadError("first");
    Settle();
    ASSERT_EQ(mail->calls.size(), 1u);
    mail->Answer(0, false); // say, the server refused the sign-in
    // A failed delivery clears the pending entry and writes no mark. If either stayed behind, the
    // second report below would be held back.
    EXPECT_FALSE(Marked("save_load", slot));
    EXPECT_TRUE(AutoSaveErrorReporter::PendingReports().empty());

    AutoSaveErrorReporter::TryReportSaveLoadError("second");
    Settle();
    ASSERT_EQ(mail->calls.size(), 1u);
    // The answered mail has left the list, so a count of one alone does not show which report this
    // is; the text does.
    EXPECT_NE(mail->calls[0].message.body.find("second"), std::string::npos);
    EXPECT_FALSE(SavesController::TransferLocked()) << "the saves stay locked after packing";
}

TEST_F(AutoSaveErrorReports, NothingIsPackedOrSentWithoutMailASlotOrItsFolder)
{
    mail->configured = false;
    // Without mail settings the report is refused before any work: nothing is pending even before
    // Settle, and no archive is written.
    AutoSaveErrorReporter::TryReportSaveLoadError("no mail");
    EXPECT_TRUE(AutoSaveErrorReporter::PendingReports().empty());
    Settle();
    EXPECT_FALSE(std::filesystem::exists(AutoSaveErrorReporter::ArchivePath(slot, "save_load")));
    // Switched back on, so that the next two refusals can only come from the missing folder and
    // the missing slot.
    mail->configured = true;

    std::filesystem::remove_all(Slot(slot));
    AutoSaveErrorReporter::TryReportSaveLoadError("no folder");
    Settle();
    EXPECT_TRUE(mail->calls.empty());
    EXPECT_TRUE(AutoSaveErrorReporter::PendingReports().empty());

    StartSaves(); // no slot loaded
    AutoSaveErrorReporter::TryReportSaveLoadError("no slot");
    Settle();
    EXPECT_TRUE(mail->calls.empty());
}

TEST_F(AutoSaveErrorReports, OnAPhoneTheRemoteSwitchDecidesOnceTheValuesAreIn)
{
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    // The refusing answer has to go first. It leaves neither mail nor mark, whereas the mail of
    // the other round stays unanswered and would fail the check for an empty list.
    for (const auto& [answer, mails] : std::vector<std::pair<std::string, std::size_t>> {
             { R"({"send_error_save_reports":false})", 0 }, { R"({"send_error_save_reports":true})", 1 } }) {
        SCOPED_TRACE(answer);
        auto client = std::make_unique<FakeWebClient>();
        FakeWebClient& web = *client;
        WebClient::Install(std::move(client));
        // Made anew for each round, and the previous one is gone by then: while one controller
        // lives, a second stays idle and would fetch nothing.
        RemoteConfigController remote("https://values.studio.test/remote.json");
        AutoSaveErrorReporter::TryReportSaveLoadError("on a phone");
        Settle();
        EXPECT_TRUE(mail->calls.empty()) << "sent before the values were in";
        ASSERT_EQ(web.calls.size(), 1u);
        web.Answer(0, answer);
        // The report was waiting for the switch, so its mail can show up only after this second
        // Settle.
        Settle();
        ASSERT_EQ(mail->calls.size(), mails);
        if (mails) {
            EXPECT_NE(mail->calls[0].message.body.find("Platform: Android"), std::string::npos);
        }
    }
}

} // namespace brannoch::testing
