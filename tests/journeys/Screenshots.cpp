// One picture of every screen and state, written when BRANNOCH_SCREENSHOTS names a folder (scripts/screenshots).
#include "journeys/Journey.h"

#include <QDir>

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

} // namespace brannoch::testing
