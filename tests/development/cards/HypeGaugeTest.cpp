/*
 * Checks a gauge whose figure counts towards a new value over tweened frames. The fixture owns the
 * tweener and both signals, folds repeated texts into one and records each panel signal, so a test
 * sees what was announced and in what order. Update may animate and signal the panel, while Set
 * rebuilds without a panel signal; time passes only when Run feeds the tweener.
 */
#include "development/cards/HypeGauge.h"

#include "platform/time/Tweener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brannoch::testing {
namespace {

class HypeGaugeTest : public ::testing::Test {
protected:
    HypeGaugeTest()
    {
        onTexts.connect([this] {
            if (texts.empty() || texts.back() != gauge.Text())
                texts.push_back(gauge.Text());
        });
        onPanel.connect([this](bool shown) { panels.push_back(shown); });
    }

    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            tweener.Update(1.0 / 60);
    }

    // The gauge is built from the tweener and both signals, so they are declared before it and
    // outlive it.
    Tweener tweener;
    sigc::signal<void()> onTexts;
    sigc::signal<void(bool)> onPanel;
    HypeGauge gauge { tweener, onTexts, onPanel };
    std::vector<std::string> texts;
    std::vector<bool> panels;
};

TEST_F(HypeGaugeTest, PopsInCountsToTheDaysFigureAndShrinksAwayOnce)
{
    gauge.Update(false, 0, true);
    EXPECT_TRUE(panels.empty()) << "a hidden gauge stays quiet";

    gauge.Update(true, 20, true);
    EXPECT_EQ(panels, std::vector<bool> { true });
    EXPECT_EQ(gauge.Text(), "20%") << "the first figure shows at once";

    gauge.Update(true, 60, true);
    EXPECT_EQ(gauge.Hype(), 60);
    Run(HypeGauge::CountTime * 2);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "60%");
    EXPECT_GT(texts.size(), 2u) << "the figure counts rather than jumps";

    texts.clear();
    // The list was just cleared, so its staying empty proves that the jump from 60 to 45 sends no
    // text signal.
    gauge.Update(true, 45, false);
    EXPECT_EQ(gauge.Text(), "45%") << "without animation the figure jumps";
    Run(HypeGauge::CountTime * 2);
    EXPECT_TRUE(texts.empty());

    gauge.Update(false, 0, true);
    gauge.Update(false, 0, true);
    EXPECT_EQ(panels, (std::vector<bool> { true, false }));
    EXPECT_FALSE(gauge.Shown());
}

TEST_F(HypeGaugeTest, ARebuildStopsACountThatWouldOverwriteIt)
{
    gauge.Set(true, 10);
    gauge.Update(true, 90, true);
    // Half the count time leaves the tween from 10 to 90 still running when Set arrives.
    Run(HypeGauge::CountTime / 2);
    gauge.Set(true, 30);
    Run(HypeGauge::CountTime * 2);
    EXPECT_EQ(gauge.Text(), "30%");
    EXPECT_TRUE(panels.empty()) << "a rebuild tells no one";

    gauge.Set(false, 30);
    EXPECT_FALSE(gauge.Shown());
    EXPECT_EQ(gauge.Hype(), 0);
}

} // namespace
} // namespace brannoch::testing
