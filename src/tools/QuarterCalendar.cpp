/*
 * Turns a start date into a sequence of callbacks for the market simulations. ParseDate supplies
 * the date, and Run steps through days, month ends and quarter rows in that order, so a row shows
 * the state after its quarter's last month has been closed.
 */
#include "tools/QuarterCalendar.h"

#include "core/time/TimeController.h"
#include "tools/InvariantNumber.h"
#include "tools/QuarterBars.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace brannoch {

QuarterCalendar::Date QuarterCalendar::ParseDate(std::string_view text)
{
    std::vector<int> parts;
    std::size_t begin = 0;
    while (parts.size() < 3) {
        const std::size_t end = text.find('.', begin);
        // Without a further point `end` is npos, and substr then cuts the oversized length to the
        // rest of the text.
        const auto number = InvariantNumber::ParseInt(text.substr(begin, end - begin));
        if (!number)
            break;
        parts.push_back(*number);
        if (end == std::string_view::npos)
            break;
        begin = end + 1;
    }
    // The month is checked before it serves as an index into the month lengths.
    if (parts.size() != 3 || parts[1] < 1 || parts[1] > 12 || parts[0] < 1
        || parts[0] > TimeController::MONTH_DAYS_ARRAY[static_cast<std::size_t>(parts[1] - 1)])
        throw std::invalid_argument("The start date is no date of the form dd.mm.yyyy: " + std::string(text));
    return { parts[0], parts[1], parts[2] };
}

void QuarterCalendar::Run(const Date& start, int rows, const Steps& steps)
{
    if (rows < 1)
        return;
    steps.row(QuarterBars::Label(1, start.year), 0);
    int drawn = 1;
    // The counter rises before each step, so the first call of `day` receives 2.
    int counter = 1;
    int day = start.day;
    int month = start.month;
    int year = start.year;
    while (drawn < rows) {
        for (; day <= TimeController::MONTH_DAYS_ARRAY[static_cast<std::size_t>(month - 1)]; ++day) {
            ++counter;
            steps.day(counter);
        }
        if (steps.monthEnd)
            steps.monthEnd(counter);
        const int finished = month;
        // Only the first month begins at the start date's day.
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
        // The label uses the month already moved on: after month 12 of 1995 it reads "Q1 1996".
        if (finished % 3 == 0)
            steps.row(QuarterBars::Label(month, year), drawn++);
    }
}

} // namespace brannoch
