#pragma once

#include "interface/animation/AnimationTarget.h"

#include <optional>
#include <string>

namespace brannoch {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

/// A colour with red, green, blue and alpha from 0 to 1.
struct Rgba {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

/// An element of the interface as the animation helper sees it: it is active (drawn and taking input) or not, has a
/// group alpha over itself and its children, a colour of its own graphic, a scale, a position in its parent (x to
/// the right, y downwards) and a size, and, when it is a label, a text. The kit's items implement it over Qt Quick;
/// the tests over plain fields.
class AnimatedElement : public AnimationTarget {
public:
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;
    /// Whether pointer and keys reach the element. A panel that starts to hide stops taking input at once, so a
    /// second click during its fade cannot act again.
    virtual void SetInteractive(bool interactive) = 0;

    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual Rgba Color() const = 0;
    virtual void SetColor(Rgba color) = 0;
    virtual Vec3 Scale() const = 0;
    virtual void SetScale(Vec3 scale) = 0;
    virtual Vec2 Position() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual Vec2 Size() const = 0;
    virtual void SetSize(Vec2 size) = 0;
    /// The lower-left and upper-right offsets of the element's edges from where its layout puts them.
    virtual Vec2 OffsetMin() const = 0;
    virtual void SetOffsetMin(Vec2 offset) = 0;
    virtual Vec2 OffsetMax() const = 0;
    virtual void SetOffsetMax(Vec2 offset) = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    /// The colour a pulse returns to: the one the graphic had before its first pulse.
    std::optional<Rgba> pulseRestColor;
};

/// A sound whose volume the helper fades (the music player's sources).
class VolumeSource : public AnimationTarget {
public:
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
};

} // namespace brannoch
