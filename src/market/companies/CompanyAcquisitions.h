#pragma once

#include "core/data/Company.h"
#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The rivals the player bought: what an owned company yields a month in money and research points until the
/// quarter's collection, the quarter a collection pays for, and what selling one brings.
class CompanyAcquisitions {
public:
    /// Research points an owned company yields a month at that monthly revenue.
    static std::int32_t GetMonthlyResearchPointsGeneration(std::int64_t monthlyRevenue);
    /// Each owned company accrues a third of its last monthly revenue and its research points.
    static void Accrue(const std::vector<Company>& companies, LongDictionary& revenues, IntDictionary& points);
    /// The money and the research points accrued over all owned companies, held at the top of their ranges.
    static std::int64_t AccruedRevenue(const LongDictionary& revenues);
    static std::int32_t AccruedResearchPoints(const IntDictionary& points);
    /// The label of the quarter a collection in that month pays for, for instance "2000 Q4" in January 2001.
    static std::string GetQuarterLabel(int month, int year);
    /// What the player gets for selling an owned company: half its value, never below 0.
    static std::int64_t GetSalePrice(const Company& company);
};

} // namespace brannoch
