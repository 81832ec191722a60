#pragma once

#include "core/sprites/Sprite.h"
#include "platform/images/Picture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace brannoch {

/// The player's own pictures (company logos imported from the gallery), kept as PNG files in the data folder's
/// "UserImages" and named in records by the key "UserImages/" and the file name.
class ImageLoadingUtility {
public:
    static constexpr const char* Folder = "UserImages";
    /// A picked picture is read at most this large on its longer side.
    static constexpr int PickedMaxSide = 2048;

    /// Lets the player choose a picture file. `picked` receives its pixels; `cancelled` runs instead when the
    /// picker is busy or missing, the player chose nothing, or the file is no picture (logged).
    static void PickImage(std::function<void(Picture)> picked, std::function<void()> cancelled);
    /// Writes the picture as a PNG file into "UserImages" (a picture saved in the same second replaces the file of
    /// that second) and returns its key. Throws when it cannot be encoded or written.
    static std::string SaveTexture(
        const Picture& picture, std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
    /// "user_image_yyyyMMdd_HHmmss.png" in local time.
    static std::string FileName(std::chrono::system_clock::time_point time);
    /// The picture of a file anywhere on the device, or nothing when the path is empty, the file is missing or it
    /// is no picture.
    static std::optional<Picture> LoadTextureFromAbsolutePath(const std::filesystem::path& path);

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
