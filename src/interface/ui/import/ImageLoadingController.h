#pragma once

#include "core/sprites/Sprite.h"
#include "interface/import/ImageLoadingTarget.h"
#include "platform/images/Picture.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace brannoch {

/// The crop dialog for a picture of the player's own: it opens the gallery, shows the chosen picture in a square
/// frame to move and zoom, and hands the framed square to whoever opened it. One lives in each scene that can
/// import a picture; `Instance` finds it.
class ImageLoadingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ open NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY stateChanged)
    Q_PROPERTY(qreal fade READ fade NOTIFY fadeChanged)
    Q_PROPERTY(qreal spinnerAngle READ spinnerAngle NOTIFY spinnerChanged)
    Q_PROPERTY(bool spinnerShown READ spinnerShown NOTIFY stateChanged)
    Q_PROPERTY(qreal imageOpacity READ imageOpacity NOTIFY imageChanged)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY stateChanged)
    Q_PROPERTY(qreal frameSide READ frameSide CONSTANT)
    Q_PROPERTY(qreal imageWidth READ imageWidth NOTIFY stateChanged)
    Q_PROPERTY(qreal imageHeight READ imageHeight NOTIFY stateChanged)
    Q_PROPERTY(qreal imageX READ imageX NOTIFY imageChanged)
    Q_PROPERTY(qreal imageY READ imageY NOTIFY imageChanged)
    Q_PROPERTY(qreal imageScale READ imageScale NOTIFY imageChanged)
    Q_PROPERTY(qreal zoom READ zoom NOTIFY imageChanged)
    Q_PROPERTY(QString zoomText READ zoomText NOTIFY imageChanged)
    Q_PROPERTY(qreal minZoom READ minZoom CONSTANT)
    Q_PROPERTY(qreal maxZoom READ maxZoom CONSTANT)

public:
    using Confirmed = std::function<void(Picture)>;

    /// The side of the square crop frame, in interface units.
    static constexpr float FrameSide = 560;
    /// The zoom step of the zoom buttons.
    static constexpr float ZoomButtonStep = 0.25f;
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float SpinnerTurnSeconds = 0.5f;
    static constexpr float MoveSeconds = 0.05f;

    explicit ImageLoadingController(QObject* parent = nullptr);
    ~ImageLoadingController() override;

    /// The scene's dialog, or nullptr when the scene has none.
    static ImageLoadingController* Instance();

    /// Opens the dialog and the gallery; `confirmed` receives the 512 x 512 picture when the player confirms.
    void OpenImageSelection(Confirmed confirmed);

    bool open() const { return _open; }
    bool loading() const { return _loading; }
    bool hasImage() const { return _source.has_value(); }
    qreal fade() const { return _fade; }
    qreal spinnerAngle() const { return _spinnerAngle; }
    bool spinnerShown() const { return _spinnerShown; }
    qreal imageOpacity() const { return _imageOpacity; }
    QString imageSource() const { return _imageSource; }
    qreal frameSide() const { return FrameSide; }
    qreal imageWidth() const { return _target.Width(); }
    qreal imageHeight() const { return _target.Height(); }
    qreal imageX() const { return _shown.x; }
    qreal imageY() const { return _shown.y; }
    qreal imageScale() const { return _shownScale; }
    qreal zoom() const { return _target.Scale(); }
    QString zoomText() const;
    qreal minZoom() const { return ImageLoadingTarget::MinScale; }
    qreal maxZoom() const { return ImageLoadingTarget::MaxScale; }

    Q_INVOKABLE void drag(qreal dx, qreal dy);
    Q_INVOKABLE void scroll(qreal notches);
    Q_INVOKABLE void applyScaleDelta(qreal step);
    Q_INVOKABLE void zoomIn() { applyScaleDelta(ZoomButtonStep); }
    Q_INVOKABLE void zoomOut() { applyScaleDelta(-ZoomButtonStep); }
    Q_INVOKABLE void beginPinch(qreal distance);
    Q_INVOKABLE void movePinch(qreal distance);
    /// The confirm button: the framed square goes to the caller and the dialog closes.
    Q_INVOKABLE void confirmCrop();
    /// The cancel button.
    Q_INVOKABLE void hide();

    /// The framed square as the dialog shows it now.
    std::optional<Picture> CroppedPicture() const;

Q_SIGNALS:
    void stateChanged();
    void fadeChanged();
    void spinnerChanged();
    void imageChanged();

private:
    void Picked(Picture picture);
    void Show(Picture picture, SpritePtr sprite, int opening);
    void ShowTarget();
    void StopLoading();

    ImageLoadingTarget _target { FrameSide, FrameSide };
    Confirmed _confirmed;
    std::optional<Picture> _source;
    QString _imageSource;
    bool _open = false;
    bool _loading = false;
    bool _spinnerShown = false;
    float _fade = 0;
    float _spinnerAngle = 0;
    float _imageOpacity = 0;
    Vector2 _shown;
    float _shownScale = 1;
    /// Each opening and closing starts a new session; a picture prepared for an earlier one is dropped.
    int _session = 0;
};

} // namespace brannoch
