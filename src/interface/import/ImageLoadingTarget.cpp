/*
 * Turns drags, wheel steps and pinches into a raw pan and zoom, and derives from them the snapped
 * values to display. Drags go through Place, which snaps each axis on its own, and zoom changes go
 * through ShowScale, which may settle on the fitting scale and recentre. Crop uses none of this
 * state: it works only from the rectangles it is given, such as one made by PictureRect.
 */
#include "interface/import/ImageLoadingTarget.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
float ClampScale(float scale)
{
    return std::clamp(scale, ImageLoadingTarget::MinScale, ImageLoadingTarget::MaxScale);
}

/// A blended channel back to 8 bits, to the nearest level.
std::uint8_t RoundChannel(float value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

/// The texel just below a sampling coordinate and the weight of the one above, both kept inside the picture.
struct Tap {
    int low = 0;
    int high = 0;
    float weight = 0;
};

Tap TapAt(float coordinate, int size)
{
    // Texel centres lie at half steps, hence the 0.5. With size 4, coordinate 0.5 gives 1.5, so
    // low is 1, high is 2 and the weight 0.5. Coordinate 0 gives -0.5, where both taps clamp to
    // texel 0 and the weight has no effect.
    const float texel = coordinate * static_cast<float>(size) - 0.5f;
    const float below = std::floor(texel);
    Tap tap;
    tap.weight = texel - below;
    const int low = static_cast<int>(below);
    tap.low = std::clamp(low, 0, size - 1);
    tap.high = std::clamp(low + 1, 0, size - 1);
    return tap;
}
} // namespace

ImageLoadingTarget::ImageLoadingTarget(float visibleWidth, float visibleHeight)
    : _visible { visibleWidth, visibleHeight }
    , _size { visibleWidth, visibleHeight }
{
    // Written as negated comparisons so that NaN is rejected too.
    if (!(visibleWidth > 0) || !(visibleHeight > 0))
        throw std::invalid_argument("The crop area needs a size");
}

void ImageLoadingTarget::SetImage(int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        throw std::invalid_argument("A picture to crop needs a size");
    // The smaller side survives each call, so pictures can be set one after another without the
    // target growing. In a 300 by 300 area, an 800 by 400 picture gives 600 by 300, and a 400 by
    // 800 one after it gives 300 by 600.
    const float side = std::min(_size.x, _size.y);
    const float aspect = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
    _size = aspect > 1 ? Vector2 { side * aspect, side } : Vector2 { side, side / aspect };
    _pan = {};
    _displayed = {};
    _displayedScale = 1;
    _scale = 1;
}

void ImageLoadingTarget::Drag(float dx, float dy)
{
    _pan.x += dx;
    _pan.y += dy;
    Place();
}

void ImageLoadingTarget::Scroll(float amount)
{
    _scale = ClampScale(_scale + ScrollStep * amount);
    ShowScale();
}

void ImageLoadingTarget::ApplyScaleDelta(float step)
{
    _scale = ClampScale(_scale + step);
    ShowScale();
}

void ImageLoadingTarget::BeginPinch(float distance)
{
    // Moves are measured from the zoom at the start of the pinch, so clamping does not accumulate.
    // From zoom 1 at distance 100, a spread to 500 is held at 4, and closing to 200 gives 2.
    _pinchDistance = distance;
    _pinchScale = _scale;
}

void ImageLoadingTarget::MovePinch(float distance)
{
    // Zero means that no pinch has begun or that both fingers started at one point; dividing by it
    // must be avoided.
    if (_pinchDistance == 0)
        return;
    _scale = ClampScale(_pinchScale * distance / _pinchDistance);
    ShowScale();
}

