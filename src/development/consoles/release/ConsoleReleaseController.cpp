#include "development/consoles/release/ConsoleReleaseController.h"

#include "core/balance/Conversions.h"
#include "core/balance/GameBalanceAlgorithms.h"
#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/math/CustomMath.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "development/consoles/rating/ConsoleRatingController.h"
#include "development/consoles/release/ConsoleReleaseServices.h"
#include "development/release/ReleaseStageController.h"
#include "studio/employees/EmployeesController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
/// The copies are bought in whole thousands.
constexpr std::int64_t CopiesLot = 1000;

std::string Cap(const std::string& key)
{
    return LanguageController::GetCapString(key);
}

} // namespace

ConsoleReleaseController::ConsoleReleaseController(ConsoleReleaseServices& services)
    : _services(services)
{ }

ConsoleReleaseController::~ConsoleReleaseController()
{
    // A scene that goes while the ceremony runs gives saving back, unsaved: the next scene must be able to save,
    // and the interrupted release stays unreleased.
    if (_page != Page::Closed && _page != Page::Waiting && SavesController::Exists())
        SavesController::UnlockSave(false);
}

bool ConsoleReleaseController::ReleaseConsole()
{
    if (_page != Page::Closed || !CompanyDataController::HasConsoleProject())
        return false;
    if (CompanyDataController::GetConsoleProjectInfo().progress < 100)
        return false;
    _page = Page::Waiting;
    onOpenRequested.emit();
    return true;
}

void ConsoleReleaseController::Opened()
{
    if (_page != Page::Waiting)
        return;
    SavesController::LockSave(true);
    _console = CompanyDataController::GetConsoleProjectInfo().console;
    GameBalanceAlgorithms::SetConsoleProductionCost(_console);
    _copies = 0;
    _rating = {};
    _ratingShown = false;
    CalculateAspects();
    _page = Page::Aspects;
}

void ConsoleReleaseController::CalculateAspects()
{
    AspectsResult result;
    // A console with nothing to be measured against shows full bars.
    static_cast<PointsAgainstBest&>(result) = PointsAgainstBest::Measure(_console.technology, _console.design,
        CompanyDataController::GetConsoleBestTechnology(), CompanyDataController::GetConsoleBestDesign(), 1.0f);

    // Only the player's own character learns from a release; the level is theirs at once.
    if (Employee* character = EmployeesController::Exists() ? EmployeesController::GetEmployee(0) : nullptr) {
        result.hasCharacter = true;
        result.characterName = character->name;
        result.character.start = std::max(character->level, 1.0f);
        result.character.end = GameBalanceAlgorithms::CalculateEmployeeProgress(result.character.start, 1, 1);
        character->level = result.character.end;
    }
    _aspects = std::move(result);
}

std::int64_t ConsoleReleaseController::CopiesFor(std::int64_t balance, float sliderValue, std::int32_t productionCost)
{
    // Nothing to spend, or nothing to spend it on: no copies, and never a negative order booked as profit.
    if (balance <= 0 || productionCost <= 0)
        return 0;
    const std::int64_t percent = std::clamp<std::int64_t>(Conversions::Truncate(sliderValue), 0, 100);
    // balance x percent / (100 x cost), split so that no product leaves 64 bits.
    const std::int64_t perCopy = std::int64_t { 100 } * productionCost;
    const std::int64_t copies = balance / perCopy * percent + balance % perCopy * percent / perCopy;
    return copies / CopiesLot * CopiesLot;
}

std::int32_t ConsoleReleaseController::PriceFor(std::int32_t productionCost, float sliderValue)
{
    const float multiple = std::clamp(sliderValue, MinPriceSlider, MaxPriceSlider);
    return Conversions::Truncate(static_cast<float>(productionCost) * multiple);
}

bool ConsoleReleaseController::ProgressContinueClick(float copiesSlider, float priceSlider)
{
    if (_page != Page::Aspects)
        return false;
    CopiesSliderChanged(copiesSlider);
    PriceSliderChanged(priceSlider);
    _page = Page::CopiesAndPrice;
    return true;
}

