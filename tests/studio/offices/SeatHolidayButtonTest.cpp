/*
 * Checks the two-click way of sending a tired employee on holiday. The first click arms the
 * button, a second one while it is armed sends the employee, and the Tweener given to the button
 * disarms it once ArmedTime has passed. Time moves only through tweener.Update.
 */
#include "studio/offices/SeatHolidayButton.h"

#include "core/data/Employee.h"
#include "platform/time/Tweener.h"

#include <gtest/gtest.h>

namespace brannoch {
namespace {

TEST(SeatHolidayButtonTest, ATiredEmployeeGoesOnHolidayOnlyWithASecondClickWhileTheButtonShows)
{
    Tweener tweener;
    SeatHolidayButton button(tweener);
    Employee tired;
    tired.energy = 29.9f;

    EXPECT_EQ(button.Click(tired), SeatHolidayButton::Result::Armed);
    EXPECT_FALSE(tired.state.onHoliday);
    // Left alone, the button goes: the next click only shows it again.
    tweener.Update(SeatHolidayButton::ArmedTime + 0.1);
    EXPECT_FALSE(button.Armed());
    EXPECT_EQ(button.Click(tired), SeatHolidayButton::Result::Armed);
    // Still within the armed time, which the click before started afresh.
    tweener.Update(2.4);
    EXPECT_EQ(button.Click(tired), SeatHolidayButton::Result::Sent);
    EXPECT_TRUE(tired.state.onHoliday);
    EXPECT_EQ(tired.state.holidayEfficiency, 0);
    EXPECT_FALSE(button.Armed());
}

TEST(SeatHolidayButtonTest, OnlyTheTiredWhoAreNeitherAwayNorStudyingCanBeSent)
{
    Tweener tweener;
    SeatHolidayButton button(tweener);
    Employee rested;
    rested.energy = 30;
    Employee studying;
    studying.energy = 10;
    studying.state.onStudy = true;
    Employee away;
    away.energy = 10;
    away.state.onHoliday = true;
    for (Employee* employee : { &rested, &studying, &away }) {
        // Clicking twice proves that a refused click does not arm the button for the next one.
        EXPECT_EQ(button.Click(*employee), SeatHolidayButton::Result::Refused);
        EXPECT_EQ(button.Click(*employee), SeatHolidayButton::Result::Refused);
    }
    EXPECT_FALSE(studying.state.onHoliday);
    EXPECT_FALSE(rested.state.onHoliday);
}

} // namespace
} // namespace brannoch
