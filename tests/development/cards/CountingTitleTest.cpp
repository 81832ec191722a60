#include "development/cards/CountingTitle.h"

#include "platform/time/Tweener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace brannoch::testing {
namespace {

TEST(CountingTitleTest, EachFigureOfACountIsAnnouncedOnceAndTheCountEndsOnTheDaysFigure)
{
    Tweener tweener;
    sigc::signal<void()> onTexts;
    CountingTitle title(tweener, onTexts);
    std::vector<std::string> announced;
    onTexts.connect([&] { announced.push_back(title.Text()); });
    const auto run = [&] {
        for (int frame = 0; frame < 30; ++frame)
            tweener.Update(0.05);
    };

    // Many frames for a step of one: the figure shows once before the step and once after it.
    title.Count("Orbit", 41, 42);
    run();
    EXPECT_EQ(announced, (std::vector<std::string> { "Orbit (41%)", "Orbit (42%)" }));

    // A wider count still announces each figure once, in order, and ends on the target.
    announced.clear();
    title.Count("Orbit", 10, 13);
    run();
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.back(), "Orbit (13%)");
    for (std::size_t i = 1; i < announced.size(); ++i)
        EXPECT_NE(announced[i], announced[i - 1]) << "announced twice: " << announced[i];

    // A count that starts again from the figure shown announces it anew: the name may have changed meanwhile.
    announced.clear();
    title.Count("Orbit II", 13, 14);
    run();
    ASSERT_FALSE(announced.empty());
    EXPECT_EQ(announced.front(), "Orbit II (13%)");
    EXPECT_EQ(title.Text(), "Orbit II (14%)");
}

} // namespace
} // namespace brannoch::testing
