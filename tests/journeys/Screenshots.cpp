// One picture of every screen and state, written when BRANNOCH_SCREENSHOTS names a folder (scripts/screenshots).
#include "journeys/Journey.h"
#include "platform/services/GameService.h"

#include <QDir>
#include <QQmlComponent>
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

TEST_F(Screenshots, SoundSettingsPanel)
{
    QQmlComponent component(&TheGame().Engine());
    // As the settings page shows it: over a scrim, in the middle of the canvas.
    component.setData(
        "import QtQuick\nimport Brannoch.Kit\nItem { anchors.fill: parent; Rectangle { anchors.fill: parent; "
        "color: Theme.scrim } SoundSettingsPanel { anchors.centerIn: parent; width: 760 } }",
        QUrl());
    std::unique_ptr<QObject> panel(component.create());
    ASSERT_NE(panel, nullptr) << component.errorString().toStdString();
    qobject_cast<QQuickItem*>(panel.get())->setParentItem(Find("canvas"));
    Get("mainMenu")->setVisible(false);
    Advance(0.5);
    Shoot("sound-settings");
    Click("soundsToggle");
    Advance(0.5);
    Shoot("sound-settings-off");
}

TEST_F(Screenshots, SoundSettingsPanelOnAPhone)
{
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    QQmlComponent component(&TheGame().Engine());
    component.setData("import Brannoch.Kit\nSoundSettingsPanel { x: 580; y: 380; width: 760 }", QUrl());
    std::unique_ptr<QObject> panel(component.create());
    PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
    ASSERT_NE(panel, nullptr) << component.errorString().toStdString();
    qobject_cast<QQuickItem*>(panel.get())->setParentItem(Find("canvas"));
    Get("mainMenu")->setVisible(false);
    Advance(0.5);
    Shoot("sound-settings-phone");
}

} // namespace brannoch::testing