void ConsoleReleaseController::CopiesSliderChanged(float value)
{
    _copies = CopiesFor(FinancesController::Balance(), value, _console.productionCost);
}

void ConsoleReleaseController::PriceSliderChanged(float value)
{
    _console.price = PriceFor(_console.productionCost, value);
}

std::string ConsoleReleaseController::CopiesText() const
{
    const std::int64_t cost = _copies * _console.productionCost;
    // Nothing ordered costs nothing: no minus before a zero.
    return fmt::format("{} {} / {}{}$", StringUtility::FormatInt(_copies), LanguageController::GetString("copies"),
        cost > 0 ? "-" : "", StringUtility::FormatInt(cost));
}

std::string ConsoleReleaseController::PriceText() const
{
    return fmt::format("{}: {}$ (+{}$/{})", Cap("price"), _console.price, _console.price - _console.productionCost,
        LanguageController::GetString("copy"));
}

bool ConsoleReleaseController::CopiesConfirmClick()
{
    if (_page != Page::CopiesAndPrice)
        return false;
    // The balance may have moved since the slider did: the order never costs more than the share chosen of it.
    const std::int64_t copies = std::clamp<std::int64_t>(
        _copies, 0, CopiesFor(FinancesController::Balance(), MaxCopiesSlider, _console.productionCost));
    _copies = copies;
    const std::int64_t cost = copies * _console.productionCost;
    _console.copiesProduced = copies;
    _console.profit -= cost;
    _console.expenses += cost;
    if (cost > 0)
        FinancesController::RemoveMoney(cost, FinancesController::ExpenseType::ConsolesManufacturing, false);
    Rate();
    _ratingShown = false;
    _page = Page::Rating;
    return true;
}

void ConsoleReleaseController::Rate()
{
    const ConsoleRatingController::Ratings ratings = ConsoleRatingController::CalculateRatingAndReviews(_console);
    _rating.scores = ratings.scores;
    _rating.reviews = ratings.reviews;
    _rating.rating = CustomMath::Round(CustomMath::Average(std::span<const std::int32_t>(ratings.scores)), 2);
    _console.rating = _rating.rating;
    _console.ratingAnalysis = ConsoleRatingController::GetRatingAnalysisString();
}

void ConsoleReleaseController::RatingAnimationsEnded()
{
    if (_page == Page::Rating)
        _ratingShown = true;
}

bool ConsoleReleaseController::OpenRatingAnalysis()
{
    if (_page != Page::Rating || !_ratingShown)
        return false;
    _page = Page::Analysis;
    return true;
}

bool ConsoleReleaseController::CloseRatingAnalysis()
{
    if (_page != Page::Analysis)
        return false;
    _page = Page::Rating;
    return true;
}

std::vector<ConsoleReleaseController::AnalysisRow> ConsoleReleaseController::RatingAnalysisRows(int section)
{
    return ConsoleRatingController::DescribeAnalysis(
        ConsoleRatingController::Aspects(), ConsoleRatingController::PointsCategories(), section);
}

std::array<float, 10> ConsoleReleaseController::StarFills(float rating)
{
    std::array<float, 10> fills {};
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const float from = static_cast<float>(i);
        fills[i] = std::clamp(rating - from, 0.0f, 1.0f);
    }
    return fills;
}

std::int32_t ConsoleReleaseController::AnimatedStars(float rating)
{
    return std::clamp(static_cast<std::int32_t>(std::ceil(rating)), 0, 10);
}

bool ConsoleReleaseController::CloseRatingClick()
{
    if (_page != Page::Rating || !_ratingShown)
        return false;
    Complete();
    return true;
}

void ConsoleReleaseController::Complete()
{
    // The shop and the platform market both take the newest console, so it must be in the list first, and the
    // market reads the popularity that the shop sets.
    _console.releaseDate = TimeController::GetDateString();
    const std::string title = _console.title;
    CompanyDataController::AddConsole(_console);
    _services.AddSaleConsole();
    _services.CloseConsoleCard();
    _services.ReleaseOnPlatformMarket();
    _services.ReportAction("ConsoleRelease", { title });
    _page = Page::Closed;
    onCloseRequested.emit();
    SavesController::UnlockSave(true);
}

} // namespace brannoch
