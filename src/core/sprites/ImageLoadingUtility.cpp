/*
 * Moves the player's pictures between the gallery, PNG files and memory. A picked file is decoded
 * to pixels, and SaveTexture encodes such pixels into the picture folder and returns a key.
 * Loading by key goes the other way: PathOf turns the key into a path and refuses one that leaves
 * the folder, then Read returns the file's bytes still encoded. The synchronous and the background
 * load share Read, so both apply the same checks.
 */
#include "core/sprites/ImageLoadingUtility.h"

#include "core/text/LanguageController.h"
#include "core/utility/BackgroundTasks.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/images/GalleryPicker.h"
#include "platform/images/ImageCodec.h"
#include "platform/log/Log.h"

#include <ctime>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {
namespace fs = std::filesystem;

// The view's length is found by searching for a zero byte; the signature holds none, so all eight
// bytes count.
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";

/// Reads and checks the picture; safe on any thread. Nothing, logged, when it cannot be used.
SpritePtr Read(const std::string& key)
{
    const fs::path path = ImageLoadingUtility::PathOf(key);
    if (path.empty()) {
        Log::Warning("Picture key outside " + std::string(ImageLoadingUtility::Folder) + ": " + key);
        return nullptr;
    }
    FileSystem& files = FileSystem::Current();
    if (!files.Exists(path)) {
        Log::Error("File not found at path: " + path.string());
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    try {
        sprite->bytes = files.ReadFile(path);
    } catch (const IoError& error) {
        Log::Error(std::string("Failed to load image from file: ") + error.what());
        return nullptr;
    }
    // Compares only the first eight bytes. A shorter or empty file compares unequal and is refused
    // here too, without a length check of its own.
    if (sprite->bytes.compare(0, pngSignature.size(), pngSignature) != 0) {
        Log::Error("Failed to load image from file");
        return nullptr;
    }
    sprite->format = Sprite::Format::Png;
    return sprite;
}
/// The decoded picture of a file, or nothing when it is missing or no picture.
std::optional<Picture> Decode(const fs::path& path, int maxSide)
{
    FileSystem& files = FileSystem::Current();
    // Checked before reading, so a missing file or a folder gives nothing without a log line; only
    // a failed read is logged here.
    if (path.empty() || !files.Exists(path) || files.IsDirectory(path))
        return std::nullopt;
    std::optional<Picture> picture;
    try {
        picture = ImageCodec::Current().Decode(files.ReadFile(path), maxSide);
    } catch (const IoError& failure) {
        Log::Warning(std::string("Cannot read the picture file: ") + failure.what());
        return std::nullopt;
    }
    if (!picture || picture->Empty())
        return std::nullopt;
    return picture;
}
} // namespace

void ImageLoadingUtility::PickImage(std::function<void(Picture)> picked, std::function<void()> cancelled)
{
    // Holds its own copy of `cancelled`, because it is used both before this method returns and
    // later from the picker's callback.
    const auto cancel = [cancelled] {
        if (cancelled)
            cancelled();
    };
    GalleryPicker* picker = GalleryPicker::Current();
    if (!picker) {
        Log::Warning("No gallery to pick a picture from");
        cancel();
        return;
    }
    if (picker->IsBusy()) {
        cancel();
        return;
    }
    picker->PickFile(LanguageController::GetCapString("import_select_image"), "image/*",
        [picked = std::move(picked), cancel](const std::optional<fs::path>& path) {
            if (!path || path->empty()) {
                cancel();
                return;
            }
            std::optional<Picture> picture = Decode(*path, PickedMaxSide);
            if (!picture) {
                Log::Error("Failed to load picked image: " + path->string());
                cancel();
                return;
            }
            if (picked)
                picked(std::move(*picture));
        });
}

std::string ImageLoadingUtility::FileName(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local {};
    if (!localtime_r(&seconds, &local))
        throw std::runtime_error("The local time is unknown");
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 gives 2024 and 0 gives 01. The zero
    // padding keeps each field at a fixed width.
    return fmt::format("user_image_{:04}{:02}{:02}_{:02}{:02}{:02}.png", local.tm_year + 1900, local.tm_mon + 1,
        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::string ImageLoadingUtility::SaveTexture(const Picture& picture, std::chrono::system_clock::time_point now)
{
    if (picture.Empty())
        throw std::invalid_argument("An empty picture cannot be saved");
    // Encoded before the disk is touched, so a picture that cannot be encoded leaves no folder or
    // file behind.
    const std::string png = ImageCodec::Current().EncodePng(picture);
    const std::string name = FileName(now);
    const fs::path folder = Paths::DataFolder() / Folder;
    FileSystem& files = FileSystem::Current();
    files.CreateDirectories(folder);
    files.ReplaceFile(folder / name, png);
    // Joined with "/" as text, not as a path, so the key is the same on every platform and holds
    // the marker by which RuntimeSpritesController knows a player's picture.
    return std::string(Folder) + "/" + name;
}

std::optional<Picture> ImageLoadingUtility::LoadTextureFromAbsolutePath(const fs::path& path)
{
    return Decode(path, 0);
}

// Works on the path text alone and does not look at the disk. "UserImages/a.png" leaves "a.png"
// relative to the folder and is accepted. "UserImages/../b.png" normalises to "b.png" in the data
// folder, which is "../b.png" relative to the picture folder, and is refused. "UserImages" gives
// "." and "UserImages/sub/" has no file name, so both are refused.
fs::path ImageLoadingUtility::PathOf(const std::string& key)
{
    const fs::path data = Paths::DataFolder().lexically_normal();
    const fs::path folder = (data / Folder).lexically_normal();
    const fs::path path = (data / key).lexically_normal();
    const fs::path inside = path.lexically_relative(folder);
    if (inside.empty() || inside == "." || *inside.begin() == ".." || !path.has_filename())
        return {};
    return path;
}

SpritePtr ImageLoadingUtility::LoadTexture(const std::string& key)
{
    return Read(key);
}

void ImageLoadingUtility::LoadTextureAsync(
    const std::string& key, std::function<void(SpritePtr)> onLoaded, std::function<void()> onFailed)
{
    BackgroundTasks::Run([key, onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)] {
        SpritePtr sprite = Read(key);
        // The callbacks are copied on to the main thread with the result. At most one of them
        // runs, and a successful load without `onLoaded` does not fall through to `onFailed`.
        MainThreadDispatcher::Enqueue([sprite, onLoaded, onFailed] {
            if (sprite && onLoaded)
                onLoaded(sprite);
            else if (!sprite && onFailed)
                onFailed();
        });
    });
}

} // namespace brannoch
