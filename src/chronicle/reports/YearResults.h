#pragma once

#include "chronicle/reports/Reports.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The assistant's summary of the year just closed on the year-end screen: the products released in it, the copies
/// sold and the money received, in whole thousands.
class YearResults {
public:
    /// The year of a game date "dd.mm.yyyy"; 0 for a text without one.
    static int YearOf(const std::string& date);
    /// Counts from the newest release backwards while the releases fall in `year`.
    static int CountReleased(const std::vector<std::string>& releaseDates, int year);
    static std::string Text(int year, int productsReleased, const Reports::YearReport& report);
};

} // namespace brannoch
