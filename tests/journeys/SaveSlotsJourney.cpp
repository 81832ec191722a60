/*
 * Builds company slots straight in the save folder, then opens the save list and picks, copies,
 * deletes, restores and plays them by clicks. The slots must be written before OpenSaves, so that
 * the list finds them. The checks compare the rows with the written values and with the chosen
 * slot id in SavesController, which is the slot that play continues. Item names end in the slot's
 * index, so they shift when a slot is deleted.
 */
#include "journeys/SaveSlotsJourney.h"

#include "core/scenes/ScenesController.h"
#include "journeys/Journey.h"

#include <fstream>

namespace brannoch::testing {
namespace {

class SaveSlotsJourney : public Journey {
protected:
    void OpenSaves()
    {
        Click("savesButton");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("saveSlotsPage") != nullptr; }, 1));
        Advance(0.5);
    }
    /// The text of an item, also while its page is hidden.
    QString Text(const QString& name)
    {
        // Finds hidden items too. The check is an EXPECT because gtest's fatal asserts cannot
        // stand in a function that returns a value, so null is handled by returning an empty text.
        QQuickItem* item = Find(name, false);
        EXPECT_NE(item, nullptr) << name.toStdString();
        return item ? item->property("text").toString() : QString();
    }
    bool Selected(int slot) { return Get(QString("saveSlotSelector_%1").arg(slot))->property("lit").toBool(); }
    int Rows() { return Get("saveSlotsList")->property("count").toInt(); }
};

TEST_F(SaveSlotsJourney, PickDuplicateAndDeleteSlotsByClicks)
{
    // Slots are numbered from 0 in the order of these calls, and no slot stays loaded after them.
    SaveSlotsFolder::AddCompany("Copper Moth", 1250000, "14.03.1996");
    SaveSlotsFolder::AddCompany("Blue Lantern", 480000, "02.11.1997", SaveInfo::Difficulty::Hard);
    OpenSaves();
    EXPECT_EQ(Text("saveSlotName_0"), "Copper Moth");
    EXPECT_EQ(Text("saveSlotBalance_0"), "1,250,000$");
    EXPECT_EQ(Text("saveSlotDate_1"), "02.11.1997");
    EXPECT_FALSE(Get("saveSlotsPlay")->isEnabled()) << "nothing to continue before a slot is chosen";

    Click("saveSlot_1");
    Advance(0.3);
    EXPECT_EQ(SavesController::GetSaveId(), 1);
    EXPECT_TRUE(Selected(1));
    EXPECT_FALSE(Selected(0));
    EXPECT_TRUE(Get("saveSlotsPlay")->isEnabled());

    Click("saveSlotCopy_0");
    Advance(0.3);
    // The copy goes to the end: slots 0 and 1 stay, and the copy of 0 becomes 2.
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Text("saveSlotName_2"), "Copper Moth");
    EXPECT_EQ(Text("saveSlotBalance_2"), "1,250,000$");

    Click("saveSlotDelete_1");
    Advance(0.2);
    EXPECT_EQ(Rows(), 3) << "the first click only arms the delete";
    Click("saveSlotDelete_1");
    Advance(0.3);
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Text("saveSlotName_1"), "Copper Moth") << "the copy moved up into the deleted slot's place";
    // The chosen id stays 1, but slot 1 is now the copy that was slot 2.
    EXPECT_EQ(SavesController::GetSaveId(), 1);
    EXPECT_TRUE(Selected(1));
    EXPECT_EQ(SavesController::GetIntSetting("saves_number", 0), 2);
}

TEST_F(SaveSlotsJourney, RestoreABackupThenPlayTheChosenSlot)
{
    SaveSlotsFolder::AddCompany("Copper Moth", 1250000, "14.03.1996");
    SaveSlotsFolder::AddCompany("Blue Lantern", 480000, "02.11.1997");
    // Afterwards the slot itself stands at 02.11.1997 with 600,000, twice the backup's 300,000, so
    // the two cannot be mistaken for each other.
    SaveSlotsFolder::AddBackup(1, "01.06.1997", 300000, "02.11.1997");
    OpenSaves();
    EXPECT_EQ(Find("saveSlotCopy_1"), nullptr) << "a slot with backups offers them instead of a copy";
    Click("saveSlotBackups_1");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("backupRestore_0") != nullptr; }, 1));
    Advance(0.4);
    EXPECT_EQ(Text("saveSlotsTitle"), "Backups of Blue Lantern");
    EXPECT_EQ(Text("backupDate_0"), "01.06.1997");
    EXPECT_EQ(Text("backupBalance_0"), "300,000$");

    Click("backupRestore_0");
    Advance(0.2);
    EXPECT_EQ(Text("saveSlotDate_1"), "02.11.1997") << "the first click only arms the restore";
    Click("backupRestore_0");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("saveSlot_1") != nullptr && Find("backupRestore_0") == nullptr; }, 1));
    EXPECT_EQ(Text("saveSlotDate_1"), "01.06.1997");
    EXPECT_EQ(Text("saveSlotBalance_1"), "300,000$");
    // AddBackup copies the folder before it lists the backup, so the restored summary knows of no
    // backups and the slot offers a copy again.
    EXPECT_NE(Find("saveSlotCopy_1"), nullptr);

    Click("saveSlot_1");
    Advance(0.3);
    Click("saveSlotsPlay");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    EXPECT_EQ(SavesController::GetSaveId(), 1);
}

TEST_F(SaveSlotsJourney, ABrokenSummaryShowsItsPlaceholderAndTheListStillWorks)
{
    SaveSlotsFolder::AddCompany("Copper Moth", 1250000, "14.03.1996");
    SaveSlotsFolder::AddCompany("Blue Lantern", 480000, "02.11.1997");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // list reads it.
    std::ofstream(SavesController::GetSaveDirectory(0) / "save_info.json", std::ios::binary) << "scrambled";
    OpenSaves();
    EXPECT_EQ(Text("saveSlotName_0"), "Company name not found");
    // The placeholder's own amount, not the 1,250,000 written for this slot.
    EXPECT_EQ(Text("saveSlotBalance_0"), "1,000,000$");
    EXPECT_EQ(Text("saveSlotName_1"), "Blue Lantern");

    Click("saveSlot_1");
    Advance(0.3);
    EXPECT_TRUE(Selected(1));
    Click("saveSlotsClose");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("saveSlotsPage") == nullptr; }, 1));
    // The overlay must be gone before the menu's play button can take the click.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("menuTransition") == nullptr; }, 1));
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return GameSceneUp(); }, 20));
    EXPECT_EQ(SavesController::GetSaveId(), 1);
}

TEST_F(SaveSlotsJourney, ANewCompanyFromTheListGoesThroughTheWizard)
{
    SaveSlotsFolder::AddCompany("Copper Moth", 1250000, "14.03.1996");
    OpenSaves();
    Click("saveSlot_0");
    Click("saveSlotsNew");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardCharacterName") != nullptr; }, 1));
    Advance(0.5);
    EXPECT_EQ(Find("saveSlotsPage"), nullptr);
    EXPECT_NE(Find("menuTransition"), nullptr) << "the wizard stands on the same overlay";
}

} // namespace
} // namespace brannoch::testing
