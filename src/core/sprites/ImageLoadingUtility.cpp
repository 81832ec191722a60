#include "core/sprites/ImageLoadingUtility.h"

#include "core/utility/BackgroundTasks.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

namespace brannoch {

namespace {
namespace fs = std::filesystem;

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
    if (sprite->bytes.compare(0, pngSignature.size(), pngSignature) != 0) {
        Log::Error("Failed to load image from file");
        return nullptr;
    }
    sprite->format = Sprite::Format::Png;
    return sprite;
}
} // namespace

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
        MainThreadDispatcher::Enqueue([sprite, onLoaded, onFailed] {
            if (sprite && onLoaded)
                onLoaded(sprite);
            else if (!sprite && onFailed)
                onFailed();
        });
    });
}

} // namespace brannoch
