#pragma once

#include "core/saves/SaveInfo.h"
#include "core/saves/SavesController.h"
#include "core/utility/FileUtility.h"

#include <gtest/gtest.h>
#include <string>

namespace brannoch::testing {

/// Companies in the save folder as a player leaves them between two sessions, for the save list to show.
struct SaveSlotsFolder {
    /// A company in the next slot with its summary; no slot stays loaded.
    static int AddCompany(const std::string& name, std::int64_t balance, const std::string& date,
        SaveInfo::Difficulty difficulty = SaveInfo::Difficulty::Default)
    {
        SavesController& saves = SavesController::Instance();
        const int slot = SavesController::GetIntSetting("saves_number", 0);
        EXPECT_TRUE(saves.LoadSave(slot));
        SavesController::SetInt("days_played", 1);
        SavesController::SetIntSetting("saves_number", slot + 1);
        SavesController::Save();
        SaveInfo info;
        info.companyName = name;
        info.balance = balance;
        info.date = date;
        info.difficulty = difficulty;
        info.saveVersion = SavesController::RunningVersion();
        info.lastSaveVersion = SavesController::RunningVersion();
        SavesController::WriteSaveInfo(slot, info);
        saves.LoadSave(-1);
        return slot;
    }

    /// A backup of the slot as it stands, listed in its summary as made on `date` with `balance`; afterwards the slot
    /// itself moves on to `laterDate`.
    static void AddBackup(int slot, const std::string& date, std::int64_t balance, const std::string& laterDate)
    {
        const std::string folder = "Backup 1.2.2026, 10." + std::to_string(slot);
        SaveInfo info = SavesController::ReadSaveInfo(slot);
        info.date = date;
        info.balance = balance;
        SavesController::WriteSaveInfo(slot, info);
        FileUtility::CopyDirectory(SavesController::GetSaveDirectory(slot), FileUtility::SaveFolder() / folder);
        info.backups.push_back({ folder + "/", date, "01.02.2026, 10:00", balance });
        info.date = laterDate;
        info.balance = balance * 2;
        SavesController::WriteSaveInfo(slot, info);
    }
};

} // namespace brannoch::testing
