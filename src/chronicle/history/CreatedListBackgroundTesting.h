#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

class RandomGenerator;

/// The picture behind the games history's page: the shown game's preview, faded in as the game changes, or, for a
/// game that has no picture, nothing but a faint grey over the overlay images. A developer may ask it to show a
/// random preview, to look the pictures over without releasing games.
class CreatedListBackgroundTesting {
public:
    /// The overlay images' tint while no picture shows, as 0xRRGGBBAA: light grey, barely there.
    static constexpr std::uint32_t NoPictureTint = 0xC8C8C814;
    /// The overlay before any game without a picture: clear.
    static constexpr std::uint32_t PlainTint = 0xFFFFFF00;

    /// Whether a preview key can have a picture: text-only games have none.
    static bool CheckAvailable(const std::string& key);

    /// Shows the preview of `key` when it has a picture, fading it in over `duration` seconds; otherwise fades the
    /// picture out and tints the overlays over the same time. A change replaces any fade still running.
    void UpdateValue(const std::string& key, float duration);

    /// Called once a frame: carries out a pending `changeImage` with a random theme of the catalogue and a random
    /// graphics technology, then clears it. True when it did.
    bool Update(RandomGenerator& random);

    /// The developer's switch: a random preview on the next frame.
    bool changeImage = false;

    /// The preview key of the picture last shown, which stays while it fades out; empty before any.
    const std::string& Key() const { return _key; }
    /// The picture's opacity the fade heads for: 1 shown, 0 hidden.
    float ImageAlpha() const { return _imageAlpha; }
    std::uint32_t OverlayTint() const { return _overlayTint; }
    float Duration() const { return _duration; }
    /// Counts the changes, so that a view restarts its fades even when the target stays the same.
    int Generation() const { return _generation; }

private:
    std::string _key;
    float _imageAlpha = 0;
    std::uint32_t _overlayTint = PlainTint;
    float _duration = 0;
    int _generation = 0;
};

} // namespace brannoch
