/*
 * Keeps each property of an interface element, and of a volume source, in a public field. The
 * getters and setters pass values straight to and from the fields, with no clamping, layout or
 * drawing. A test sets a starting state, lets the code under test act through the base interface
 * and then reads the result directly. The defaults are an active element with alpha 1, unit scale
 * and a size of 100 by 100.
 */
#pragma once

#include "interface/animation/AnimatedElement.h"

namespace brannoch::testing {

/// An interface element made of plain fields, for the animation rules without a window.
class FakeElement : public AnimatedElement {
public:
    bool active = true;
    // Has a setter but no getter here, so a test reads the field itself.
    bool interactive = true;
    float alpha = 1;
    Rgba color {};
    Vec3 scale { 1, 1, 1 };
    Vec2 position {};
    Vec2 size { 100, 100 };
    Vec2 offsetMin {};
    Vec2 offsetMax {};
    std::string text;

    bool IsActive() const override { return active; }
    void SetActive(bool a) override { active = a; }
    void SetInteractive(bool i) override { interactive = i; }
    float Alpha() const override { return alpha; }
    void SetAlpha(float a) override { alpha = a; }
    Rgba Color() const override { return color; }
    void SetColor(Rgba c) override { color = c; }
    Vec3 Scale() const override { return scale; }
    void SetScale(Vec3 s) override { scale = s; }
    Vec2 Position() const override { return position; }
    void SetPosition(Vec2 p) override { position = p; }
    Vec2 Size() const override { return size; }
    void SetSize(Vec2 s) override { size = s; }
    Vec2 OffsetMin() const override { return offsetMin; }
    void SetOffsetMin(Vec2 o) override { offsetMin = o; }
    Vec2 OffsetMax() const override { return offsetMax; }
    void SetOffsetMax(Vec2 o) override { offsetMax = o; }
    std::string Text() const override { return text; }
    void SetText(const std::string& t) override { text = t; }
};

class FakeVolume : public VolumeSource {
public:
    float volume = 1;
    float Volume() const override { return volume; }
    void SetVolume(float v) override { volume = v; }
};

} // namespace brannoch::testing
