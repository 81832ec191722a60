/*
 * Feeds the post-production page from the stage controller. The tile lists are cached by Refresh,
 * while the totals, bars and localisation texts are computed from the stage whenever QML reads
 * them. Clicks and slider moves go to the stage, and its onChanged signal, like a change of
 * balance, leads back to Refresh and changed(). The stage may not exist, so code that reaches for
 * its instance checks Live() first and getters fall back to a fixed value.
 */
#include "PostProductionScreen.h"

#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/postproduction/PostProductionStageController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
using Stage = PostProductionStageController;

bool Live()
{
    return Stage::Exists();
}

/// A tile's cost line: what it costs once, the days it takes and what it costs every week.
std::string Detail(const Stage::Tile& tile)
{
    // Parts that are zero are left out. A price of 500, 3 days and a fee of 20 give "-500$ & +3d &
    // -20$/w", and a tile with none of them gives an empty line.
    std::vector<std::string> parts;
    if (tile.price > 0)
        parts.push_back("-" + StringUtility::FormatInt(tile.price) + "$");
    if (tile.days > 0)
        parts.push_back(fmt::format("+{}d", tile.days));
    if (tile.fee > 0)
        parts.push_back("-" + StringUtility::FormatInt(tile.fee) + "$/w");
    std::string detail;
    for (const std::string& part : parts)
        detail += (detail.empty() ? "" : " & ") + part;
    return detail;
}

// Asks for the stage's instance without a check, so the caller must have tested Live(). The list
// keeps the stage's order, since clickTile sends a position back.
QVariantList TileList(Stage::Group group)
{
    QVariantList list;
    for (const Stage::Tile& tile : Stage::Instance().Tiles(group)) {
        QVariantMap map;
        map["title"] = Q(LanguageController::GetCapString(tile.titleKey));
        map["detail"] = Q(Detail(tile));
        map["unlocked"] = tile.unlocked;
        map["selected"] = tile.selected;
        list.push_back(map);
    }
    return list;
}
} // namespace

PostProductionScreen::PostProductionScreen(QObject* parent)
    : QObject(parent)
{
    // Signals are connected only here, so a screen built without a stage stays on its fallback
    // values and does not pick up a later one.
    if (!Live())
        return;
    Stage& stage = Stage::Instance();
    _connections.push_back(stage.onChanged.connect([this] { Refresh(); }));
    _connections.push_back(stage.onOpenRequested.connect([this] {
        // The tiles are brought up to date before the page is asked to show them.
        Refresh();
        Q_EMIT showRequested();
    }));
    _connections.push_back(stage.onCloseRequested.connect([this] { Q_EMIT closeRequested(); }));
    // The balance text, the money bar and canAfford depend on the balance, not only on the stage.
    _connections.push_back(FinancesController::OnBalanceChanged().connect([this](std::int64_t) { Refresh(); }));
    Refresh();
}

