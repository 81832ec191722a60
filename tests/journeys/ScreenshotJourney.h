#pragma once

#include "journeys/Journey.h"

#include <QDir>
#include <QString>
#include <QtGlobal>

namespace brannoch::testing {

/// A journey that takes pictures of its screens into the folder BRANNOCH_SCREENSHOTS names; without that
/// variable its tests are skipped before the game starts. `Base` is the journey whose set-up it builds on.
template <typename Base = Journey> class ScreenshotJourney : public Base {
protected:
    void SetUp() override
    {
        _folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS");
        if (_folder.isEmpty())
            GTEST_SKIP() << "set BRANNOCH_SCREENSHOTS to a folder";
        QDir().mkpath(_folder);
        Base::SetUp();
    }
    /// What the window shows now, as `name`.png in the folder.
    void Shoot(const QString& name) { this->Screenshot(_folder + "/" + name + ".png"); }

private:
    QString _folder;
};

} // namespace brannoch::testing
