#include "journeys/HudJourney.h"

#include "core/data/CompanyGame.h"
#include "core/time/TimeController.h"
#include "journeys/ScreenshotJourney.h"
#include "market/names/GameReleasesController.h"

#include <QStringList>

namespace brannoch::testing {
namespace {

/// Pictures of the rival releases, into the folder BRANNOCH_SCREENSHOTS names.
class ReleaseScreenshots : public ScreenshotJourney<> {
protected:
};

TEST_F(ReleaseScreenshots, TheQuartersReleasesAndTheRivalLogos)
{
    ASSERT_TRUE(EnterNewGame(1));
    while (TimeController::Month() != 4)
        TimeController::Instance().Tick();
    Advance(0.7);
    ASSERT_TRUE(AdvanceUntil([&] { return Find("notificationBubble") != nullptr; }, 10));
    Shoot("releases-notification");
    Click("notificationBubble");
    Advance(1);
    Shoot("releases-news-reader");
    Click("newsReaderClose");
    Advance(1);

    // The logos of the table's games and of the quarter's generated ones, as the lists will frame them.
    QStringList logos;
    for (const CompanyGame& game : GameReleasesController::Instance().ReleasedGames())
        logos.append(QString::fromStdString(game.logo));
    for (const CompanyGame& game : GameReleasesController::Instance().TableGames())
        if (logos.size() < 21)
            logos.append(QString::fromStdString(game.logo));
    QQuickItem* wall = ShowQml(R"(
        GlassPanel {
            anchors.centerIn: parent
            width: 7 * 200 + 8 * 24
            height: 3 * 200 + 4 * 24
            property var logos: []
            Grid {
                anchors.centerIn: parent
                columns: 7
                spacing: 24
                Repeater {
                    model: parent.parent.logos
                    Rectangle {
                        width: 200
                        height: 200
                        radius: Theme.radiusInner
                        color: Theme.glassInner
                        LogoImage { anchors.fill: parent; anchors.margins: 16; logo: modelData }
                    }
                }
            }
        })",
        false);
    ASSERT_NE(wall, nullptr);
    wall->setProperty("logos", logos);
    Advance(0.5);
    Shoot("releases-logos");
}

} // namespace
} // namespace brannoch::testing
