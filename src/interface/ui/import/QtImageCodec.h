#pragma once

#include "platform/images/ImageCodec.h"

namespace brannoch {

/// The window system's picture codec: reads every format the program's image plugins know and writes PNG.
class QtImageCodec final : public ImageCodec {
public:
    std::optional<Picture> Decode(std::string_view bytes, int maxSide) override;
    std::string EncodePng(const Picture& picture) override;
};

} // namespace brannoch
