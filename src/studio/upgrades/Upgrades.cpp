/*
 * Keeps one progress record per upgrade key and moves research points and money from the company
 * into the level being bought. SpendResearchPoints and SpendMoney only add to the record;
 * TryCompleteSpecialResearch must be called afterwards to turn the investment into a level, store
 * it and tell the listeners. LoadData has to run before the rest is useful: it replaces the
 * records, fills in those the table has and the save lacks, and connects to the save and balance
 * events. The step tables at the top size one tick of a held button.
 */
#include "studio/upgrades/Upgrades.h"

#include "core/balance/Conversions.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/time/CompanyAccounts.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
// The stored form of the progress; the points are "investedResearch" there.
struct SpecialResearchSaveItem {
    std::string key;
    std::int32_t level = 0;
    std::int32_t investedResearch = 0;
    std::int64_t investedMoney = 0;

    // Self is deduced, so this one list of fields serves a const record as well as one being
    // filled. The quoted names are the keys in the save; renaming one loses that value from
    // existing saves.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("level", self.level);
        field("investedResearch", self.investedResearch);
        field("investedMoney", self.investedMoney);
    }
};

struct SpecialResearchSaveWrapper {
    std::vector<SpecialResearchSaveItem> items;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("items", self.items);
    }
};

// Small slack for costs compared as reals.
constexpr double ResearchSlack = 0.01;
constexpr double MoneySlack = 0.5;

// How much one press of a hold button puts in: the step of the first band whose top the cost does not pass.
template <typename T> struct Step {
    T upTo;
    T step;
};

// Bands must be sorted by rising top, because the first match wins. A top belongs to its own band,
// and a cost above the last one gets `beyond`.
template <typename T, std::size_t N> T StepFor(T cost, const std::array<Step<T>, N>& steps, T beyond)
{
    for (const Step<T>& band : steps) {
        if (cost <= band.upTo)
            return band.step;
    }
    return beyond;
}
} // namespace

Upgrades::Upgrades(CompanyAccounts& accounts)
    : _accounts(accounts)
{ }

Upgrades::~Upgrades()
{
    // The connected lambdas hold `this`, so they must not outlive the component.
    _saveConnection.disconnect();
    _balanceConnection.disconnect();
}

const CompanyUpgrade* Upgrades::Upgrade(const std::string& key)
{
    if (!DataManager::Exists())
        return nullptr;
    const CompanyUpgrade* upgrade = nullptr;
    return DataManager::TryGetCompanyUpgrade(key, upgrade) ? upgrade : nullptr;
}

std::int32_t Upgrades::LevelsNumber(const CompanyUpgrade& upgrade)
{
    return static_cast<std::int32_t>(upgrade.researchPoints.size());
}

std::int32_t Upgrades::GetSpecialResearchLevel(const std::string& key)
{
    if (!Exists())
        return 0;
    // A plain search that adds no record, so asking for a level never changes what is saved.
    for (const SpecialResearchProgress& record : Instance()._progress) {
        if (record.key == key)
            return record.level;
    }
    return 0;
}

SpecialResearchProgress& Upgrades::GetSpecialResearchProgress(const std::string& key)
{
    for (SpecialResearchProgress& record : _progress) {
        if (record.key == key)
            return record;
    }
    // Growing the vector can move the records, so a reference obtained earlier may dangle once a
    // new key is added. Do not hold one across such a call.
    _progress.push_back({ key, 0, 0, 0 });
    return _progress.back();
}

SpecialResearchProgress* Upgrades::UnfinishedProgress(const std::string& key)
{
    // The table is asked first, so an unknown key returns here without leaving a record behind.
    const CompanyUpgrade* upgrade = Upgrade(key);
    if (!upgrade)
        return nullptr;
    SpecialResearchProgress& record = GetSpecialResearchProgress(key);
    return record.level < LevelsNumber(*upgrade) ? &record : nullptr;
}

float Upgrades::SpendResearchPoints(const std::string& key, float desired, float need)
{
    SpecialResearchProgress* record = UnfinishedProgress(key);
    if (!record)
        return 0;
    // Only whole points are invested. With 20 desired, 7.5 needed and 5 in the wallet, this gives
    // 7 and the next line lowers it to 5.
    std::int32_t amount = Conversions::Truncate(std::floor(std::min(desired, need)));
    amount = std::min(amount, _accounts.ResearchPoints());
    // A negative amount would run the transfer backwards, out of the record and into the wallet.
    if (amount <= 0)
        return 0;
    _accounts.AddResearchPoints(-amount);
    record->investedResearchPoints += amount;
    return static_cast<float>(amount);
}

std::int64_t Upgrades::SpendMoney(const std::string& key, float desired, std::int64_t need)
{
    SpecialResearchProgress* record = UnfinishedProgress(key);
    if (!record)
        return 0;
    std::int64_t amount = std::min(static_cast<std::int64_t>(std::floor(desired)), need);
    amount = std::min(amount, FinancesController::Balance());
    if (amount <= 0)
        return 0;
    // The record grows only after the payment went through, so invested money has always been paid
    // for.
    if (!FinancesController::RemoveMoney(amount, FinancesController::ExpenseType::Upgrades, false))
        return 0;
    record->investedMoney += amount;
    return amount;
}

