#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brannoch {

/// The calendar of the market tools: day after day from the start date, in the game's fixed month lengths, for a
/// number of quarters. The day counter is 1 on the start date and each simulated day adds 1 to it before the day's
/// step runs; a row is drawn at the start and after months 3, 6, 9 and 12.
class QuarterCalendar {
public:
    struct Steps {
        std::function<void(int counter)> day;
        std::function<void(int counter)> monthEnd;
        /// The row's label ("Q2 1995") and its index.
        std::function<void(const std::string& label, int row)> row;
    };

    /// Day, month and year of a "dd.mm.yyyy" text; throws std::invalid_argument for anything else.
    struct Date {
        int day = 1;
        int month = 1;
        int year = 1995;
    };
    static Date ParseDate(std::string_view text);

    /// Runs the steps until `rows` rows are drawn.
    static void Run(const Date& start, int rows, const Steps& steps);
};

} // namespace brannoch
