/*
 * Holds the figures behind one sales card and carries out its two buttons. StartUpdate ties the
 * card to a product by id and kind, and later refreshes are accepted only when both match. Each
 * fill copies the product's figures into the card, so they are as old as the last fill. The
 * buttons therefore go back to the studio's stored game, check its state again and then bring the
 * card's flags into line.
 */
#include "market/sales/cards/SalePanel.h"

#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/market/GameStateController.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "core/text/StringUtility.h"
#include "core/utility/Saturating.h"
#include "development/analysis/AnalysisController.h"

#include <algorithm>

namespace brannoch {

namespace {
std::int64_t Sum(const std::vector<std::int64_t>& values)
{
    return Saturating::Sum(values);
}

std::string Total(std::int64_t total)
{
    // The limit itself is still written in full; shortening starts at 1,000,000,000.
    return total > SalePanel::FullTotalLimit ? StringUtility::FormatInt3Symbols(total)
                                             : StringUtility::FormatInt(total);
}

/// The text with `value` in place of its "{0}".
std::string WithValue(std::string text, const std::string& value)
{
    // Replaces the first placeholder only, and a text without one comes back unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, value);
    return text;
}

/// The studio's stored game behind a card, which the buttons change.
Game& StoredGame(std::int32_t id)
{
    return CompanyDataController::GetGameForUpdate(id);
}
} // namespace

std::string SalePanel::RevenueText(std::int64_t total, std::int64_t week)
{
    // Only the total is ever shortened; the week's amount is written in full whatever its size.
    return "+" + Total(total) + "$ / +" + StringUtility::FormatInt(week) + "$";
}

std::int32_t SalePanel::PatchDays(std::int32_t bugs)
{
    // One bug would take 5 days and is raised to 10, four take 20, and seven would take 35 but are
    // held to 30.
    return std::clamp(PatchDaysPerBug * bugs, MinPatchDays, MaxPatchDays);
}

float SalePanel::StockShare(std::int64_t copiesSold, std::int64_t copiesProduced)
{
    // A console made in no copies has nothing in stock: the bar stands empty rather than dividing by nothing.
    if (copiesProduced <= 0)
        return 0;
    const double sold = static_cast<double>(copiesSold) / static_cast<double>(copiesProduced);
    // With 250 of 1000 copies sold the share is 0.75. The clamp keeps the bar within its ends even
    // if the counts disagree.
    return static_cast<float>(std::clamp(1.0 - sold, 0.0, 1.0));
}

std::vector<std::int64_t> SalePanel::ChartOf(const std::vector<std::int64_t>& revenue)
{
    // The sizes are unsigned, so a short list must not reach the subtraction, which would wrap.
    // With 14 weeks the first 3 are skipped.
    const std::size_t skip = revenue.size() > ChartColumns ? revenue.size() - ChartColumns : 0;
    return { revenue.begin() + static_cast<std::ptrdiff_t>(skip), revenue.end() };
}

void SalePanel::FillRevenue(const std::vector<std::int64_t>& revenue)
{
    _chart = ChartOf(revenue);
    _weeks = revenue.size();
    // The total covers the whole list, not just the weeks that the chart shows.
    _totalRevenue = Sum(revenue);
    _weeklyRevenue = revenue.empty() ? 0 : revenue.back();
}

void SalePanel::FillGame(const Game& game)
{
    _title = game.title;
    FillRevenue(game.revenue);
    _popularity = static_cast<float>(game.popularity) / 100;
    // Both buttons need a free team, so it is asked once for the two.
    const bool free = CompanyDataController::CheckTeamFree();
    _analysisButtonActive = !game.analysisMade && free;
    _patchButtonActive = game.bugs >= 1 && free;
}

void SalePanel::FillConsole(const PlayerConsole& console)
{
    _title = console.title;
    FillRevenue(console.revenue);
    _popularity = static_cast<float>(console.popularity) / 100;
    _stock = StockShare(console.copiesSold, console.copiesProduced);
    // The console is looked up as a platform under its title, and the percentage becomes a share.
    _marketShare = GameStateController::GetPlatformPopularity(console.title) / 100;
}

void SalePanel::StartUpdate(const Game& game, std::int32_t id)
{
    _id = id;
    _isConsole = false;
    FillGame(game);
}

void SalePanel::StartUpdate(const PlayerConsole& console, std::int32_t id)
{
    _id = id;
    _isConsole = true;
    // FillConsole does not touch the button flags, so a card that showed a game before must have
    // them cleared here.
    _analysisButtonActive = false;
    _patchButtonActive = false;
    FillConsole(console);
}

bool SalePanel::OnGameRevenueUpdated(const Game& game, std::int32_t id, std::int32_t totalDays, Refresh& refresh)
{
    if (_isConsole || id != _id)
        return false;
    // Must be taken before FillGame, which overwrites the old total and week. The chart shifts on
    // days 1, 8, 15 and so on, once the list has at least 12 entries. For another product the
    // refresh is left untouched.
    refresh = { game.revenue.size() > ChartColumns && totalDays % 7 == 1, _totalRevenue, _weeklyRevenue };
    FillGame(game);
    return true;
}

bool SalePanel::OnConsoleRevenueUpdated(
    const PlayerConsole& console, std::int32_t id, std::int32_t totalDays, Refresh& refresh)
{
    if (!_isConsole || id != _id)
        return false;
    // As with a game, the old amounts are saved before the fill replaces them.
    refresh = { console.revenue.size() > ChartColumns && totalDays % 7 == 1, _totalRevenue, _weeklyRevenue };
    FillConsole(console);
    return true;
}

bool SalePanel::AnalysisButtonClick()
{
    if (_isConsole || !AnalysisController::Exists())
        return false;
    Game& game = StoredGame(_id);
    // The flag on the card may date from an earlier fill, so the stored game and the team are
    // asked again.
    if (game.analysisMade || !CompanyDataController::CheckTeamFree())
        return false;
    AnalysisController::Instance().AnalyseGame(game);
    _analysisButtonActive = false;
    _patchButtonActive = false; // the staff is busy now
    return true;
}

bool SalePanel::PatchButtonClick()
{
    if (_isConsole)
        return false;
    Game& game = StoredGame(_id);
    if (game.bugs < 1 || !CompanyDataController::CheckTeamFree())
        return false;
    _patchButtonActive = false;
    _analysisButtonActive = false; // the staff is busy now
    // The duration depends on the bug count, so the process is added before the bugs are set to 0.
    // The bugs and the popularity change when the patch starts, not when it is finished.
    CompanyDataController::AddDevelopmentProcess(
        game.title, false, "bug_fix", "finished", "icon.polish", PatchDays(game.bugs), false);
    game.bugs = 0;
    // A popularity of 97 goes to 100, not 102.
    game.popularity = std::min(game.popularity + PatchPopularity, 100);
    _popularity = static_cast<float>(game.popularity) / 100;
    return true;
}

// Changes nothing on the card or the product; the revenue named is the total from the last fill.
SalePanel::EndNotice SalePanel::StopSales() const
{
    EndNotice notice;
    // The notice is markup: the name shows as the player typed it.
    notice.title = WithValue(LanguageController::GetCapString("sales_ended"), RichText::Escape(_title));
    notice.description
        = LanguageController::GetCapString("revenue") + ": " + StringUtility::FormatInt(_totalRevenue, true) + "$";
    notice.icon = "icon.dollar";
    return notice;
}

} // namespace brannoch
