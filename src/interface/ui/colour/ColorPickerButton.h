#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// What a colour button knows: the colour it shows, whether its dialog offers opacity, and the colour of its icon,
/// dark on light colours so that it stays visible. A click opens the scene's colour dialog on it; every colour the
/// dialog hands back is shown and announced, also while the player is still choosing.
class ColorPickerButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ GetColor WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool allowAlpha MEMBER _allowAlpha NOTIFY allowAlphaChanged)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY iconColorChanged)

public:
    explicit ColorPickerButton(QObject* parent = nullptr);
    ~ColorPickerButton() override;

    Q_INVOKABLE QColor GetColor() const { return _color; }
    /// Shows `color` without announcing it: the colour the owner starts with.
    void setColor(const QColor& color);
    QColor iconColor() const { return _iconColor; }

    /// Shows `color` and raises `colorChangedEvent`.
    Q_INVOKABLE void UpdateColor(const QColor& color);
    /// Opens the dialog on this button's colour; false when it is busy or the scene has none.
    Q_INVOKABLE bool Click();

    /// The icon's colour over `color`.
    static QColor IconColorOver(const QColor& color);

Q_SIGNALS:
    void colorChanged();
    void allowAlphaChanged();
    void iconColorChanged();
    void colorChangedEvent(const QColor& color);

private:
    void AnimateIcon();

    QColor _color = Qt::white;
    QColor _iconColor = IconColorOver(Qt::white);
    bool _allowAlpha = true;
};

} // namespace brannoch
