/*
 * Checks how a picture is placed, dragged and zoomed behind a square frame, and how the framed
 * part is cut out of it. SetImage starts a picture at scale 1 with no pan, so the drags and zooms
 * under test come after it. The target keeps the real pan and scale apart from the displayed ones,
 * which may snap to the centre, an edge or the fitting size. For a crop, PictureRect turns frame,
 * pan and scale into the rectangle the picture covers, and Crop samples the source through that
 * rectangle.
 */
#include "interface/import/ImageLoadingTarget.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace brannoch {

namespace {
// Measured in the same units as drags and pans. The literal sizes and edges in the tests, such as
// 1120 and 280, follow from 560 and have to change with it.
constexpr float Side = 560;
using Rect = ImageLoadingTarget::Rect;

Picture Filled(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    Picture picture = Picture::Blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = picture.Pixel(x, y);
            pixel[0] = red;
            pixel[1] = green;
            pixel[2] = blue;
            pixel[3] = 255;
        }
    return picture;
}

// Widens the channel bytes to int so that a pixel compares directly with a literal int array.
std::array<int, 4> At(const Picture& picture, int x, int y)
{
    const std::uint8_t* pixel = picture.Pixel(x, y);
    return { pixel[0], pixel[1], pixel[2], pixel[3] };
}
} // namespace

