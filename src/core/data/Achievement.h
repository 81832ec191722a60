#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>

namespace brannoch {

/// An achievement of the achievements app: the statistic it tracks, the target, and how its title and progress read.
struct Achievement {
    enum class Category : std::int32_t {
        BusinessFinancial = 0,
        GameDevelopmentTechnology = 1,
        ReceptionAwardsMarketing = 2,
        SecretAchievements = 3,
    };
    enum class DataType : std::int32_t { Long = 0, Int = 1, Float = 2, Bool = 3 };
    enum class FormattingType : std::int32_t {
        NoFormatting = 0,
        Money = 1,
        FormattedInt = 2,
        IgnoreValue = 3,
        NoFormattingAddOne = 4,
    };

    /// The achievements app's progress and statistics that the progress text reads; a missing entry reads as 0.
    struct Values {
        FloatDictionary achievementsProgress;
        LongDictionary longValues;
        IntDictionary intValues;
        FloatDictionary floatValues;
    };

    std::string key;
    Category category = Category::BusinessFinancial;
    /// Only the part before the first "." is localised.
    std::string titleKey;
    FormattingType formattingType = FormattingType::NoFormatting;
    std::string iconKey = "feature.achievements";
    /// Secret: partial progress is neither shown nor reported.
    bool isHidden = false;
    /// The progress is kept across saves.
    bool isShared = false;
    DataType dataType = DataType::Long;
    std::string dataKey;
    std::int64_t longAndIntValue = 0;
    float floatValue = 0;
    std::string googlePlayIdOverride;
    std::string gameCenterIdOverride;
    std::string steamIdOverride;

    bool operator==(const Achievement&) const = default;

    std::string GetTitle() const;
    std::string GetProgressText(const Values& values) const;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("category", self.category);
        field("titleKey", self.titleKey);
        field("formattingType", self.formattingType);
        field("iconKey", self.iconKey);
        field("isHidden", self.isHidden);
        field("isShared", self.isShared);
        field("dataType", self.dataType);
        field("dataKey", self.dataKey);
        field("longAndIntValue", self.longAndIntValue);
        field("floatValue", self.floatValue);
        field("googlePlayIdOverride", self.googlePlayIdOverride);
        field("gameCenterIdOverride", self.gameCenterIdOverride);
        field("steamIdOverride", self.steamIdOverride);
    }
};

} // namespace brannoch
