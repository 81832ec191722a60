/*
 * Finds pictures by key and keeps them in one cache shared by the whole program. A lookup asks the
 * cache first, so a registered sprite wins over a file of the same key; after that the key's form
 * decides between ImageLoadingUtility and the resource folder. Misses go to the log and to an
 * observer. Cache, logged keys, preview and observer live in one State behind a mutex, which is
 * held only for short accesses and not while files are read or callbacks run.
 */
#include "core/sprites/RuntimeSpritesController.h"

#include "core/sprites/ImageLoadingUtility.h"
#include "core/text/Format.h"
#include "core/utility/BackgroundTasks.h"
#include "core/utility/MainThreadDispatcher.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace brannoch {

namespace {
namespace fs = std::filesystem;

struct State {
    // Guards all the fields below. It is not recursive, so no function here may call another that
    // locks while holding it.
    std::mutex mutex;
    std::unordered_map<std::string, SpritePtr> sprites; // an empty entry: a built-in key without a picture
    std::unordered_set<std::string> logged;
    SpritePtr currentPreview;
    std::function<void(const std::string&)> missing;
};

State& Current()
{
    static State state;
    return state;
}

// The marker counts anywhere in the key, not only at its start. A key such as "x/UserImages/a.png"
// is therefore taken for a player's picture, and then refused by ImageLoadingUtility::PathOf.
bool IsUserImage(const std::string& key)
{
    return key.find(RuntimeSpritesController::UserImagesMarker) != std::string::npos;
}

/// The file of `key` in a resource folder, when the key stays inside it (keys come from editable tables).
std::optional<fs::path> ResourceFile(const char* folder, const std::string& key, const std::string& extension)
{
    const fs::path root = (Paths::Resources() / folder).lexically_normal();
    // The extension is added as text because keys hold dots: replacing the extension of
    // "icon.research" would give "icon.svg". Normalising first lets the test below catch a key
    // such as "../a", which becomes "../a.svg" relative to the root.
    const fs::path path = (root / (key + extension)).lexically_normal();
    const fs::path inside = path.lexically_relative(root);
    if (key.empty() || inside.empty() || *inside.begin() == "..")
        return std::nullopt;
    return path;
}

/// Reads the built-in picture `<folder>/<key>` (SVG first, then PNG); nothing when there is none.
SpritePtr ReadPicture(const char* folder, const std::string& key)
{
    FileSystem& files = FileSystem::Current();
    for (const char* extension : { ".svg", ".png" }) {
        const auto path = ResourceFile(folder, key, extension);
        if (!path || !files.Exists(*path))
            continue;
        try {
            auto sprite = std::make_shared<Sprite>();
            sprite->format = Sprite::FormatOf(path->string());
            sprite->bytes = files.ReadFile(*path);
            return sprite;
        } catch (const IoError& error) {
            // The loop goes on after a failed read, so an SVG that cannot be read still gives way
            // to the PNG.
            Log::Error(error.what());
        }
    }
    return nullptr;
}

void TellObserver(const std::string& key)
{
    // Copied under the lock and called after it is released, so the observer may itself look up
    // sprites without a deadlock.
    std::function<void(const std::string&)> observer;
    {
        const std::lock_guard lock(Current().mutex);
        observer = Current().missing;
    }
    if (observer)
        observer(key);
}

/// Logs a missing built-in picture once per key and tells the observer every time.
void ReportMissing(const std::string& key, const std::string& warning)
{
    bool first = false;
    {
        const std::lock_guard lock(Current().mutex);
        first = Current().logged.insert(key).second;
    }
    if (first && !warning.empty())
        Log::Warning(warning);
    TellObserver(key);
}

/// A player's picture may come back (a restored backup), so it is never remembered as missing.
void ReportMissingUserImage(const std::string& key)
{
    Log::Warning("Failed to load texture from path: " + key);
    TellObserver(key);
}

// Has three answers: no value for a key not yet stored, a null pointer for one known to have no
// picture, and otherwise the sprite. Callers have to test both levels.
std::optional<SpritePtr> Cached(const std::string& key)
{
    State& state = Current();
    const std::lock_guard lock(state.mutex);
    if (const auto it = state.sprites.find(key); it != state.sprites.end())
        return it->second;
    return std::nullopt;
}

void Store(const std::string& key, SpritePtr sprite)
{
    State& state = Current();
    const std::lock_guard lock(state.mutex);
    state.sprites[key] = std::move(sprite);
}
} // namespace

SpritePtr RuntimeSpritesController::LoadSprite(const std::string& key, bool cache)
{
    if (key.empty())
        return nullptr;
    // Runs whatever `cache` says: the flag decides only whether a built-in picture read below is
    // stored.
    if (const auto cached = Cached(key)) {
        if (!*cached)
            TellObserver(key);
        return *cached;
    }
    if (IsUserImage(key)) {
        SpritePtr sprite = ImageLoadingUtility::LoadTexture(key);
        if (!sprite) {
            ReportMissingUserImage(key);
            return nullptr;
        }
        Store(key, sprite);
        return sprite;
    }
    SpritePtr sprite = ReadPicture("Sprites", key);
    // Stores a null result as well, which is how a missing built-in key is remembered.
    if (cache)
        Store(key, sprite);
    if (!sprite)
        ReportMissing(key, "Sprite not found: " + key);
    return sprite;
}

