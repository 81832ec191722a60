#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A special research of the upgrades app, bought level by level; each level adds `levelIncrease` to its effect.
struct CompanyUpgrade {
    /// Records with an empty key are ignored.
    std::string key;
    std::string shortTitle;
    /// A format whose "{0}" receives `levelIncrease`.
    std::string description;
    std::string previewIconKey = "icon.research";
    /// The current effect's format; "{0}" receives level × `levelIncrease`.
    std::string placeHolder = "{0}%";
    /// The cost of each level, entry 0 for level 1; its length is the number of levels.
    std::vector<std::int32_t> researchPoints;
    std::vector<std::int64_t> money;
    std::int32_t levelIncrease = 1;

    bool operator==(const CompanyUpgrade&) const = default;

    /// Level 0 costs what level 1 does; a level beyond the list throws std::out_of_range.
    std::int32_t GetResearchCost(std::int32_t level) const { return researchPoints.at(Entry(level)); }
    std::int64_t GetMoneyCost(std::int32_t level) const { return money.at(Entry(level)); }

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("shortTitle", self.shortTitle);
        field("description", self.description);
        field("previewIconKey", self.previewIconKey);
        field("placeHolder", self.placeHolder);
        field("researchPoints", self.researchPoints);
        field("money", self.money);
        field("levelIncrease", self.levelIncrease);
    }

private:
    static std::size_t Entry(std::int32_t level) { return static_cast<std::size_t>(std::max(level, 1) - 1); }
};

} // namespace brannoch
