// One picture of every screen and state, written when BRANNOCH_SCREENSHOTS names a folder (scripts/screenshots).
#include "core/debug/DebugFeaturesController.h"
#include "journeys/ClockJourney.h"
#include "journeys/Journey.h"
#include "platform/services/GameService.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>
#include <memory>

namespace brannoch::testing {

class Screenshots : public Journey {
protected:
    void SetUp() override
    {
        _folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
        if (_folder.isEmpty())
            GTEST_SKIP() << "set BRANNOCH_SCREENSHOTS to a folder";
        QDir().mkpath(_folder);
        Journey::SetUp();
    }
    void Shoot(const QString& name) { Screenshot(_folder + "/" + name + ".png"); }

private:
    QString _folder;
};

TEST_F(Screenshots, MainMenu)
{
    Advance(1.0);
    Shoot("main-menu");
}

TEST_F(Screenshots, KitAppPage)
{
    QQmlComponent component(&TheGame().Engine(), QUrl("qrc:/journeys/qml/KitPages.qml"));
    std::unique_ptr<QQuickItem> pages(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(pages, nullptr) << component.errorString().toStdString();
    pages->setParentItem(Get("canvas"));
    Find("mainMenu")->setVisible(false);
    Advance(0.5);
    Shoot("kit-app-page");
    QTest::mouseMove(Window(), CentreOf(Get("payButton")).toPoint());
    Advance(0.3);
    Shoot("kit-app-page-hover");
}

TEST_F(Screenshots, RichText)
{
    ShowQml(R"qml(
        GlassPanel {
            x: 240; y: 140; width: 1440; height: 800
            Column {
                x: 64; y: 56; width: parent.width - 128
                spacing: Theme.gap
                RichLabel { width: parent.width; font.pixelSize: Theme.sizeTitle; markup: "<b>Rich text</b>" }
                RichLabel { width: parent.width; markup: "<b>Orbit Courier</b> sold <color=#7EE0B0FF>1,204,600$</color> in its first week" }
                RichLabel { width: parent.width; markup: "<alpha=#9E>Secondary text at 62 % <alpha=#FF>and back to full" }
                RichLabel { width: parent.width; markup: "<size=80%>Small print, <size=150%>large, </size>and normal" }
                RichLabel { width: parent.width; markup: "<sprite=0> 1,000,000  <sprite=1> 84,300  <sprite=2> 127  <sprite=3> 14.09.1999  <sprite=4> <sprite=6> 86  <sprite=8> 73" }
                RichLabel { width: parent.width; markup: "Founded by " + Texts.literal("<b>Evil</b> & Co <sprite=0>") }
                RichLabel { width: parent.width; markup: "<i>not one of ours</i> & <color=red>stays</color> literal" }
                RichLabel { width: parent.width; revealed: 16; markup: "<b>Tidewrack</b> entered <color=#FFD166FF>production</color> today" }
                RichLabel { width: parent.width / 2; markup: "A very long line of text that does not fit its half of the panel and elides" }
                Repeater {
                    model: Texts.fontFamilies
                    KitText { text: "Brannoch Studios (" + modelData + ")"; font.family: modelData; font.weight: Font.Bold }
                }
            }
        })qml");
    Advance(0.5);
    Shoot("rich-text");
}

TEST_F(Screenshots, SoundSettingsPanel)
{
    // As the settings page shows it: over a scrim, in the middle of the canvas.
    ASSERT_NE(ShowQml("Item { anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.scrim } "
                      "SoundSettingsPanel { anchors.centerIn: parent; width: 760 } }"),
        nullptr);
    Advance(0.5);
    Shoot("sound-settings");
    Click("soundsToggle");
    Advance(0.5);
    Shoot("sound-settings-off");
}

TEST_F(Screenshots, SoundSettingsPanelOnAPhone)
{
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    QQuickItem* panel = ShowQml("SoundSettingsPanel { x: 580; y: 380; width: 760 }");
    PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
    ASSERT_NE(panel, nullptr);
    Advance(0.5);
    Shoot("sound-settings-phone");
}

TEST_F(Screenshots, Clock)
{
    // A game scene's clock with its panels over the canvas, as the HUD will hold them.
    SavesController::Instance().ReplaceSave(SavesController::CreateSave(), {});
    std::set<int> failing;
    DaySteps steps;
    steps.daily = { { "studio", [&failing] {
                         if (failing.count(TimeController::TotalDays()))
                             throw std::runtime_error("The studio's day could not be worked out");
                     } } };
    TimeController clock(std::move(steps));
    clock.LoadData();
    JourneyAccounts accounts;
    DevelopmentTools tools(&accounts);
    DebugFeaturesController::SetFeaturesEnabled(true);
    allowedWarnings << "[TimeController] A game day's update failed";
    ASSERT_NE(ShowQml("import Brannoch.Time\n"
                      "Item { anchors.fill: parent\n"
                      "  TimeControls { anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 36 }\n"
                      "  TimeOverlays { anchors.fill: parent } }"),
        nullptr);
    Click("speedNormal");
    Advance(1.2);
    Shoot("clock");

    Click("devToolsOpener");
    Advance(0.7);
    Shoot("developer-tools");
    Click("devCancel");
    Advance(0.7);

    failing = { TimeController::TotalDays() + 1, TimeController::TotalDays() + 2 };
    Click("speedFast");
    Advance(1.5);
    Shoot("update-error");
    Click("updateErrorContinue");
    Advance(0.5);
    DebugFeaturesController::SetFeaturesEnabled(false);
    Advance(0.5);
    Shoot("clock-plain");
}

} // namespace brannoch::testing
