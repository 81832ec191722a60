#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

/// How far the company is with one upgrade: the levels bought, and what is already invested in the next one.
struct SpecialResearchProgress {
    std::string key;
    std::int32_t level = 0;
    std::int32_t investedResearchPoints = 0;
    std::int64_t investedMoney = 0;

    bool operator==(const SpecialResearchProgress&) const = default;
};

} // namespace brannoch
