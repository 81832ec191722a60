/*
 * Holds the target state of a background picture: UpdateValue sets key, opacity, tint and
 * duration, and raises the generation with each call. Update feeds it a random preview key when
 * asked to.
 */
#include "chronicle/history/CreatedListBackgroundTesting.h"

#include "core/data/DataManager.h"
#include "core/random/RandomGenerator.h"
#include "core/sprites/RuntimeSpritesController.h"

#include <string_view>
#include <vector>

namespace brannoch {

bool CreatedListBackgroundTesting::CheckAvailable(const std::string& key)
{
    return key.find(".text") == std::string::npos;
}

void CreatedListBackgroundTesting::UpdateValue(const std::string& key, float duration)
{
    ++_generation;
    _duration = duration;
    // The name is checked first, so a text-only key never triggers a load. A preview that fails to
    // load is treated like a missing one.
    if (CheckAvailable(key) && RuntimeSpritesController::ForceLoadGamePreview(key)) {
        _key = key;
        _imageAlpha = 1;
        // The overlays keep their tint: only a game without a picture sets it.
        return;
    }
    _imageAlpha = 0;
    _overlayTint = NoPictureTint;
}

bool CreatedListBackgroundTesting::Update(RandomGenerator& random)
{
    if (!changeImage)
        return false;
    // Cleared before the themes are looked at, so a request made while there are none is dropped
    // and not retried each frame.
    changeImage = false;
    const std::vector<std::string> themes = DataManager::GetThemeKeys();
    if (themes.empty())
        return false;
    const auto& technologies = DataManager::GRAPHICS_TECHNOLOGIES;
    const std::string& theme
        = themes.at(static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(themes.size()))));
    const std::string_view technology
        = technologies.at(static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(technologies.size()))));
    UpdateValue(theme + "." + std::string(technology), 0.25f);
    return true;
}

} // namespace brannoch