TEST(ImageLoadingTarget, APictureCoversTheSquareWithItsShorterSide)
{
    struct Case {
        int width, height;
        float targetWidth, targetHeight;
    };
    // The factor is the frame's side over the picture's shorter side: 400 x 200 is enlarged by 560
    // / 200 = 2.8 to 1120 x 560.
    for (const Case& c : { Case { 400, 200, 1120, 560 }, Case { 100, 400, 560, 2240 }, Case { 300, 300, 560, 560 } }) {
        ImageLoadingTarget target(Side, Side);
        // Moves and zooms first, so that the zero pan and the scale of 1 below can only come from
        // SetImage.
        target.Drag(100, 100);
        target.ApplyScaleDelta(1);
        target.SetImage(c.width, c.height);
        EXPECT_FLOAT_EQ(target.Width(), c.targetWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(target.Height(), c.targetHeight) << c.width << "x" << c.height;
        EXPECT_EQ(target.Scale(), 1);
        EXPECT_EQ(target.Pan(), Vector2 {});
        EXPECT_EQ(target.DisplayedScale(), 1);
    }
}

TEST(ImageLoadingTarget, DraggingSnapsToTheCentreAndToTheFramesEdgesButKeepsTheRealPan)
{
    // A portrait picture reaches 280 units above and below the frame: its edges lie at pan -280 and +280.
    struct Case {
        float dy;
        float shown;
    };
    // The values lie just on either side of each limit: 14 snaps to the centre and 16 does not;
    // -271 is 9 from the edge at -280 and snaps, while -269 is 11 away and stays.
    for (const Case& c : { Case { 14, 0 }, Case { -14, 0 }, Case { 16, 16 }, Case { -271, -280 }, Case { 289, 280 },
             Case { -269, -269 }, Case { 291, 291 } }) {
        ImageLoadingTarget target(Side, Side);
        target.SetImage(100, 200);
        target.Drag(0, c.dy);
        EXPECT_FLOAT_EQ(target.DisplayedPosition().y, c.shown) << c.dy;
        EXPECT_FLOAT_EQ(target.Pan().y, c.dy) << c.dy;
    }
    // Sideways the picture fits the frame exactly: only the centre snaps, a small step adds up.
    ImageLoadingTarget target(Side, Side);
    target.SetImage(100, 200);
    target.Drag(10, 0);
    EXPECT_EQ(target.DisplayedPosition().x, 0);
    // This step adds to the real pan of 10, not to the 0 on display. If snapping overwrote the
    // pan, small steps could never leave the centre.
    target.Drag(10, 0);
    EXPECT_FLOAT_EQ(target.DisplayedPosition().x, 20);
}

TEST(ImageLoadingTarget, TheZoomStaysWithinItsBoundsWhateverMovesIt)
{
    ImageLoadingTarget target(Side, Side);
    target.SetImage(400, 200);
    target.Scroll(200);
    EXPECT_EQ(target.Scale(), ImageLoadingTarget::MaxScale);
    target.Scroll(-3);
    EXPECT_FLOAT_EQ(target.Scale(), 3.85f);
    target.ApplyScaleDelta(-10);
    EXPECT_EQ(target.Scale(), ImageLoadingTarget::MinScale);

    target.BeginPinch(100);
    // The scale follows the ratio to the starting distance: 1.5 is 300 / 100 times a starting
    // scale of 0.5.
    target.MovePinch(300);
    EXPECT_FLOAT_EQ(target.Scale(), 1.5f);
    target.MovePinch(10000);
    EXPECT_EQ(target.Scale(), ImageLoadingTarget::MaxScale);
    target.MovePinch(1);
    EXPECT_EQ(target.Scale(), ImageLoadingTarget::MinScale);
}

TEST(ImageLoadingTarget, APinchFromFingersAtOnePointChangesNothing)
{
    ImageLoadingTarget target(Side, Side);
    target.SetImage(400, 200);
    target.ApplyScaleDelta(0.5f);
    // A starting distance of 0 gives no ratio to scale by, so the 1 + 0.5 set above has to survive
    // the move.
    target.BeginPinch(0);
    target.MovePinch(250);
    EXPECT_FLOAT_EQ(target.Scale(), 1.5f);
    EXPECT_FLOAT_EQ(target.DisplayedScale(), 1.5f);
}

TEST(ImageLoadingTarget, AZoomNearTheFittingScaleSettlesOnItAndCentresThePicture)
{
    ImageLoadingTarget target(Side, Side);
    target.SetImage(300, 300);
    target.Drag(100, -60);
    target.ApplyScaleDelta(0.5f);
    EXPECT_FLOAT_EQ(target.DisplayedScale(), 1.5f);
    EXPECT_FLOAT_EQ(target.DisplayedPosition().x, 100);

    // 1.5 - 0.46 = 1.04 is near enough to show as 1, though Scale keeps 1.04. Unlike a drag that
    // snaps, this clears the real pan too.
    target.ApplyScaleDelta(-0.46f);
    EXPECT_FLOAT_EQ(target.Scale(), 1.04f);
    EXPECT_FLOAT_EQ(target.DisplayedScale(), 1);
    EXPECT_EQ(target.Pan(), Vector2 {});
    EXPECT_EQ(target.DisplayedPosition(), Vector2 {});

    // A wide picture never fits both ways, so its zoom shows as it is.
    ImageLoadingTarget wide(Side, Side);
    wide.SetImage(400, 200);
    wide.ApplyScaleDelta(0.02f);
    EXPECT_FLOAT_EQ(wide.DisplayedScale(), 1.02f);
}

TEST(ImageLoadingTarget, TheCropIsTheFramedSquareTheRightWayUp)
{
    // Red over blue, each half of a 4 x 8 portrait picture that exactly covers the frame's width.
    Picture source = Filled(4, 8, 255, 0, 0);
    for (int y = 4; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            source.Pixel(x, y)[0] = 0, source.Pixel(x, y)[2] = 255;
    ImageLoadingTarget target(Side, Side);
    target.SetImage(4, 8);
    const Rect frame { 0, 0, Side, Side };

    // Four pixels of width fill 560 units, so the eight rows are 1120 high and the frame shows the
    // middle four, two of each colour.
    const Picture centred = ImageLoadingTarget::Crop(source, frame, target.PictureRect(frame, {}, 1));
    EXPECT_EQ(centred.width, 512);
    EXPECT_EQ(centred.height, 512);
    EXPECT_EQ(At(centred, 0, 0), (std::array<int, 4> { 255, 0, 0, 255 }));
    EXPECT_EQ(At(centred, 511, 511), (std::array<int, 4> { 0, 0, 255, 255 }));

    // Moved down by its edge, only the red half shows.
    const Picture moved = ImageLoadingTarget::Crop(source, frame, target.PictureRect(frame, { 0, 280 }, 1));
    EXPECT_EQ(At(moved, 0, 0), (std::array<int, 4> { 255, 0, 0, 255 }));
    // Row 400 samples the source at 400.5 / 512 * 4 - 0.5 = 2.63, between two red rows. The last
    // row would lie at the seam and mix in blue.
    EXPECT_EQ(At(moved, 511, 400), (std::array<int, 4> { 255, 0, 0, 255 }));
}

TEST(ImageLoadingTarget, WhereThePictureDoesNotReachTheCropIsTransparent)
{
    const Picture source = Filled(10, 10, 0, 255, 0);
    ImageLoadingTarget target(Side, Side);
    target.SetImage(10, 10);
    // At half scale the picture spans 140 to 420 of the frame's 560 units, which is pixels 128 to
    // 383 of the 512 in the crop.
    target.ApplyScaleDelta(-0.5f);
    const Rect frame { 0, 0, Side, Side };
    const Picture cropped
        = ImageLoadingTarget::Crop(source, frame, target.PictureRect(frame, {}, target.DisplayedScale()));
    EXPECT_EQ(At(cropped, 0, 0), (std::array<int, 4> { 0, 0, 0, 0 }));
    EXPECT_EQ(At(cropped, 511, 255), (std::array<int, 4> { 0, 0, 0, 0 }));
    EXPECT_EQ(At(cropped, 255, 255), (std::array<int, 4> { 0, 255, 0, 255 }));
    // The first pixel inside the picture has its full colour and alpha: the edge is not blended
    // with the transparent surroundings.
    EXPECT_EQ(At(cropped, 128, 128), (std::array<int, 4> { 0, 255, 0, 255 }));
}

TEST(ImageLoadingTarget, TheCropBlendsNeighbouringPixels)
{
    // Black beside white: the frame's middle column falls between them.
    Picture source = Filled(2, 1, 0, 0, 0);
    // Three bytes only: the alpha is already 255.
    std::fill_n(source.Pixel(1, 0), 3, std::uint8_t { 255 });
    const Rect frame { 0, 0, Side, Side };
    // The middle column samples at 1.5 / 3 * 2 - 0.5 = 0.5, halfway between 0 and 255, and 127.5
    // rounds to 128. The outer columns fall beyond the pixel centres and take the end pixels
    // unchanged.
    const Picture cropped = ImageLoadingTarget::Crop(source, frame, frame, 3);
    EXPECT_EQ(At(cropped, 0, 1), (std::array<int, 4> { 0, 0, 0, 255 }));
    EXPECT_EQ(At(cropped, 1, 1), (std::array<int, 4> { 128, 128, 128, 255 }));
    EXPECT_EQ(At(cropped, 2, 1), (std::array<int, 4> { 255, 255, 255, 255 }));
}

} // namespace brannoch
