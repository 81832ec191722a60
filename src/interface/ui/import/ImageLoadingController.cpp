/*
 * Runs the crop dialog from opening to answer. OpenImageSelection starts the fade, the spinner and
 * the gallery; Picked then has the picture encoded on a background task, and Show, back on the
 * main thread, puts it in the frame. Gestures change `_target` at once, while `_shown` and
 * `_shownScale` follow it through short tweens and are what the crop reads. `_session` ties
 * background work to the opening it was started for, and the address of a member serves as the key
 * of its tween.
 */
#include "ImageLoadingController.h"

#include "core/sprites/ImageLoadingUtility.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "core/utility/BackgroundTasks.h"
#include "core/utility/MainThreadDispatcher.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/images/ImageCodec.h"
#include "platform/log/Log.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

namespace {
// The dialog created last, which Instance returns.
ImageLoadingController* current = nullptr;

/// The picture as a sprite the interface can show; safe on any thread.
SpritePtr AsSprite(const Picture& picture)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->format = Sprite::Format::Png;
    sprite->bytes = ImageCodec::Current().EncodePng(picture);
    return sprite;
}
} // namespace

ImageLoadingController::ImageLoadingController(QObject* parent)
    : QObject(parent)
{
    current = this;
}

ImageLoadingController::~ImageLoadingController()
{
    Tweener& tweens = Tweener::Instance();
    // The tween callbacks hold a bare `this`, so every key used in this class is stopped before
    // the object goes.
    tweens.Kill(this);
    tweens.Kill(&_spinnerAngle);
    tweens.Kill(&_imageOpacity);
    tweens.Kill(&_shown);
    tweens.Kill(&_shownScale);
    // A newer dialog may already have taken the place; then it stays.
    if (current == this)
        current = nullptr;
}

ImageLoadingController* ImageLoadingController::Instance()
{
    return current;
}

void ImageLoadingController::OpenImageSelection(Confirmed confirmed)
{
    Tweener& tweens = Tweener::Instance();
    // Also drops the StopLoading that an earlier hide scheduled under this key, which would end
    // the new spinner.
    tweens.Kill(this);
    _confirmed = std::move(confirmed);
    ++_session;
    _open = true;
    _loading = true;
    _spinnerShown = true;
    _source.reset();
    _imageSource.clear();
    Q_EMIT stateChanged();

    const float from = _fade;
    // Fades in from where a running fade-out stood and takes only the share of time left: from 0.6
    // it needs 0.25 * 0.4 = 0.1 s.
    tweens.Run(this, FadeSeconds * (1 - from), [this, from](float t) {
        _fade = from + (1 - from) * t;
        Q_EMIT fadeChanged();
    });
    tweens.Kill(&_spinnerAngle);
    Tweener::Options turning;
    turning.ease = Ease::Linear;
    turning.loops = -1;
    tweens.Run(
        &_spinnerAngle, SpinnerTurnSeconds,
        [this](float t) {
            // A full turn ends where it began, so the endless loop shows no jump; a quarter of the
            // way the angle is -90.
            _spinnerAngle = -360 * t;
            Q_EMIT spinnerChanged();
        },
        turning);

    tweens.Kill(&_imageOpacity);
    _imageOpacity = 0;
    Q_EMIT imageChanged();
    ImageLoadingUtility::PickImage([this](Picture picture) { Picked(std::move(picture)); }, [this] { hide(); });
}

void ImageLoadingController::Picked(Picture picture)
{
    if (!_open)
        return;
    _target.SetImage(picture.width, picture.height);
    const int opening = _session;
    // A large photo takes a while to prepare for the screen: that happens beside the game while the spinner turns.
    BackgroundTasks::Run([self = QPointer<ImageLoadingController>(this), picture = std::move(picture), opening] {
        SpritePtr sprite;
        try {
            sprite = AsSprite(picture);
        } catch (const std::exception& error) {
            Log::Error(std::string("The chosen picture cannot be shown: ") + error.what());
        }
        // `self` is null if the dialog was destroyed meanwhile. A failed encoding still arrives,
        // with an empty sprite, so that Show can close the dialog.
        MainThreadDispatcher::Enqueue([self, picture = std::move(picture), sprite, opening]() mutable {
            if (self)
                self->Show(std::move(picture), sprite, opening);
        });
    });
}

