/*
 * Maps the animation helper's view of an element onto the properties of a Qt Quick item. Each call
 * goes through a QPointer: once the item is gone, reads give zeros, false or an empty text and
 * writes do nothing. Optional features such as input, colour, offsets and text are reached by
 * property name, so any kind of item can be animated without knowing its type.
 */
#include "interface/ui/animation/QuickElement.h"

#include "interface/ui/ScreenColour.h"

#include <QColor>
#include <QPointF>

namespace brannoch {

QuickElement* QuickElement::For(QQuickItem* item)
{
    if (!item)
        return nullptr;
    // Only direct children are searched, as an element found deeper would belong to a nested item.
    if (auto* element = item->findChild<QuickElement*>(QString(), Qt::FindDirectChildrenOnly))
        return element;
    // The constructor passes the item as QObject parent, so the item owns the new element and the
    // caller must not delete it.
    return new QuickElement(item);
}

QuickElement::QuickElement(QQuickItem* item)
    : QObject(item)
    , _item(item)
{ }

bool QuickElement::IsActive() const
{
    // Qt reports the effective visibility: an item under a hidden parent reads as inactive even
    // after SetActive(true).
    return _item && _item->isVisible();
}

void QuickElement::SetActive(bool active)
{
    if (_item)
        _item->setVisible(active);
}

void QuickElement::SetInteractive(bool interactive)
{
    // Setting an undeclared name would add a dynamic property to the item, hence the look at the
    // meta object first.
    if (_item && _item->metaObject()->indexOfProperty("interactive") >= 0)
        _item->setProperty("interactive", interactive);
}

float QuickElement::Alpha() const
{
    return _item ? static_cast<float>(_item->opacity()) : 0.0f;
}

void QuickElement::SetAlpha(float alpha)
{
    if (_item)
        _item->setOpacity(alpha);
}

Rgba QuickElement::Color() const
{
    if (!_item)
        return {};
    const QVariant color = _item->property("color");
    if (!color.isValid())
        return { 1, 1, 1, Alpha() };
    const QColor c = color.value<QColor>();
    return FromQColor<Rgba>(c);
}

void QuickElement::SetColor(Rgba color)
{
    if (!_item)
        return;
    // An item without a colour can take only the alpha: { 1, 0, 0, 0.5 } sets its opacity to 0.5
    // and the red is dropped. This matches Color(), which reports such an item as white at its
    // opacity.
    if (!_item->property("color").isValid()) {
        SetAlpha(color.a);
        return;
    }
    _item->setProperty("color", ToQColor(color));
}

Vec3 QuickElement::Scale() const
{
    const float s = _item ? static_cast<float>(_item->scale()) : 0.0f;
    return { s, s, 1 };
}

void QuickElement::SetScale(Vec3 scale)
{
    // A Qt Quick item has a single scale factor, so y and z are ignored.
    if (_item)
        _item->setScale(scale.x);
}

Vec2 QuickElement::Position() const
{
    return _item ? Vec2 { static_cast<float>(_item->x()), static_cast<float>(_item->y()) } : Vec2 {};
}

void QuickElement::SetPosition(Vec2 position)
{
    if (_item)
        _item->setPosition({ position.x, position.y });
}

Vec2 QuickElement::Size() const
{
    return _item ? Vec2 { static_cast<float>(_item->width()), static_cast<float>(_item->height()) } : Vec2 {};
}

void QuickElement::SetSize(Vec2 size)
{
    if (_item)
        _item->setSize({ size.x, size.y });
}

Vec2 QuickElement::Point(const char* name) const
{
    if (!_item)
        return {};
    // An item that lacks the property yields an invalid variant, which converts to the point (0,
    // 0).
    const QPointF p = _item->property(name).toPointF();
    return { static_cast<float>(p.x()), static_cast<float>(p.y()) };
}

void QuickElement::SetPoint(const char* name, Vec2 value)
{
    if (_item && _item->metaObject()->indexOfProperty(name) >= 0)
        _item->setProperty(name, QPointF(value.x, value.y));
}

Vec2 QuickElement::OffsetMin() const
{
    return Point("offsetMin");
}

void QuickElement::SetOffsetMin(Vec2 offset)
{
    SetPoint("offsetMin", offset);
}

Vec2 QuickElement::OffsetMax() const
{
    return Point("offsetMax");
}

void QuickElement::SetOffsetMax(Vec2 offset)
{
    SetPoint("offsetMax", offset);
}

namespace {
/// A rich label shows its `markup`; any other label its `text`.
const char* TextProperty(const QQuickItem& item)
{
    // The markup is looked for first, so a label that declares both properties is read and written
    // through its markup.
    return item.metaObject()->indexOfProperty("markup") >= 0 ? "markup" : "text";
}
} // namespace

std::string QuickElement::Text() const
{
    return _item ? _item->property(TextProperty(*_item)).toString().toStdString() : std::string();
}

void QuickElement::SetText(const std::string& text)
{
    if (_item)
        _item->setProperty(TextProperty(*_item), QString::fromStdString(text));
}

} // namespace brannoch
