#include "development/history/HistoryGameFeaturePrefab.h"

#include "core/data/GameFeature.h"
#include "core/text/LanguageController.h"

namespace brannoch {

namespace {
/// A key an edited table brought without a text shows as it stands rather than as a blank.
std::string Title(const std::string& key)
{
    return LanguageController::HasString(key) ? LanguageController::GetCapString(key) : key;
}
} // namespace

HistoryGameFeaturePrefab HistoryGameFeaturePrefab::Init(const GameFeature& feature, std::int32_t level)
{
    HistoryGameFeaturePrefab row;
    row.title = Title(feature.titleKey);
    row.icon = feature.iconKey;
    row.levelText = std::to_string(level);
    row.levelShown = level > 0;
    return row;
}

HistoryGameFeaturePrefab HistoryGameFeaturePrefab::Init(const std::string& key, const std::string& iconKey)
{
    HistoryGameFeaturePrefab row;
    row.title = Title(key);
    row.icon = iconKey;
    return row;
}

std::string HistoryGameFeaturePrefab::GraphicsIcon(std::size_t index)
{
    if (index == 0)
        return "icon.text";
    return index <= 3 ? "icon.2d" : "icon.3d";
}

} // namespace brannoch