PostProductionScreen::~PostProductionScreen()
{
    // The slots capture this, and the signals belong to objects the screen does not own, so none
    // may stay connected after it goes.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

void PostProductionScreen::Refresh()
{
    Guarded("post-production refresh", [this] {
        if (!Live())
            return;
        _sounds = TileList(Stage::Group::Sound);
        _anticheats = TileList(Stage::Group::AntiCheat);
        _multiplayers = TileList(Stage::Group::Multiplayer);
        _clouds = TileList(Stage::Group::Cloud);
    });
    // Sent even when the stage is gone. The cached tiles then keep their last content, while the
    // computed getters switch to their fallbacks.
    Q_EMIT changed();
}

bool PostProductionScreen::localizationUnlocked() const
{
    return Live() && Stage::Instance().LocalizationUnlocked();
}

qreal PostProductionScreen::localizationMoney() const
{
    if (!Live() || Stage::Instance().localizationMoneyMax <= 0)
        return 0;
    // The cast comes before the division, as whole numbers would give 0 below the maximum: 3 steps
    // of 12 make 0.25. The test above keeps a zero maximum out of the divisor.
    return static_cast<qreal>(Stage::Instance().LocalizationMoneySteps()) / Stage::Instance().localizationMoneyMax;
}

qreal PostProductionScreen::localizationTime() const
{
    if (!Live() || Stage::Instance().localizationTimeMax <= 0)
        return 0;
    return static_cast<qreal>(Stage::Instance().LocalizationTimeSteps()) / Stage::Instance().localizationTimeMax;
}

QString PostProductionScreen::localizationMoneyText() const
{
    if (!Live())
        return {};
    return Q(StringUtility::FormatInt(Stage::Instance().LocalizationMoneySteps() * Stage::LocalizationMoneyStep) + "$");
}

QString PostProductionScreen::localizationTimeText() const
{
    std::string text;
    Guarded("post-production localisation days", [&text] {
        if (Live())
            text = fmt::format("{}d", Stage::Instance().LocalizationDays());
    });
    return Q(text);
}

qreal PostProductionScreen::reach() const
{
    return Live() ? Stage::Instance().MarketReach() : 0.4;
}

QString PostProductionScreen::reachText() const
{
    if (!Live())
        return {};
    return Q(fmt::format(
        "{}% {}", Stage::Instance().LocalizationAudienceReach(), LanguageController::GetString("market_reach")));
}

qint64 PostProductionScreen::money() const
{
    return Live() ? Stage::Instance().Shown().money : 0;
}

qint64 PostProductionScreen::moneyBefore() const
{
    return Live() ? Stage::Instance().ShownBefore().money : 0;
}

QString PostProductionScreen::moneyFormat() const
{
    return QStringLiteral("{0}$");
}

QString PostProductionScreen::balanceText() const
{
    return Q(LanguageController::GetCapString("balance") + ": "
        + StringUtility::FormatInt(FinancesController::Balance(), true) + "$");
}

qreal PostProductionScreen::moneyBar() const
{
    const std::int64_t balance = FinancesController::Balance();
    // Nothing can be measured against an empty or negative balance, so the bar stays empty.
    // Otherwise 30,000 of 120,000 gives 0.25, with 1 as the limit.
    if (balance <= 0)
        return 0;
    return std::clamp(static_cast<qreal>(money()) / static_cast<qreal>(balance), 0.0, 1.0);
}

int PostProductionScreen::days() const
{
    return Live() ? Stage::Instance().Shown().days : 0;
}

int PostProductionScreen::daysBefore() const
{
    return Live() ? Stage::Instance().ShownBefore().days : 0;
}

QString PostProductionScreen::daysFormat() const
{
    return Q("{0} " + LanguageController::GetString("days"));
}

qreal PostProductionScreen::daysBar() const
{
    // The bar is full at 50 days, so 20 days give 0.4 and 80 still give 1.
    return std::clamp(days() / 50.0, 0.0, 1.0);
}

qint64 PostProductionScreen::fee() const
{
    return Live() ? Stage::Instance().Shown().fee : 0;
}

qint64 PostProductionScreen::feeBefore() const
{
    return Live() ? Stage::Instance().ShownBefore().fee : 0;
}

QString PostProductionScreen::feeFormat() const
{
    return Q(LanguageController::GetCapString("weekly_expenses") + ": {0}$");
}

bool PostProductionScreen::canAfford() const
{
    bool affordable = false;
    Guarded("post-production price", [&affordable] { affordable = Live() && Stage::Instance().CanAfford(); });
    return affordable;
}

void PostProductionScreen::opened()
{
    Guarded("post-production opening", [] {
        if (Live())
            Stage::Instance().Opened();
    });
}

void PostProductionScreen::clickTile(int group, int index)
{
    Guarded("post-production choice", [group, index] {
        // The group is checked against 0 to 3 before the cast, which would itself accept any
        // number.
        if (!Live() || group < 0 || group > 3 || index < 0)
            return;
        Stage::Instance().ClickTile(static_cast<Stage::Group>(group), static_cast<std::size_t>(index));
    });
    Refresh();
}

void PostProductionScreen::setLocalization(qreal money, qreal time)
{
    Guarded("post-production localisation", [money, time] {
        if (!Live())
            return;
        Stage& stage = Stage::Instance();
        // Slider fractions become whole steps, rounded to the nearest: 0.26 of a maximum of 10 is
        // 2.6, so 3 steps. There is no Refresh here; the page follows through the stage's
        // onChanged.
        stage.SetLocalizationBudget(static_cast<std::int32_t>(std::lround(money * stage.localizationMoneyMax)),
            static_cast<std::int32_t>(std::lround(time * stage.localizationTimeMax)));
    });
}

bool PostProductionScreen::confirm()
{
    bool done = false;
    // Without a stage the click is not attempted and the answer is false.
    Guarded("post-production confirm", [&done] { done = Live() && Stage::Instance().ConfirmButtonClick(); });
    return done;
}

} // namespace brannoch
