#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace brannoch {

/// Anything the interface animates: it gives each of its animated properties its own identity, so that a fade can
/// stop what runs on the alpha while a pop-in keeps scaling, and a lifetime token, so that an animation whose target
/// is destroyed ends without touching it.
class AnimationTarget {
public:
    /// The properties that are animated separately; stopping the animations of one leaves the others running.
    enum class Channel : std::size_t {
        Alpha,
        Scale,
        Color,
        Position,
        PositionY, // y alone, when animated apart from x
        Size,
        Height, // height alone, when animated apart from width
        Rotation,
        Text,
        OffsetMin,
        OffsetMax,
        Volume,
        Count
    };

    AnimationTarget() = default;
    AnimationTarget(const AnimationTarget&) = delete;
    AnimationTarget& operator=(const AnimationTarget&) = delete;
    virtual ~AnimationTarget() = default;

    /// The identity of one property of this target, for the tweener's `Kill`.
    const void* Key(Channel channel) const { return &_keys.at(static_cast<std::size_t>(channel)); }
    /// True as long as this target exists.
    std::function<bool()> AliveGuard() const
    {
        return [token = std::weak_ptr<const char>(_token)] { return !token.expired(); };
    }

private:
    std::array<char, static_cast<std::size_t>(Channel::Count)> _keys {};
    std::shared_ptr<const char> _token = std::make_shared<const char>('\0');
};

} // namespace brannoch
