#pragma once

#include "interface/animation/AnimatedElement.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>

namespace brannoch {

/// A Qt Quick item as the animation helper sees it. It lives as a child of its item, so it dies with it and every
/// animation of the item ends without touching it; `For` finds or makes the one of an item, which keeps the
/// identity of each animated property stable for the item's whole life.
///
/// Active is the item's visibility; the alpha its opacity; the colour its `color` property when it has one (else
/// white at its opacity); the scale is uniform. Input is switched through an `interactive` property when the item
/// has one (the kit's panels do). Offsets are the `offsetMin` and `offsetMax` points of items that declare them.
/// The text is a rich label's `markup`, or else the `text` of any label.
class QuickElement final : public QObject, public AnimatedElement {
    Q_OBJECT

public:
    static QuickElement* For(QQuickItem* item);

    QQuickItem* Item() const { return _item; }

    bool IsActive() const override;
    void SetActive(bool active) override;
    void SetInteractive(bool interactive) override;
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    Rgba Color() const override;
    void SetColor(Rgba color) override;
    Vec3 Scale() const override;
    void SetScale(Vec3 scale) override;
    Vec2 Position() const override;
    void SetPosition(Vec2 position) override;
    Vec2 Size() const override;
    void SetSize(Vec2 size) override;
    Vec2 OffsetMin() const override;
    void SetOffsetMin(Vec2 offset) override;
    Vec2 OffsetMax() const override;
    void SetOffsetMax(Vec2 offset) override;
    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    explicit QuickElement(QQuickItem* item);
    Vec2 Point(const char* name) const;
    void SetPoint(const char* name, Vec2 value);

    QPointer<QQuickItem> _item;
};

} // namespace brannoch
