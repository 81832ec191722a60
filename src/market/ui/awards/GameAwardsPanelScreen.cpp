/*
 * Puts the awards ceremony in front of a QML page. Answers such as the current award are read live
 * from the ceremony, while the nomination's texts, logo and console layers are copies that change
 * when updateNominationInfo() runs. The page drives the sequence: opened(), then titleCardEnded(),
 * then for each category updateNominationInfo(), revealEnded() and tap(), and at the end closed().
 * The ceremony's own show and close requests come back to the page as signals.
 */
#include "GameAwardsPanelScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/text/LanguageController.h"
#include "development/ui/consoles/ConsoleDesignPreviewController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/awards/AwardsController.h"

#include <fmt/format.h>

namespace brannoch {

namespace {
// Looked up afresh on each call, so no pointer is kept; callers must handle null, which means
// there is no awards controller.
AwardsCeremony* Ceremony()
{
    return AwardsController::Exists() ? &AwardsController::Instance().Ceremony() : nullptr;
}
} // namespace

GameAwardsPanelScreen::GameAwardsPanelScreen(QObject* parent)
    : QObject(parent)
{
    AwardsCeremony* ceremony = Ceremony();
    // Without a ceremony at construction nothing is connected, and this screen will not hear later
    // show requests.
    if (!ceremony)
        return;
    _connections.push_back(ceremony->onShowRequested.connect([this] {
        // Bindings refresh first, so the page already reads current values when it is asked to
        // show.
        Q_EMIT changed();
        Q_EMIT showRequested();
    }));
    _connections.push_back(ceremony->onCloseRequested.connect([this] { Q_EMIT closeRequested(); }));
}

GameAwardsPanelScreen::~GameAwardsPanelScreen()
{
    // The handlers capture this, so they are cut before Closed() runs and nothing it raises can
    // reach a screen being destroyed.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
    // A ceremony whose screen goes with the scene is over.
    if (AwardsCeremony* ceremony = Ceremony())
        ceremony->Closed();
}

QString GameAwardsPanelScreen::yearTitle() const
{
    std::string text;
    Guarded("awards title", [&text] {
        if (AwardsCeremony* ceremony = Ceremony())
            text = fmt::format(fmt::runtime(LanguageController::GetString("awards_title")), ceremony->Results().year);
    });
    return Q(text);
}

int GameAwardsPanelScreen::currentAward() const
{
    const AwardsCeremony* ceremony = Ceremony();
    // -1 stands both for a missing ceremony and, as the checks below treat it, for no category
    // yet.
    return ceremony ? ceremony->CurrentAward() : -1;
}

bool GameAwardsPanelScreen::clickable() const
{
    const AwardsCeremony* ceremony = Ceremony();
    return ceremony && ceremony->Clickable();
}

bool GameAwardsPanelScreen::animFinished() const
{
    const AwardsCeremony* ceremony = Ceremony();
    return ceremony && ceremony->AnimFinished();
}

bool GameAwardsPanelScreen::playerWon() const
{
    const AwardsCeremony* ceremony = Ceremony();
    // Must come before the cast: -1 as std::size_t would be a huge index.
    if (!ceremony || ceremony->CurrentAward() < 0)
        return false;
    return ceremony->Results().At(static_cast<std::size_t>(ceremony->CurrentAward())).player;
}

void GameAwardsPanelScreen::opened()
{
    Guarded("awards opened", [this] {
        if (AwardsCeremony* ceremony = Ceremony())
            ceremony->Opened();
    });
    Q_EMIT changed();
}

void GameAwardsPanelScreen::titleCardEnded()
{
    bool started = false;
    Guarded("awards first category", [&started] {
        // A repeated report does nothing: at award -1 the ceremony moves on, at award 0 or later
        // it stays, so no category is skipped.
        if (AwardsCeremony* ceremony = Ceremony(); ceremony && ceremony->Shown() && ceremony->CurrentAward() < 0) {
            ceremony->MoveToNextWinner();
            started = true;
        }
    });
    Q_EMIT changed();
    if (started)
        Q_EMIT revealStarted();
}

void GameAwardsPanelScreen::updateNominationInfo()
{
    Guarded("awards nomination", [this] {
        AwardsCeremony* ceremony = Ceremony();
        if (!ceremony || ceremony->CurrentAward() < 0)
            return;
        const AwardsCeremony::Nomination nomination = ceremony->UpdateNominationInfo(ceremony->CurrentAward());
        _nominationTitle = Q(LanguageController::GetCapString(nomination.categoryKey));
        _winnerTitle = Q(nomination.winnerTitle);
        // An empty maker gives an empty line instead of the phrase with a blank name.
        _winnerMaker = nomination.maker.empty()
            ? QString()
            : Q(fmt::format(fmt::runtime(LanguageController::GetString("awards_by")), nomination.maker));
        _winnerLogo = Q(nomination.logo);
        _playerConsole = nomination.playerConsole;
        // Cleared first so the previous category's design cannot linger when the winner is no
        // player console or its console is not found.
        _consoleLayers.clear();
        if (nomination.playerConsole) {
            if (const PlayerConsole* console = CompanyDataController::GetConsole(nomination.consoleTitle))
                _consoleLayers = ConsoleDesignPreviewController::Layers(*console);
        }
    });
    Q_EMIT changed();
}

void GameAwardsPanelScreen::revealEnded()
{
    Guarded("awards reveal", [] {
        if (AwardsCeremony* ceremony = Ceremony())
            ceremony->RevealFinished();
    });
    Q_EMIT changed();
}

int GameAwardsPanelScreen::tap()
{
    AwardsCeremony::Tap result = AwardsCeremony::Tap::Ignored;
    Guarded("awards tap", [&result] {
        if (AwardsCeremony* ceremony = Ceremony())
            result = ceremony->ContinueButtonClick();
    });
    Q_EMIT changed();
    // Completing a reveal or closing starts no new one, so the signal is kept to this single
    // result.
    if (result == AwardsCeremony::Tap::NextCategory)
        Q_EMIT revealStarted();
    // The page receives the enumerator's raw value, so reordering Tap changes what it sees.
    return static_cast<int>(result);
}

// The destructor reports Closed() as well, so one ceremony can be told twice.
void GameAwardsPanelScreen::closed()
{
    Guarded("awards closed", [] {
        if (AwardsCeremony* ceremony = Ceremony())
            ceremony->Closed();
    });
    Q_EMIT changed();
}

} // namespace brannoch
