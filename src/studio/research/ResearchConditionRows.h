#pragma once

#include "core/data/ResearchTechnology.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// What a greyed tile of a technology still to come shows: one row per unmet condition, with an icon, how far the
/// studio has come toward it and a line of text.
class ResearchConditionRows {
public:
    struct Row {
        std::string icon;
        std::int32_t current = 0;
        std::int32_t required = 0;
        std::string text;

        /// The row's bar, from 0 to 1.
        float Progress() const;
        bool operator==(const Row&) const = default;
    };

    /// The rows of the technology's unmet conditions, in their order; conditions of other kinds show none.
    static std::vector<Row> Rows(const ResearchTechnology& technology);
};

} // namespace brannoch
