#pragma once

#include "journeys/Journey.h"

#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/desktop/CircularMenu.h"

#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <memory>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch::testing {

inline int AppIndex(const std::string& key)
{
    const auto& keys = CircularMenu::Keys;
    return static_cast<int>(std::find(keys.begin(), keys.end(), key) - keys.begin());
}

/// The desktop with an app window for each of `keys`, registered by the page itself.
inline QString DesktopQml(const std::vector<std::string>& keys)
{
    QString apps;
    for (const std::string& key : keys) {
        const QString name = QString::fromStdString(key);
        apps += QStringLiteral("AppFrame { objectName: \"app%1\"; anchors.fill: parent; appKey: \"%1\"; "
                               "icon: DesktopMetrics.icons[%2]; title: Texts.cap(DesktopMetrics.titles[%2]) }\n")
                    .arg(name)
                    .arg(AppIndex(key));
    }
    return "import Brannoch.Desktop\nItem { anchors.fill: parent\n Desktop { anchors.fill: parent }\n" + apps + "}";
}

/// The desktop of a game scene over the main menu: a running clock, the launcher, and app windows registered by
/// the test itself under the keys it names.
class DesktopJourney : public Journey {
protected:
    void SetUp() override { Journey::SetUp(); }
    void TearDown() override
    {
        _loads.disconnect();
        clock.reset();
        Journey::TearDown();
    }

    /// Shows the desktop with an app window for each of `keys`; `setting` names settings to switch on first.
    void ShowDesktop(const std::vector<std::string>& keys, const std::vector<std::string>& settings = {})
    {
        Window()->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
        for (const std::string& setting : settings)
            SavesController::SetBoolSetting(setting, true);
        SavesController::Instance().ReplaceSave(SavesController::CreateSave(), {});
        clock = std::make_unique<TimeController>(DaySteps {});
        clock->LoadData();
        clock->ClickTimeButton(TimeController::SpeedNormal);
        _loads = ScenesController::ON_START_LOADING_SCENE().connect(
            [this](const std::string& scene) { loadedScenes.push_back(scene); });
        ShowQml(DesktopQml(keys));
        Advance(0.5);
    }

    std::unique_ptr<TimeController> clock;
    std::vector<std::string> loadedScenes;

private:
    sigc::connection _loads;
};

} // namespace brannoch::testing