bool Upgrades::TryCompleteSpecialResearch(const std::string& key)
{
    SpecialResearchProgress* open = UnfinishedProgress(key);
    if (!open)
        return false;
    SpecialResearchProgress& record = *open;
    const CompanyUpgrade* upgrade = Upgrade(key); // found, or there would be no open record
    // Costs are asked by level number counted from 1: a record at level 0 is buying level 1.
    const double research = upgrade->GetResearchCost(record.level + 1);
    const double money = static_cast<double>(upgrade->GetMoneyCost(record.level + 1));
    if (record.investedResearchPoints + ResearchSlack < research
        || static_cast<double>(record.investedMoney) + MoneySlack < money)
        return false;
    // The record is brought up to date before the save and the signal, so the stored file and the
    // listeners both see the new level with nothing invested in the next.
    record.level += 1;
    record.investedResearchPoints = 0;
    record.investedMoney = 0;
    SaveSpecialResearchesProgress();
    onLevelCompleted.emit(key);
    return true;
}

std::int64_t Upgrades::GetCompanyUpgradesValue()
{
    if (!Exists())
        return 0;
    std::int64_t value = 0;
    for (const SpecialResearchProgress& record : Instance()._progress) {
        const CompanyUpgrade* upgrade = Upgrade(record.key);
        if (!upgrade)
            continue;
        // LevelsNumber counts the research costs, while this loop reads the money costs, so the
        // level is capped by the length of the money list. A record at level 5 with three money
        // costs adds three.
        const std::int32_t levels = std::min(record.level, static_cast<std::int32_t>(upgrade->money.size()));
        for (std::int32_t level = 1; level <= levels; ++level)
            value += upgrade->GetMoneyCost(level);
        value += record.investedMoney;
    }
    return value;
}

float Upgrades::GetSpecialResearchesProgress() const
{
    // Levels are added up over all upgrades rather than averaged per upgrade: 1 of 3 and 3 of 5
    // make 4 of 8, or 0.5.
    std::int64_t levels = 0;
    std::int64_t all = 0;
    for (const SpecialResearchProgress& record : _progress) {
        const CompanyUpgrade* upgrade = Upgrade(record.key);
        if (!upgrade)
            continue;
        levels += record.level;
        all += LevelsNumber(*upgrade);
    }
    return all == 0 ? 0.0f : static_cast<float>(static_cast<double>(levels) / static_cast<double>(all));
}

std::int32_t Upgrades::GetRpStep(std::int32_t cost)
{
    // A cost at the top of a band takes 50 full steps, as 250 does at 5 points each. A cost of 100
    // still steps by 2, and 101 already by 5.
    static constexpr std::array<Step<std::int32_t>, 7> Steps { { { 50, 1 }, { 100, 2 }, { 250, 5 }, { 500, 10 },
        { 1000, 20 }, { 1500, 30 }, { 2500, 50 } } };
    return StepFor(cost, Steps, 100);
}

std::int64_t Upgrades::GetMoneyStep(std::int64_t cost)
{
    // Built on the same 50 steps per band top: 10000000 goes in by 200000. Above 500000000 the
    // step is 25000000.
    static constexpr std::array<Step<std::int64_t>, 6> Steps { { { 10000000, 200000 }, { 25000000, 500000 },
        { 50000000, 1000000 }, { 125000000, 2500000 }, { 250000000, 5000000 }, { 500000000, 10000000 } } };
    return StepFor(cost, Steps, std::int64_t { 25000000 });
}

void Upgrades::CheckUpgradesUnlocked(std::int64_t balance)
{
    if (_unlocked || balance < UnlockBalance)
        return;
    // Set before the signal, so listeners already find the app unlocked and a balance change they
    // cause cannot raise it again. A later fall of the balance does not lock it.
    _unlocked = true;
    SavesController::SetBool(UnlockedKey, true);
    onUnlocked.emit();
}

void Upgrades::LoadData()
{
    std::vector<SpecialResearchProgress> progress;
    std::string json;
    if (SavesController::TryGetFile(SpecialResearchSaveKey, json)) {
        try {
            // Read item by item, so that a damaged file keeps what came before the damage.
            const auto document = RecordJson::Parse(json);
            for (const auto& item : document.at("items")) {
                SpecialResearchSaveItem read;
                RecordJson::Read(item, read, SpecialResearchSaveKey);
                // An item is added only once it was read whole; an exception skips this line and
                // ends the loop, keeping the earlier items.
                progress.push_back({ read.key, read.level, read.investedResearch, read.investedMoney });
            }
        } catch (const std::exception& error) {
            Log::Error(std::string("Failed to load special researches progress: ") + error.what());
        }
    }
    _progress = std::move(progress);
    // Runs after the stored records are in place, so those keep their levels and only missing keys
    // start at 0. The untouched upgrades thereby count in GetSpecialResearchesProgress too.
    if (DataManager::Exists()) {
        for (const CompanyUpgrade& upgrade : DataManager::GetCompanyUpgrades())
            GetSpecialResearchProgress(upgrade.key);
    }
    // Dropping the old connection keeps a repeated load from saving twice per event.
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { SaveSpecialResearchesProgress(); });

    _unlocked = SavesController::GetBool(UnlockedKey, false);
    _balanceConnection.disconnect();
    _balanceConnection = FinancesController::OnBalanceChanged().connect(
        [this](std::int64_t balance) { CheckUpgradesUnlocked(balance); });
    // A balance already at the threshold unlocks now, without waiting for it to change. The stored
    // flag must be read first, or a known unlock would be announced again.
    CheckUpgradesUnlocked(FinancesController::Balance());
}

void Upgrades::SaveSpecialResearchesProgress() const
{
    SpecialResearchSaveWrapper wrapper;
    // Filled by position, so the order must match the fields of SpecialResearchSaveItem. Records
    // whose key has left the table are written back as well.
    for (const SpecialResearchProgress& record : _progress)
        wrapper.items.push_back({ record.key, record.level, record.investedResearchPoints, record.investedMoney });
    SavesController::SetFile(SpecialResearchSaveKey, RecordJson::ToText(wrapper));
}

} // namespace brannoch
