#pragma once

#include "core/saves/SaveInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// One slot of the save list as the player sees it before loading it: the company's name, money, date and
/// difficulty, whether it is the loaded one, and whether it offers its backups or a copy. A slot whose summary is
/// missing or unreadable still gets a row, with the start values, so that it can be selected, copied or deleted.
class SaveSlotRow {
public:
    using BackupData = SaveInfo::BackupData;

    explicit SaveSlotRow(int id);

    /// Reads slot `id`'s summary and the backups whose folders are there; selected when it is the loaded slot.
    void Init(int id);
    /// The slot moved to another number; what it shows stays.
    void ChangeId(int id) { _id = id; }

    int Id() const { return _id; }
    bool Selected() const { return _selected; }
    void Select() { _selected = true; }
    void Deselect() { _selected = false; }

    /// True when the summary was missing or could not be read: the row shows the start values under a stand-in
    /// name.
    bool Placeholder() const { return _placeholder; }
    const std::string& CompanyName() const { return _companyName; }
    std::int64_t Balance() const { return _balance; }
    /// The balance with thousands separators, followed by "$".
    std::string BalanceText() const;
    const std::string& Date() const { return _date; }
    /// None for a difficulty this version does not know: the row shows no difficulty then.
    std::optional<SaveInfo::Difficulty> Difficulty() const { return _difficulty; }
    /// Newest game date first; only those whose folder is there.
    const std::vector<BackupData>& Backups() const { return _backups; }
    bool OffersBackups() const { return !_backups.empty(); }
    /// A slot with backups is not copied: the copy would share their folders.
    bool OffersCopy() const { return _backups.empty(); }

private:
    void UsePlaceholder();

    int _id = -1;
    bool _selected = false;
    bool _placeholder = false;
    std::string _companyName;
    std::int64_t _balance = 0;
    std::string _date;
    std::optional<SaveInfo::Difficulty> _difficulty;
    std::vector<BackupData> _backups;
};

} // namespace brannoch
