#include "journeys/Journey.h"

namespace brannoch::testing {

class MainMenuJourney : public Journey { };

TEST_F(MainMenuJourney, ShowsTheVersion)
{
    QQuickItem* version = Get("versionLabel");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->property("text").toString(), QString("v") + BRANNOCH_VERSION);
}

} // namespace brannoch::testing
