// One picture of every screen and state, written when BRANNOCH_SCREENSHOTS names a folder (scripts/screenshots).
#include "journeys/Journey.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>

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

} // namespace brannoch::testing
