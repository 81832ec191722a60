#pragma once

#include "platform/images/Picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace brannoch {

/// Turns picture files into pixels and pixels into PNG files. The program installs the window system's codec; a
/// run without one (a rules test that installs none) cannot read or write pictures.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// The pixels of an encoded picture (PNG, JPEG and whatever else the codec reads), scaled down so that its
    /// larger side is at most `maxSide` when `maxSide` is above 0; nothing when the bytes are no picture.
    virtual std::optional<Picture> Decode(std::string_view bytes, int maxSide) = 0;
    /// The picture as a PNG file; throws std::runtime_error when it cannot be encoded.
    virtual std::string EncodePng(const Picture& picture) = 0;

    /// The codec in use; throws std::logic_error when none is installed.
    static ImageCodec& Current();
    static bool Installed();
    /// Installs a codec for the rest of the run (or until the next call); nullptr removes it.
    static void Install(ImageCodec* codec);
};

} // namespace brannoch
