#pragma once

#include "core/sprites/Sprite.h"

#include <filesystem>
#include <functional>
#include <string>

namespace brannoch {

/// The player's own pictures (company logos imported from the gallery), kept as PNG files in the data folder's
/// "UserImages" and named in records by the key "UserImages/" and the file name.
class ImageLoadingUtility {
public:
    static constexpr const char* Folder = "UserImages";

    /// Where the picture of `key` lies, or an empty path when the key leads anywhere but inside "UserImages": keys
    /// come from saves, tables and mods, and must not open other files.
    static std::filesystem::path PathOf(const std::string& key);

    /// The picture of `key` now, or nothing (logged) when it is missing, outside "UserImages" or no PNG.
    static SpritePtr LoadTexture(const std::string& key);
    /// Reads the picture on a background task; `onLoaded` or `onFailed` then runs on the main thread.
    static void LoadTextureAsync(
        const std::string& key, std::function<void(SpritePtr)> onLoaded, std::function<void()> onFailed = {});
};

} // namespace brannoch
