/*
 * Keeps the state of the awards ceremony and works out what each category displays.
 * ShowAwardsAnimation stores the results and asks for the screen, Opened starts the title card,
 * and MoveToNextWinner steps from place -1 to 4. Taps go through ContinueButtonClick, which either
 * completes a reveal, moves on or asks for the screen to close. UpdateNominationInfo stands apart
 * from that sequence and reads just the kept results.
 */
#include "market/awards/AwardsCeremony.h"

#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Company.h"
#include "core/data/CompanyGame.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamingPlatform.h"
#include "interface/logo/CustomImageController.h"
#include "market/awards/AwardsServices.h"
#include "market/companies/CompaniesController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace brannoch {

namespace {
constexpr float SpriteProportion = 0.75f;

bool Blank(const std::string& text)
{
    // Empty text counts as blank. The character is taken as unsigned because std::isspace is
    // undefined for negative values.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
} // namespace

void AwardsCeremony::ShowAwardsAnimation(AwardResults results)
{
    _results = std::move(results);
    _currentAward = -1;
    _animFinished = false;
    _clickable = false;
    onShowRequested.emit();
}

void AwardsCeremony::Opened()
{
    _shown = true;
    _currentAward = -1;
    _animFinished = false;
    _clickable = false;
}

void AwardsCeremony::MoveToNextWinner()
{
    // At the last place nothing moves, so the index stays within the five awards.
    if (_currentAward + 1 >= static_cast<int>(AwardResults::Count))
        return;
    _clickable = true;
    _animFinished = false;
    ++_currentAward;
}

void AwardsCeremony::RevealFinished()
{
    // During the title card the index is -1 and there is no reveal to finish.
    if (_currentAward >= 0)
        _animFinished = true;
}

AwardsCeremony::Tap AwardsCeremony::ContinueButtonClick()
{
    if (!_shown || !_clickable)
        return Tap::Ignored;
    // From the start of place 0, one tap gives CompleteReveal and the next gives NextCategory at
    // place 1. At place 4 the second tap gives Close.
    if (!_animFinished) {
        _animFinished = true;
        return Tap::CompleteReveal;
    }
    // MoveToNextWinner turns taps on again for the next category; after the last one they stay
    // off, so a second tap cannot ask to close twice.
    _clickable = false;
    if (_currentAward + 1 < static_cast<int>(AwardResults::Count)) {
        MoveToNextWinner();
        return Tap::NextCategory;
    }
    onCloseRequested.emit();
    return Tap::Close;
}

void AwardsCeremony::Closed()
{
    // The results and the current place are kept, so both can still be read after closing.
    _shown = false;
    _clickable = false;
}

AwardsCeremony::Nomination AwardsCeremony::UpdateNominationInfo(int index) const
{
    // The check comes before the cast, since a negative index would turn into a huge unsigned one.
    if (index < 0 || index >= static_cast<int>(AwardResults::Count))
        throw std::out_of_range("There is no award at place " + std::to_string(index));
    const auto place = static_cast<std::size_t>(index);
    const AwardResult& award = _results.At(place);
    Nomination nomination;
    nomination.categoryKey = AwardResults::CategoryKey(place);
    // Places 0 to 2 are game awards, 3 is the platform and 4 the company; the branches below rely
    // on that order.
    if (place <= 2) {
        if (award.player) {
            const Game& game = CompanyDataController::GetGame(std::stoi(award.winner));
            nomination.winnerTitle = game.title;
            nomination.maker = CompanyDataController::GetCompanyName();
            nomination.logo = game.logo;
        } else if (const CompanyGame* game = _services.RivalGame(award.winner)) {
            nomination.winnerTitle = game->title;
            nomination.maker = CompaniesController::GetCompanyName(game->developer);
            nomination.logo = game->logo;
            // A rival's game without a logo takes the default one of its first theme; with no
            // themes the logo stays blank.
            if (Blank(game->logo) && !game->themes.empty())
                nomination.logo = CustomImageController::GetDefaultGameLogo(game->themes.front());
        } else {
            // A key that finds no game is displayed as it is, with no maker or logo.
            nomination.winnerTitle = award.winner;
        }
    } else if (place == 3) {
        if (award.player) {
            nomination.playerConsole = true;
            nomination.consoleTitle = award.winner;
            nomination.winnerTitle = award.winner;
            nomination.maker = CompanyDataController::GetCompanyName();
        } else if (DataManager::CheckPlatform(award.winner)) {
            const GamingPlatform& platform = DataManager::GetPlatform(award.winner);
            nomination.winnerTitle = platform.title;
            nomination.maker = CompaniesController::GetCompanyName(platform.producer);
            nomination.logo = CustomImageController::SpriteLogo(platform.iconKey, SpriteProportion);
        } else {
            nomination.winnerTitle = award.winner;
        }
    } else if (award.player) {
        nomination.winnerTitle = CompanyDataController::GetCompanyName();
        nomination.logo
            = CustomImageController::SpriteLogo(CompanyDataController::GetCompanyLogoKey(), SpriteProportion);
    } else {
        const Company* company = CompaniesController::GetCompany(award.winner);
        nomination.winnerTitle = company ? company->title : award.winner;
        if (company)
            nomination.logo = CustomImageController::SpriteLogo(company->logo, SpriteProportion);
    }
    return nomination;
}

} // namespace brannoch