void ImageLoadingController::Show(Picture picture, SpritePtr sprite, int opening)
{
    // Opening, closing and opening again moves the session from 1 to 3, so a picture prepared for
    // 1 is dropped here.
    if (!_open || opening != _session)
        return;
    if (!sprite) {
        hide();
        return;
    }
    const std::string key = "import.picked." + std::to_string(opening);
    RuntimeSpritesController::AddSprite(key, std::move(sprite));
    _source = std::move(picture);
    _imageSource = QStringLiteral("image://sprite/") + QString::fromStdString(key);
    Tweener& tweens = Tweener::Instance();
    // A new picture starts at its place without a glide; a leftover tween would pull it towards
    // the old target.
    tweens.Kill(&_shown);
    tweens.Kill(&_shownScale);
    _shown = _target.DisplayedPosition();
    _shownScale = _target.DisplayedScale();
    Q_EMIT stateChanged();
    Q_EMIT imageChanged();
    Tweener::Options fading;
    // Loading ends only once the picture has faded in; until then confirmCrop does nothing.
    fading.onComplete = [this] { StopLoading(); };
    tweens.Run(
        &_imageOpacity, FadeSeconds,
        [this](float t) {
            _imageOpacity = t;
            Q_EMIT imageChanged();
        },
        fading);
}

void ImageLoadingController::StopLoading()
{
    Tweener::Instance().Kill(&_spinnerAngle);
    _spinnerShown = false;
    _loading = false;
    Q_EMIT stateChanged();
}

void ImageLoadingController::ShowTarget()
{
    Tweener& tweens = Tweener::Instance();
    Tweener::Options easing;
    easing.ease = Ease::OutQuad;
    const Vector2 toPosition = _target.DisplayedPosition();
    if (toPosition != _shown) {
        tweens.Kill(&_shown);
        // Starts from the place now on screen, so a drag during a tween redirects the movement
        // without a jump.
        const Vector2 from = _shown;
        tweens.Run(
            &_shown, MoveSeconds,
            [this, from, toPosition](float t) {
                _shown = { from.x + (toPosition.x - from.x) * t, from.y + (toPosition.y - from.y) * t };
                Q_EMIT imageChanged();
            },
            easing);
    }
    const float toScale = _target.DisplayedScale();
    if (toScale != _shownScale) {
        tweens.Kill(&_shownScale);
        const float from = _shownScale;
        tweens.Run(
            &_shownScale, MoveSeconds,
            [this, from, toScale](float t) {
                _shownScale = from + (toScale - from) * t;
                Q_EMIT imageChanged();
            },
            easing);
    }
    // The zoom figure follows at once.
    Q_EMIT imageChanged();
}

QString ImageLoadingController::zoomText() const
{
    // Rounded to a whole per cent: a scale of 1.254 shows as "125 %".
    return QString::number(std::lround(_target.Scale() * 100)) + QStringLiteral(" %");
}

void ImageLoadingController::drag(qreal dx, qreal dy)
{
    if (!_source)
        return;
    _target.Drag(static_cast<float>(dx), static_cast<float>(dy));
    ShowTarget();
}

void ImageLoadingController::scroll(qreal notches)
{
    if (!_source)
        return;
    _target.Scroll(static_cast<float>(notches));
    ShowTarget();
}

void ImageLoadingController::applyScaleDelta(qreal step)
{
    if (!_source)
        return;
    _target.ApplyScaleDelta(static_cast<float>(step));
    ShowTarget();
}

void ImageLoadingController::beginPinch(qreal distance)
{
    _target.BeginPinch(static_cast<float>(distance));
}

void ImageLoadingController::movePinch(qreal distance)
{
    if (!_source)
        return;
    _target.MovePinch(static_cast<float>(distance));
    ShowTarget();
}

std::optional<Picture> ImageLoadingController::CroppedPicture() const
{
    if (!_source)
        return std::nullopt;
    const ImageLoadingTarget::Rect frame { 0, 0, FrameSide, FrameSide };
    // Uses the shown place and scale, not the target's, so a crop taken in mid-glide matches the
    // screen.
    return ImageLoadingTarget::Crop(*_source, frame, _target.PictureRect(frame, _shown, _shownScale));
}

void ImageLoadingController::confirmCrop()
{
    if (!_open || _loading || !_source)
        return;
    Guarded("Cropping the chosen picture", [&] {
        std::optional<Picture> cropped = CroppedPicture();
        // Emptied before the call, so one opening answers at most once.
        Confirmed confirmed = std::move(_confirmed);
        _confirmed = {};
        if (cropped && confirmed)
            confirmed(std::move(*cropped));
    });
    hide();
}

void ImageLoadingController::hide()
{
    if (!_open)
        return;
    _open = false;
    // Makes a picture still in preparation stale, as its opening's number no longer matches.
    ++_session;
    _confirmed = {};
    Q_EMIT stateChanged();
    Tweener& tweens = Tweener::Instance();
    tweens.Kill(this);
    const float from = _fade;
    tweens.Run(this, FadeSeconds, [this, from](float t) {
        _fade = from * (1 - t);
        Q_EMIT fadeChanged();
    });
    // A spinner still showing keeps turning until the fade-out has ended.
    tweens.Delay(this, FadeSeconds, [this] { StopLoading(); });
}

} // namespace brannoch
