/*
 * Shows the state of the offices and company upgrades and turns clicks and holds into calls on the
 * game objects. Refresh() recomputes the shown values from the live game and then emits changed
 * once; section and office changes, balance changes and the unlock signal all lead to it. While
 * the app is open, a Tweener callback runs Frame(), which advances _offices and the current hold.
 * A hold lives in _hold from startHold() until it is stopped, refused or completes a level.
 */
#include "UpgradesAppScreen.h"

#include "core/data/CompanyUpgrade.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "platform/time/Tweener.h"
#include "studio/finances/ActionReports.h"
#include "studio/upgrades/CompanyUpgradeHold.h"
#include "studio/upgrades/OfficeMoves.h"
#include "studio/upgrades/OfficeUpgrades.h"
#include "studio/upgrades/Upgrades.h"

#include <QVariantMap>
#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace brannoch {

namespace {
// The pattern is known only at run time, so fmt cannot check it when compiling; a malformed one
// throws fmt::format_error.
std::string Format(const std::string& format, std::int64_t value)
{
    return fmt::format(fmt::runtime(format), value);
}

// Filled part of a bar: 250 of 1000 gives 0.25, and paying past the cost still gives 1. A cost of
// zero or less counts as paid, which also avoids dividing by zero.
qreal Share(double invested, double cost)
{
    return cost <= 0 ? 1 : std::clamp(invested / cost, 0.0, 1.0);
}
} // namespace

UpgradesAppScreen::UpgradesAppScreen(QObject* parent)
    : QObject(parent)
{
    if (!Upgrades::Exists() || !OfficeMoves::Connected())
        return;
    _offices = std::make_unique<OfficeUpgrades>(OfficeMoves::Current(), ActionReports::Current());
    // A game day moves the balance many times over: the app follows it once, when the day has ended.
    _connections.push_back(FinancesController::OnBalanceChanged().connect([this](std::int64_t) {
        // Outside a day the refresh runs at once. Within one, the first change finds the flag
        // false, sets it and queues a refresh; later changes find it true and queue nothing.
        if (!TimeController::InTick())
            Refresh();
        else if (!std::exchange(_refreshAfterDay, true))
            TimeController::RunAfterDay([this] {
                _refreshAfterDay = false;
                Refresh();
            });
    }));
    _connections.push_back(Upgrades::Instance().onUnlocked.connect([this] { Refresh(); }));
    Refresh();
}

