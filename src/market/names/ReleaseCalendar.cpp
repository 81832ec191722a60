/*
 * Turns release dates held as text into numbers and compares them with the three months before a
 * given month. Both public methods read the date through ReadMonth, so they agree on which dates
 * are too short and which ones throw.
 */
#include "market/names/ReleaseCalendar.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace brannoch {

namespace {

// The whole part must be digits with at most a leading minus: "05" gives 5, while "5a", " 5",
// "+5", an empty part and a number too large for int all throw.
int WholeNumber(std::string_view part, const std::string& date)
{
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        throw std::invalid_argument("The release date \"" + date + "\" is not a day, a month and a year");
    return value;
}

struct MonthOfYear {
    int month = 0;
    int year = 0;
};

/// The month and year of a "dd.mm.yyyy" date; none for a date of fewer than three parts.
std::optional<MonthOfYear> ReadMonth(const std::string& date)
{
    const std::size_t first = date.find('.');
    const std::size_t second = first == std::string::npos ? first : date.find('.', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    const std::size_t third = date.find('.', second + 1);
    const std::string_view text(date);
    // The day is parsed only to reject a bad one. The year ends at a third dot, and text after
    // that is ignored.
    WholeNumber(text.substr(0, first), date);
    const int month = WholeNumber(text.substr(first + 1, second - first - 1), date);
    const int year = WholeNumber(
        third == std::string::npos ? text.substr(second + 1) : text.substr(second + 1, third - second - 1), date);
    return MonthOfYear { month, year };
}

} // namespace

int ReleaseCalendar::ReleaseYear(const std::string& date)
{
    const std::optional<MonthOfYear> read = ReadMonth(date);
    return read ? read->year : 0;
}

ReleaseCalendar::QuarterPlace ReleaseCalendar::CheckDateInLastQuarter(const std::string& date, int month, int year)
{
    const std::optional<MonthOfYear> read = ReadMonth(date);
    if (!read)
        return QuarterPlace::Earlier;
    // April 2001 gives January, 2001 * 12 + 1 = 24013. February gives month -1, so 24011, which is
    // also November 2000 (2000 * 12 + 11).
    const int firstMonth = month == 1 ? 10 : month - 3;
    const int quarterYear = month == 1 ? year - 1 : year;
    // Months counted from year 0, so that the year's turn needs no case of its own.
    const long long when = static_cast<long long>(read->year) * 12 + read->month;
    const long long first = static_cast<long long>(quarterYear) * 12 + firstMonth;
    if (when < first)
        return QuarterPlace::Earlier;
    if (when > first + 2)
        return QuarterPlace::Later;
    return QuarterPlace::Inside;
}

} // namespace brannoch
