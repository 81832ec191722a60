#pragma once

#include "market/awards/AwardResults.h"

#include <cstdint>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class AwardsServices;

/// The awards ceremony as a sequence the screen plays: a title card for the year, then the five categories one
/// after another. A tap while a category is being revealed completes the reveal; the next tap moves on, and the
/// tap after the fifth closes the ceremony. The screen animates; this holds where the ceremony stands and what each
/// category shows.
class AwardsCeremony {
public:
    /// What a tap did.
    enum class Tap { Ignored, CompleteReveal, NextCategory, Close };

    /// What one category shows: its name, the winner and its maker, and the winner's picture.
    struct Nomination {
        std::string categoryKey;
        std::string winnerTitle;
        /// Empty for the company award.
        std::string maker;
        /// The winner's logo in the logo format (a picture's logo for platforms and companies); may be empty.
        std::string logo;
        /// The player's console won the platform award: its design shows in place of a logo.
        bool playerConsole = false;
        std::string consoleTitle;
    };

    /// `services` (for the rival games) must outlive the ceremony.
    explicit AwardsCeremony(AwardsServices& services)
        : _services(services)
    { }

    /// Keeps the results and asks the screen to queue itself.
    void ShowAwardsAnimation(AwardResults results);
    /// The screen came to the front: the title card starts and taps are ignored until the first category.
    void Opened();
    /// The title card has ended, or the category before was dismissed: the next category's reveal starts.
    void MoveToNextWinner();
    /// The current reveal has ended (or was completed by a tap).
    void RevealFinished();
    Tap ContinueButtonClick();
    /// The screen has closed.
    void Closed();

    bool Shown() const { return _shown; }
    bool Clickable() const { return _clickable; }
    bool AnimFinished() const { return _animFinished; }
    int CurrentAward() const { return _currentAward; }
    const AwardResults& Results() const { return _results; }
    /// What the category at that place shows for the kept results; throws std::out_of_range outside 0 to 4.
    Nomination UpdateNominationInfo(int index) const;

    sigc::signal<void()> onShowRequested;
    sigc::signal<void()> onCloseRequested;

private:
    AwardsServices& _services;
    AwardResults _results;
    int _currentAward = -1;
    bool _animFinished = false;
    bool _clickable = false;
    bool _shown = false;
};

} // namespace brannoch
