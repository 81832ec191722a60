#pragma once

#include "core/sprites/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace brannoch {

/// Every picture that data and code name by a key: icons, logos, office pictures, console parts, the player's
/// imported pictures and mod pictures, and the preview picture of a released game.
///
/// Key forms:
/// - a key holding "UserImages/" is the player's picture, the PNG file of that path in the data folder, and only
///   ever a file inside its "UserImages" folder;
/// - a key registered with `AddSprite` is a mod's or the sprite editor's picture;
/// - any other key ("icon.research", "theme.space") is a built-in picture, the file `Sprites/<key>.svg` of the
///   game's resources, or `Sprites/<key>.png` when there is no SVG;
/// - a game preview key ("<theme>.<graphics technology>") is the built-in picture `GamePreviews/<key>.svg` or
///   `.png`; for the text technology, a key holding ".text", it is the text `GamePreviews/<key>.txt`.
///
/// The cache lives for the whole run and is never emptied: loaded player pictures and mod pictures stay in it, and
/// a built-in key without a picture is remembered as missing, so it is looked for and logged only once. Calls may
/// come from any thread; background loads finish on the main thread.
class RuntimeSpritesController {
public:
    static constexpr const char* UserImagesMarker = "UserImages/";

    /// What a released game's preview shows: its picture, or for a text game a caption on black.
    struct GamePreview {
        bool isText = false;
        std::string caption;
        SpritePtr picture;
    };

    /// The sprite of `key` now, or nothing. With `cache` off a built-in picture is read again each time.
    static SpritePtr LoadSprite(const std::string& key, bool cache = true);
    /// Whether `key` has a sprite, without logging or remembering a miss: for a key that is still being typed.
    static bool HasSprite(const std::string& key);
    /// Gives `show` the sprite of `key`: at once when cached, else when it was read in the background (a built-in
    /// picture read this way is not cached). `completion` runs after `show`, except for a player's picture, where
    /// it runs as soon as the read began. Both run on the main thread; an owner that may be gone by then checks
    /// that it still lives (a `QPointer`, a weak pointer).
    static void LoadSpriteAsync(
        const std::string& key, std::function<void(SpritePtr)> show, std::function<void()> completion = {});
    /// The keys of the built-in pictures whose key begins with `prefix` ("logo_shape."), sorted, each once: what
    /// a picker offers of a family, so a new picture in the folder shows without a change to the code.
    static std::vector<std::string> ListSprites(const std::string& prefix);
    /// Registers (or replaces) the sprite of `key`.
    static void AddSprite(const std::string& key, SpritePtr sprite);

    /// Makes `key` the shown game preview, releasing the previous one, and says what to show. A text preview
    /// fills "{0}" with `gameTitle`, which shows as it stands.
    static GamePreview SetGamePreview(const std::string& key, const std::string& gameTitle);
    /// The cached sprite of `key`, else the built-in preview picture, without caching; nothing for no key.
    static SpritePtr ForceLoadGamePreview(const std::string& key);

    /// Told of every lookup that found no picture (tests fail on it).
    static void SetMissingSpriteObserver(std::function<void(const std::string& key)> observer);

    /// Forgets every sprite and every logged miss, as at the start of the program (a fresh game in tests).
    static void Reset();
};

} // namespace brannoch