bool RuntimeSpritesController::HasSprite(const std::string& key)
{
    if (key.empty())
        return false;
    if (const auto cached = Cached(key))
        return *cached != nullptr;
    // A player's picture is answered by really loading it, so a file that is no PNG does not
    // count, and a hit is in the cache for the next call.
    if (IsUserImage(key))
        return LoadSprite(key) != nullptr;
    FileSystem& files = FileSystem::Current();
    for (const char* extension : { ".svg", ".png" }) {
        if (const auto path = ResourceFile("Sprites", key, extension); path && files.Exists(*path))
            return true;
    }
    return false;
}

void RuntimeSpritesController::LoadSpriteAsync(
    const std::string& key, std::function<void(SpritePtr)> show, std::function<void()> completion)
{
    // On a hit both callbacks run before this method returns, on the caller's thread.
    if (const auto cached = Cached(key)) {
        if (!*cached)
            TellObserver(key);
        if (show)
            show(*cached);
        if (completion)
            completion();
        return;
    }
    // `show` runs only when the picture was read; a miss is just reported. In the built-in branch
    // below, `show` also runs on a miss, with a null sprite.
    if (IsUserImage(key)) {
        ImageLoadingUtility::LoadTextureAsync(
            key,
            [key, show](SpritePtr sprite) {
                Store(key, sprite);
                if (show)
                    show(sprite);
            },
            [key] { ReportMissingUserImage(key); });
        if (completion)
            completion();
        return;
    }
    BackgroundTasks::Run([key, show = std::move(show), completion = std::move(completion)] {
        SpritePtr sprite = ReadPicture("Sprites", key);
        MainThreadDispatcher::Enqueue([key, sprite, show, completion] {
            if (!sprite)
                ReportMissing(key, "Sprite not found: " + key);
            if (show)
                show(sprite);
            if (completion)
                completion();
        });
    });
}

std::vector<std::string> RuntimeSpritesController::ListSprites(const std::string& prefix)
{
    std::vector<std::string> keys;
    FileSystem& files = FileSystem::Current();
    const fs::path folder = Paths::Resources() / "Sprites";
    if (!files.IsDirectory(folder))
        return keys;
    for (const fs::path& file : files.ListFiles(folder)) {
        const std::string extension = file.extension().string();
        // Only the last extension is cut off: "icon.research.svg" gives "icon.research".
        const std::string key = file.stem().string();
        if ((extension == ".svg" || extension == ".png") && key.starts_with(prefix))
            keys.push_back(key);
    }
    // A key with both an SVG and a PNG file is listed twice until here. `unique` drops only
    // neighbours, so the sort has to come first.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// A null `sprite` marks the key as known to be missing: later lookups return nothing and tell the
// observer.
void RuntimeSpritesController::AddSprite(const std::string& key, SpritePtr sprite)
{
    Store(key, std::move(sprite));
}

RuntimeSpritesController::GamePreview RuntimeSpritesController::SetGamePreview(
    const std::string& key, const std::string& gameTitle)
{
    GamePreview preview;
    {
        // Dropped first, so that neither a text preview nor a failed load leaves the previous
        // picture held.
        const std::lock_guard lock(Current().mutex);
        Current().currentPreview.reset();
    }
    // A text preview whose file is missing or unreadable still returns with `isText` set, and an
    // empty caption.
    if (key.find(".text") != std::string::npos) {
        preview.isText = true;
        if (const auto path = ResourceFile("GamePreviews", key, ".txt"); path && FileSystem::Current().Exists(*path)) {
            try {
                preview.caption = FormatText(FileSystem::Current().ReadFile(*path), { gameTitle });
            } catch (const IoError& error) {
                Log::Error(error.what());
            }
        }
        return preview;
    }
    preview.picture = ReadPicture("GamePreviews", key);
    // The folder is part of the reported key, which keeps a preview's miss apart from that of a
    // sprite with the same key.
    if (!preview.picture)
        ReportMissing("GamePreviews/" + key, "Game preview not found: " + key);
    const std::lock_guard lock(Current().mutex);
    Current().currentPreview = preview.picture;
    return preview;
}

SpritePtr RuntimeSpritesController::ForceLoadGamePreview(const std::string& key)
{
    if (key.empty())
        return nullptr;
    // A null entry does not count here: it says only that "Sprites" has no such picture, while
    // "GamePreviews" may have one.
    if (const auto cached = Cached(key); cached && *cached)
        return *cached;
    return ReadPicture("GamePreviews", key);
}

void RuntimeSpritesController::SetMissingSpriteObserver(std::function<void(const std::string& key)> observer)
{
    const std::lock_guard lock(Current().mutex);
    Current().missing = std::move(observer);
}

void RuntimeSpritesController::Reset()
{
    // The observer stays set, so it also hears of misses after a reset.
    const std::lock_guard lock(Current().mutex);
    Current().sprites.clear();
    Current().logged.clear();
    Current().currentPreview.reset();
}

} // namespace brannoch
