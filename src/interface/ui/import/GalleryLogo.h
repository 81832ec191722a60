#pragma once

#include "platform/images/Picture.h"

#include <functional>
#include <string>

namespace brannoch {

/// A logo from a picture of the player's own: opens the scene's crop dialog and shows the framed picture as a sprite
/// of its own. Each picture takes a fresh sprite key, so that a preview never shows the one before it.
class GalleryLogo {
public:
    /// What keeps the picture as the logo; false when nothing is left to keep it (and then no preview is made).
    using Take = std::function<bool(Picture picture)>;

    /// `keyPrefix` starts each preview's sprite key ("wizard.gallery_logo.").
    explicit GalleryLogo(std::string keyPrefix);

    /// Opens the dialog. Once the player confirms a picture, `take` keeps it and `changed` hears of it; both must
    /// outlive the dialog, as must this.
    void Open(Take take, std::function<void()> changed);

    /// The sprite key of the last picture taken; empty before the first.
    const std::string& PreviewKey() const { return _previewKey; }

private:
    std::string _keyPrefix;
    std::string _previewKey;
    int _pictures = 0;
};

} // namespace brannoch
