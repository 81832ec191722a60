#pragma once

#include "core/data/Company.h"

#include <cstdint>

namespace brannoch {

class CompaniesAppServices;

/// The player's company as a company record, so that the ranking, the totals and the card treat it like a rival:
/// its name, logo, value, fans, last twelve monthly revenues and values, and its news. Its founding date is the
/// record's default, so all its months count.
class PlayerCompanyInfo {
public:
    /// Without the scene's services the record has no monthly history.
    static Company Make(const CompaniesAppServices* services, std::int64_t value);
};

} // namespace brannoch
