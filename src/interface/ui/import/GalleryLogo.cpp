/*
 * Passes the picture confirmed in the crop dialog to the caller's `take` and, if that accepts it,
 * registers a PNG copy as the preview sprite.
 */
#include "interface/ui/import/GalleryLogo.h"

#include "core/sprites/RuntimeSpritesController.h"
#include "interface/audio/Feedback.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/import/ImageLoadingController.h"
#include "platform/images/ImageCodec.h"
#include "platform/log/Log.h"

#include <memory>
#include <utility>

namespace brannoch {

GalleryLogo::GalleryLogo(std::string keyPrefix)
    : _keyPrefix(std::move(keyPrefix))
{ }

void GalleryLogo::Open(Take take, std::function<void()> changed)
{
    ImageLoadingController* dialog = ImageLoadingController::Instance();
    if (!dialog) {
        Log::Warning("This scene has no dialog to import a picture");
        return;
    }
    dialog->OpenImageSelection([this, take = std::move(take), changed = std::move(changed)](Picture picture) {
        Guarded("Taking the picture as the logo", [&] {
            auto sprite = std::make_shared<Sprite>();
            // Encoded first, because `take` receives the picture by move.
            sprite->bytes = ImageCodec::Current().EncodePng(picture);
            if (!take(std::move(picture)))
                return;
            // The counter keeps the keys apart: the prefix "logo." gives "logo.1", then "logo.2".
            _previewKey = _keyPrefix + std::to_string(++_pictures);
            RuntimeSpritesController::AddSprite(_previewKey, std::move(sprite));
            Feedback::Click();
        });
        // Runs even when `take` refused the picture; the preview key then stays as it was.
        changed();
    });
}

} // namespace brannoch