float ImageLoadingTarget::PlaceAxis(float pan, float visible, float size) const
{
    // The centre is tested first, so it wins where its range overlaps that of an edge.
    if (std::abs(pan) < CenterSnapThreshold)
        return 0;
    // The offset at which a picture edge meets the visible edge; the sign flips once the picture
    // is larger than the area. With 300 visible and a size of 600 at zoom 1 it is -150, so a pan
    // of -145 snaps to -150 and the right edges line up.
    const float edge = (visible - size * _scale) / 2;
    if (std::abs(pan - edge) < EdgeSnapThreshold)
        return edge;
    if (std::abs(pan + edge) < EdgeSnapThreshold)
        return -edge;
    return pan;
}

void ImageLoadingTarget::Place()
{
    _displayed = { PlaceAxis(_pan.x, _visible.x, _size.x), PlaceAxis(_pan.y, _visible.y, _size.y) };
}

void ImageLoadingTarget::ShowScale()
{
    const float fitWidth = _visible.x / _size.x;
    const float fitHeight = _visible.y / _size.y;
    // Both axes must be near their fit, so a 600 by 300 picture in a 300 by 300 area, with fits
    // 0.5 and 1, does not settle. For a square one, zoom 1.04 is shown as 1 while _scale keeps
    // 1.04, so further small steps can still add up and leave the fit.
    if (std::abs(_scale - fitWidth) <= FitTolerance && std::abs(_scale - fitHeight) <= FitTolerance) {
        _pan = {};
        Place();
        _displayedScale = std::min(fitWidth, fitHeight);
        return;
    }
    _displayedScale = _scale;
}

ImageLoadingTarget::Rect ImageLoadingTarget::PictureRect(const Rect& visible, Vector2 position, float scale) const
{
    const float centreX = (visible.left + visible.right) / 2 + position.x;
    const float centreY = (visible.top + visible.bottom) / 2 + position.y;
    const float halfWidth = _size.x * scale / 2;
    const float halfHeight = _size.y * scale / 2;
    return { centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight };
}

Picture ImageLoadingTarget::Crop(const Picture& source, const Rect& frame, const Rect& picture, int side)
{
    // One pixel a side would make the divisor below zero.
    if (side < 2)
        throw std::invalid_argument("A cropped picture needs at least two pixels a side");
    Picture result = Picture::Blank(side, side);
    const float pictureWidth = picture.right - picture.left;
    const float pictureHeight = picture.bottom - picture.top;
    if (source.Empty() || !(pictureWidth > 0) || !(pictureHeight > 0))
        return result;
    // Dividing by side - 1 puts the first and last pixels exactly on the frame's edges.
    const float last = static_cast<float>(side - 1);
    for (int row = 0; row < side; ++row) {
        const float y = frame.top + (frame.bottom - frame.top) * static_cast<float>(row) / last;
        const float v = (y - picture.top) / pictureHeight;
        if (v < 0 || v > 1)
            continue;
        const Tap ty = TapAt(v, source.height);
        for (int column = 0; column < side; ++column) {
            const float x = frame.left + (frame.right - frame.left) * static_cast<float>(column) / last;
            const float u = (x - picture.left) / pictureWidth;
            if (u < 0 || u > 1)
                continue;
            const Tap tx = TapAt(u, source.width);
            const std::uint8_t* a = source.Pixel(tx.low, ty.low);
            const std::uint8_t* b = source.Pixel(tx.high, ty.low);
            const std::uint8_t* c = source.Pixel(tx.low, ty.high);
            const std::uint8_t* d = source.Pixel(tx.high, ty.high);
            std::uint8_t* out = result.Pixel(column, row);
            for (int channel = 0; channel < 4; ++channel) {
                const auto level = [channel](const std::uint8_t* pixel) { return static_cast<float>(pixel[channel]); };
                // Blends along x in both rows, then between the rows. Levels 0 and 100 over 100
                // and 200, with weights 0.5 across and 0.25 down, give 50 and 150, then 75.
                const float top = level(a) + (level(b) - level(a)) * tx.weight;
                const float bottom = level(c) + (level(d) - level(c)) * tx.weight;
                out[channel] = RoundChannel(top + (bottom - top) * ty.weight);
            }
        }
    }
    return result;
}

} // namespace brannoch
