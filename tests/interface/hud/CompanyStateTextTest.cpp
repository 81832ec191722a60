/*
 * Checks the labels that show a company figure: first the pure formatting, then labels bound to a
 * running game. A label writes through the callback it was given, and it needs DataLoaded() before
 * it shows and follows its figure.
 */
#include "interface/hud/CompanyStateText.h"

#include "interface/hud/HudFixture.h"

#include <string>

namespace brannoch::testing {
namespace {

using Type = CompanyStateText::Type;
using Formatting = CompanyStateText::FormattingType;

TEST(CompanyStateTextFormat, RoundsLikeTheHudOrNotAtAll)
{
    struct Case {
        Type type;
        Formatting formatting;
        std::int64_t value;
        std::string text;
    };
    // Large figures are cut towards zero, not rounded to the nearest: 45,678 fans show as 45,600,
    // and a balance of -15,500 as -15,000. Research points only get separators, and NoFormatting
    // leaves even those out.
    for (const Case& c : {
             Case { Type::Fans, Formatting::Basic, 9999, "9,999" },
             { Type::Fans, Formatting::Basic, 45678, "45,600" },
             { Type::Fans, Formatting::Basic, 123456, "123,000" },
             { Type::Fans, Formatting::NoFormatting, 45678, "45678" },
             { Type::Balance, Formatting::Basic, -15500, "-15,000" },
             { Type::Balance, Formatting::Basic, 9999, "9,999" },
             { Type::ResearchPoints, Formatting::Basic, 123456, "123,456" },
         })
        EXPECT_EQ(CompanyStateText::Format(c.type, c.formatting, "{0}", c.value), c.text) << c.value;
    EXPECT_EQ(CompanyStateText::Format(Type::Balance, Formatting::Basic, "{0}$ / {0}$", 500), "500$ / 500$");
}

class CompanyStateTextTest : public HudFixture { };

TEST_F(CompanyStateTextTest, FollowsChangesInsideADayToo)
{
    std::string shown;
    // Without a finished load the label waits; the fixture's game never raised it, so bind by hand.
    CompanyStateText label(Type::Balance, Formatting::Basic, "{0}$", [&](const std::string& text) { shown = text; });
    label.DataLoaded();
    // The balance changes inside the tick, and the label must have it when the tick returns.
    daily = [this] { SetBalance(1234567); };
    clock->Tick();
    EXPECT_EQ(shown, "1,234,000$");

    // This label writes to the same string, so from here on the text is that of the last label to
    // report.
    CompanyStateText research(
        Type::ResearchPoints, Formatting::Basic, "{0}", [&](const std::string& text) { shown = text; });
    research.DataLoaded();
    EXPECT_EQ(shown, "127");
    // The world still holds 127; the label shows the number passed with the change.
    hud->OnResearchPointsChanged(2048);
    EXPECT_EQ(shown, "2,048");
}

} // namespace
} // namespace brannoch::testing