UpgradesAppScreen::~UpgradesAppScreen()
{
    // The frame callback and the signal slots hold a bare this, and a sigc::connection does not
    // disconnect when it is destroyed, so both are ended here.
    Tweener::Instance().Kill(this);
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

void UpgradesAppScreen::open()
{
    Guarded("Opening the upgrades app", [this] {
        if (!_offices)
            return;
        _open = true;
        _offices->ResetSelection();
        if (!Upgrades::Instance().UpgradesUnlocked())
            _section = 0;
        // Dropping an earlier callback first keeps a second open() from running Frame() twice per
        // frame.
        Tweener::Instance().Kill(this);
        Tweener::Instance().Every(this, [this](float seconds) {
            Frame(seconds);
            return _open;
        });
        Refresh();
    });
}

void UpgradesAppScreen::close()
{
    Guarded("Closing the upgrades app", [this] {
        _open = false;
        stopHold();
        if (_offices)
            _offices->Disarm();
        Tweener::Instance().Kill(this);
    });
}

void UpgradesAppScreen::selectSection(int section)
{
    Guarded("Switching the upgrades app's section", [this, section] {
        if (section == 1 && !Upgrades::Instance().UpgradesUnlocked())
            return;
        stopHold();
        if (_offices)
            _offices->Disarm();
        _section = std::clamp(section, 0, 1);
        Refresh();
    });
}

bool UpgradesAppScreen::changeOffice(int step)
{
    bool moved = false;
    Guarded("Choosing an office", [this, step, &moved] {
        moved = _offices && Upgrades::Instance().UpgradesUnlocked() && _offices->ChangeOffice(step);
        Refresh();
    });
    return moved;
}

bool UpgradesAppScreen::officeButtonClick()
{
    bool accepted = false;
    Guarded("Buying or selling an office", [this, &accepted] {
        if (!_offices || !Upgrades::Instance().UpgradesUnlocked())
            return;
        const OfficeUpgrades::Result result = _offices->BuyButtonClick();
        // Arming a sale counts as accepted but does not emit succeeded, which is kept for a
        // finished purchase or sale.
        accepted = result != OfficeUpgrades::Result::Refused;
        if (result == OfficeUpgrades::Result::Bought || result == OfficeUpgrades::Result::Sold)
            Q_EMIT succeeded();
        Refresh();
    });
    return accepted;
}

void UpgradesAppScreen::startHold(int card, int side)
{
    Guarded("Holding an upgrade", [this, card, side] {
        const auto& table = DataManager::GetCompanyUpgrades();
        // The card number indexes the same table Refresh() builds _cards from, so both must keep
        // the same order. The negative test comes before the cast, which would turn -1 into a huge
        // index.
        if (card < 0 || static_cast<std::size_t>(card) >= table.size() || !Upgrades::Instance().UpgradesUnlocked())
            return;
        _hold = std::make_unique<CompanyUpgradeHold>(Upgrades::Instance(), table[static_cast<std::size_t>(card)].key);
        _holdCard = card;
        // Any side other than 1 means money. A refused start, such as for an upgrade already at
        // its last level, drops the new hold again.
        if (!_hold->StartHold(
                side == 1 ? CompanyUpgradeHold::HoldTarget::Research : CompanyUpgradeHold::HoldTarget::Money))
            stopHold();
    });
}

void UpgradesAppScreen::stopHold()
{
    _hold.reset();
    _holdCard = -1;
}

void UpgradesAppScreen::Frame(float seconds)
{
    Guarded("Running the upgrades app", [this, seconds] {
        bool dirty = _offices && _offices->Update(seconds);
        if (_hold) {
            // Copied because a slot of invested may end the hold and set _holdCard to -1, while
            // the second signal still has to name this card.
            const int card = _holdCard;
            const CompanyUpgradeHold::Frame frame = _hold->Update(seconds);
            if (frame.researchInvested > 0)
                Q_EMIT invested(card, 1);
            if (frame.moneyInvested > 0)
                Q_EMIT invested(card, 2);
            if (frame.levelCompleted) {
                // The hold is gone before succeeded is emitted, and the next level needs a new
                // startHold().
                stopHold();
                Q_EMIT succeeded();
            }
            dirty = dirty || frame.ticked;
        }
        if (dirty)
            Refresh();
    });
}

void UpgradesAppScreen::Refresh()
{
    Guarded("Showing the upgrades app", [this] {
        Upgrades& upgrades = Upgrades::Instance();
        OfficeMoves& offices = OfficeMoves::Current();
        _unlocked = upgrades.UpgradesUnlocked();
        const std::int64_t balance = FinancesController::Balance();
        _moneyText = Q(StringUtility::FormatInt(balance, true) + "$");
        _pointsText = Q(StringUtility::FormatInt(offices.ResearchPoints()));
        _lockProgress = Share(static_cast<double>(balance), static_cast<double>(Upgrades::UnlockBalance));
        // The goal is written out here while the bar above uses UnlockBalance, so a change to one
        // needs the other.
        _lockText = Q(FinancesController::GetBalanceString() + " / 5,000,000$");
        _progress = _section == 1 ? upgrades.GetSpecialResearchesProgress() : _offices->GetOfficesProgress();
        // Truncated, not rounded: 0.996 shows 99%, so 100% appears only once the progress reaches
        // 1.
        _progressText = Q(fmt::format("{}%", static_cast<int>(_progress * 100)));

        // The selected office.
        const std::int32_t selected = _offices->Selection();
        const std::int32_t current = offices.CurrentOfficeLevel();
        const Office& office = offices.GetOffice(selected);
        const Office& now = offices.GetOffice(current);
        _officePicture = Q(office.imagePath);
        _officePictureScale = office.imageScaleFactor;
        _canGoDown = selected > 0;
        _canGoUp = selected < offices.MaxOfficeLevel();
        // Only some of the cases below set this, so without the reset a warning from an earlier
        // refresh would remain.
        _officeButtonWarning = false;
        switch (_offices->Button()) {
        case OfficeUpgrades::BuyButton::Buy:
            _officeButton = 1;
            _officeButtonText = Q(fmt::format("{}$ & {} {}", StringUtility::FormatInt(office.price),
                office.researchPoints, LanguageController::GetString("research_points")));
            _officeButtonWarning = balance < office.price || offices.ResearchPoints() < office.researchPoints;
            // The differences compare with the office in use: capacity 20 against 12 shows (+8).
            // Levels count from 0 inside and from 1 on screen.
            _officeInfo = Q(fmt::format("{}: {}\n{}: {} (+{})\n{}: {}$ (+{}$)", Cap("level"), selected + 1,
                Cap("capacity"), office.capacity, office.capacity - now.capacity, Cap("monthly_expenses"),
                StringUtility::FormatInt(office.expenses), StringUtility::FormatInt(office.expenses - now.expenses)));
            break;
        case OfficeUpgrades::BuyButton::Sell:
            _officeButton = 2;
            // The label follows the sale: plain until armed, then a warning if staff must go
            // first, otherwise a quarter of the price, so 1,000,000 offers 250,000.
            if (!_offices->SaleArmed())
                _officeButtonText = Q(Cap("sell"));
            else if (_offices->SaleNeedsFiring()) {
                _officeButtonText = Q(Cap("fire_employees"));
                _officeButtonWarning = true;
            } else
                _officeButtonText = Q("+" + StringUtility::FormatInt(office.price / 4) + "$");
            break;
        default:
            _officeButton = 0;
            break;
        }
        if (_officeButton != 1) {
            _officeInfo = Q(fmt::format("{}: {}\n{}: {}\n{}: {}$", Cap("level"), selected + 1, Cap("capacity"),
                office.capacity, Cap("monthly_expenses"), StringUtility::FormatInt(office.expenses)));
        }

        // The company upgrades.
        _cards.clear();
        for (const CompanyUpgrade& upgrade : DataManager::GetCompanyUpgrades()) {
            const SpecialResearchProgress& record = upgrades.GetSpecialResearchProgress(upgrade.key);
            const std::int32_t levels = Upgrades::LevelsNumber(upgrade);
            const bool maxed = record.level >= levels;
            QVariantMap card;
            card["title"] = Q(Cap(upgrade.shortTitle));
            card["icon"] = Q(upgrade.previewIconKey);
            card["description"] = Q(Format(Cap(upgrade.description), upgrade.levelIncrease));
            card["maxed"] = maxed;
            // A maxed upgrade has no next level, so no cost is looked up for it. Otherwise the
            // costs are those of level + 1: an upgrade at level 0 shows the cost of level 1.
            if (maxed) {
                card["researchText"] = card["moneyText"] = Q(Cap("max_level"));
                card["research"] = card["money"] = 1.0;
            } else {
                const std::int32_t research = upgrade.GetResearchCost(record.level + 1);
                const std::int64_t money = upgrade.GetMoneyCost(record.level + 1);
                card["researchText"] = Q(fmt::format("{} / {}", record.investedResearchPoints, research));
                card["moneyText"] = Q(StringUtility::FormatInt3Symbols(record.investedMoney) + " / "
                    + StringUtility::FormatInt3Symbols(money));
                card["research"] = Share(record.investedResearchPoints, research);
                card["money"] = Share(static_cast<double>(record.investedMoney), static_cast<double>(money));
            }
            // Widened to 64 bits before multiplying, so the product cannot overflow 32 bits; level
            // 3 at 5 per level fills in 15.
            card["totalText"]
                = Q(Format(upgrade.placeHolder, static_cast<std::int64_t>(record.level) * upgrade.levelIncrease));
            card["total"] = levels > 0 ? std::clamp(static_cast<double>(record.level) / levels, 0.0, 1.0) : 0.0;
            _cards.push_back(card);
        }
        Q_EMIT changed();
    });
}

} // namespace brannoch
