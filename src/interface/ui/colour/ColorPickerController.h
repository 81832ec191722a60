#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace brannoch {

/// The one colour dialog of a scene: a hue wheel, a preview, an optional opacity slider, and confirm and revert.
/// The colour reaches its requester while the player is still choosing; revert hands back the colour the dialog
/// opened with. While it is open a second request is refused with a shake, and the first requester keeps it.
class ColorPickerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    Q_PROPERTY(bool allowAlpha READ allowAlpha NOTIFY openedChanged)
    Q_PROPERTY(int dialogWidth READ dialogWidth NOTIFY openedChanged)
    Q_PROPERTY(QColor preview READ preview NOTIFY previewChanged)
    Q_PROPERTY(QColor wheelColor READ wheelColor NOTIFY wheelColorChanged)
    Q_PROPERTY(qreal alphaValue READ alphaValue NOTIFY alphaChanged)
    Q_PROPERTY(QString alphaText READ alphaText NOTIFY alphaChanged)
    Q_PROPERTY(qreal shakeOffset READ shakeOffset NOTIFY shakeOffsetChanged)

public:
    using ColorAction = std::function<void(const QColor&)>;

    static constexpr int WidthWithAlpha = 760;
    static constexpr int WidthWithoutAlpha = 650;

    explicit ColorPickerController(QObject* parent = nullptr);
    ~ColorPickerController() override;

    /// The dialog of the current scene, or none.
    static ColorPickerController* Instance();

    bool opened() const { return _enabled; }
    bool allowAlpha() const { return _allowAlpha; }
    int dialogWidth() const { return _allowAlpha ? WidthWithAlpha : WidthWithoutAlpha; }
    QColor preview() const { return _preview; }
    QColor wheelColor() const { return _wheelColor; }
    qreal alphaValue() const { return _alphaValue; }
    QString alphaText() const;
    qreal shakeOffset() const { return _shakeOffset; }

    /// Opens the dialog on `defaultColor`; false, with a shake, while it is already open.
    bool ShowColorPicker(
        ColorAction colorChangedAction, ColorAction colorSelectedAction, const QColor& defaultColor, bool allowAlpha);
    /// The same for QML: the actions are functions taking a colour (or undefined).
    Q_INVOKABLE bool ShowColorPicker(const QJSValue& colorChangedAction, const QJSValue& colorSelectedAction,
        const QColor& defaultColor, bool allowAlpha);

    /// The player moved the wheel's selection.
    Q_INVOKABLE void OnWheelChanged(const QColor& color);
    /// The player moved the opacity slider to `value` (0 to 100).
    Q_INVOKABLE void OnAlphaChanged(qreal value);
    Q_INVOKABLE void ConfirmColor();
    Q_INVOKABLE void RevertColor();

Q_SIGNALS:
    void openedChanged();
    void previewChanged();
    void wheelColorChanged();
    void alphaChanged();
    void shakeOffsetChanged();
    /// The dialog's open and close animations and the refusal's sound are the view's.
    void showRequested();
    void hideRequested();
    void refused();

private:
    void Select(const QColor& color);
    void SetPreview(const QColor& color);
    void ShakeAnimation();
    void SetShakeOffset(qreal offset);

    ColorAction _colorChangedAction;
    ColorAction _colorSelectedAction;
    QColor _defaultColor;
    QColor _preview;
    QColor _wheelColor;
    bool _allowAlpha = true;
    qreal _alpha = 1;
    qreal _alphaValue = 100;
    bool _enabled = false;
    qreal _shakeOffset = 0;
};

} // namespace brannoch
