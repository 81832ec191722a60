/*
 * Checks that the office view follows OfficesController: an office update changes the picture, and
 * generated points fly as bubbles to a counter that rises by their sum. The test shows a
 * technology counter of its own over the game scene, sets its value and waits for the bubbles to
 * land.
 */
#include "journeys/HudJourney.h"

#include "core/random/GlobalRandom.h"
#include "studio/offices/OfficesController.h"

namespace brannoch::testing {

/// The game scene entered from the main menu, with the office in its middle.
using OfficeJourney = HudJourney;

namespace {
QString CounterQml(int counter, const QString& name, int x)
{
    // Each arg fills the lowest marker left, so the calls must keep the order name, counter, x.
    return QString("import Brannoch.Studio\nBubbleCounter { objectName: '%1'; counter: %2; x: %3; y: 40 }")
        .arg(name)
        .arg(counter)
        .arg(x);
}
} // namespace

TEST_F(OfficeJourney, TheOfficeFollowsTheStudiosMovesAndItsBubblesCountIntoTheCards)
{
    QQuickItem* picture = Get("officePicture");
    EXPECT_TRUE(picture->property("source").toString().endsWith("office.level_0"));
    OfficesController::Instance().UpdateOffice(3);
    Advance(0.2);
    EXPECT_TRUE(picture->property("source").toString().endsWith("office.level_3"));

    QQuickItem* technology
        = ShowQml(CounterQml(static_cast<int>(PointsCounter::ProjectTechnology), "tech", 1500), false);
    ASSERT_NE(technology, nullptr);
    QMetaObject::invokeMethod(technology, "setValue", Q_ARG(QVariant, 100));
    // A fixed seed makes the random draws repeat from run to run.
    GlobalRandom::Seed(3);
    // The 25 points raise the counter from 100 to 125.
    OfficesController::Instance().VisualizePointsGeneration(0, 25, 0, 0, 2);
    Advance(1.5);
    EXPECT_GT(Get("officeView")->property("flying").toInt(), 0) << "the bubbles are under way";
    ASSERT_TRUE(AdvanceUntil([&] { return technology->property("value").toInt() == 125; }, 15));
    EXPECT_TRUE(AdvanceUntil([&] { return Get("officeView")->property("flying").toInt() == 0; }, 5))
        << "every bubble melts away";

    // A bubble on its way when the card is set to another figure does not land on it.
    OfficesController::Instance().VisualizePointsGeneration(1, 9, 0, 0, 0);
    // The new figure must be set while bubbles are in the air. If these 9 points still landed, the
    // counter would read 16 instead of 7.
    ASSERT_TRUE(AdvanceUntil([&] { return Get("officeView")->property("flying").toInt() > 0; }, 5));
    QMetaObject::invokeMethod(technology, "setValue", Q_ARG(QVariant, 7));
    Advance(6);
    EXPECT_EQ(technology->property("value").toInt(), 7);
}

} // namespace brannoch::testing
