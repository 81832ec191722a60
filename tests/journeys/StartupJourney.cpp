/*
 * Starts the game on its splash instead of the usual first scene and follows it into the main
 * menu. Time is advanced in steps and measured on FrameClock, so the splash's shortest stay can be
 * checked from both sides.
 */
#include "journeys/Journey.h"

#include "platform/time/FrameClock.h"

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickItem>

namespace brannoch::testing {

class StartupJourney : public Journey {
protected:
    // Set in the constructor because the test framework runs it before SetUp.
    StartupJourney() { firstScene = "Startup"; }
};

TEST_F(StartupJourney, SplashWaitsItsTimeThenFadesIntoTheMenu)
{
    const double start = FrameClock::Instance().Now();
    QQuickItem* status = Get("startupStatus");
    ASSERT_NE(status, nullptr);
    // No game service is set up: the splash does not try to sign in and reports no error.
    EXPECT_EQ(status->property("text").toString(), "Loading...");
    Advance(1.0);
    EXPECT_NE(status->property("color").value<QColor>(), QColor("#ff7b7b"));
    EXPECT_NE(Find("startupSpinner"), nullptr);

    // With the second above this makes 2.5 s, still short of the 3 s the splash must last.
    Advance(1.5);
    EXPECT_EQ(Find("mainMenu"), nullptr) << "the splash shows for at least 3 s";
    ASSERT_TRUE(AdvanceUntil([&] { return Find("mainMenu", false) != nullptr; }, 3));
    EXPECT_GE(FrameClock::Instance().Now() - start, 3.0);

    // The menu arrives under the dark and is uncovered.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("sceneCover") == nullptr; }, 1));
    EXPECT_NE(Find("versionLabel"), nullptr);
    EXPECT_EQ(Find("startupScene", false), nullptr) << "the start-up scene left";
}

TEST_F(StartupJourney, TheEmblemShowsOnTheSplashAndAsTheProgramsIcon)
{
    Advance(0.5);
    // 1 is Image.Ready.
    EXPECT_EQ(Get("splashEmblem")->property("status").toInt(), 1) << "the emblem's picture is ready";
    // Seeing the key itself would mean that no translation was found for it.
    EXPECT_NE(Get("splashTagline")->property("text").toString(), "splash_tagline");
    const QIcon icon = QGuiApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : { 16, 32, 256 })
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
}

} // namespace brannoch::testing
