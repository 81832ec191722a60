#pragma once

#include <string>

namespace brannoch {

/// The calendar of the rival releases: which quarter a "dd.mm.yyyy" release date falls in, and its year.
class ReleaseCalendar {
public:
    /// Where a date lies against the quarter just ended.
    enum class QuarterPlace { Earlier, Inside, Later };

    /// The date against the quarter before the current month (`month` 1 to 12). A date of fewer than three parts
    /// counts as earlier; throws std::invalid_argument for a part that is no whole number.
    static QuarterPlace CheckDateInLastQuarter(const std::string& date, int month, int year);
    /// The year of a release date; 0 for one of fewer than three parts.
    static int ReleaseYear(const std::string& date);
};

} // namespace brannoch
