#pragma once

#include "platform/images/ImageCodec.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brannoch::testing {

/// A codec for rules tests, installed while it lives: a "picture file" is the PNG signature, "RAW", the width and
/// height as two bytes each and the RGBA pixels; it writes the same form. It remembers the largest side last asked.
class RawImageCodec final : public ImageCodec {
public:
    RawImageCodec() { ImageCodec::Install(this); }
    ~RawImageCodec() override { ImageCodec::Install(nullptr); }

    static std::string File(const Picture& picture)
    {
        std::string bytes = std::string(Signature) + "RAW";
        for (const int side : { picture.width, picture.height }) {
            bytes.push_back(static_cast<char>(side / 256));
            bytes.push_back(static_cast<char>(side % 256));
        }
        bytes.append(reinterpret_cast<const char*>(picture.rgba.data()), picture.rgba.size());
        return bytes;
    }

    std::optional<Picture> Decode(std::string_view bytes, int maxSide) override
    {
        lastMaxSide = maxSide;
        const std::size_t header = Signature.size() + 7;
        if (bytes.size() < header || bytes.substr(0, Signature.size() + 3) != std::string(Signature) + "RAW")
            return std::nullopt;
        const auto side = [&](std::size_t at) {
            return static_cast<unsigned char>(bytes[at]) * 256 + static_cast<unsigned char>(bytes[at + 1]);
        };
        Picture picture = Picture::Blank(side(header - 4), side(header - 2));
        if (bytes.size() != header + picture.rgba.size())
            return std::nullopt;
        std::memcpy(picture.rgba.data(), bytes.data() + header, picture.rgba.size());
        return picture;
    }

    std::string EncodePng(const Picture& picture) override { return File(picture); }

    static constexpr std::string_view Signature { "\x89PNG\r\n\x1a\n", 8 };

    int lastMaxSide = -1;
};

} // namespace brannoch::testing
