/*
 * Runs the logo editor without a screen: logos are built as JSON text, opened, changed through the
 * calls the controls make, and read back. Opened supplies the callback that collects what
 * ConfirmClick hands out, while CurrentLogo gives the state without confirming. Layer edits act on
 * the selected layer, so most tests select first. The drag tests work on a single
 * CustomImageObjectEditor and need BeginDrag before a movement.
 */
#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageEditor.h"
#include "interface/logo/CustomImageObjectEditor.h"
#include "interface/logo/LogoAngles.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

namespace {
using Logo = CustomImageController;
using Editor = CustomImageEditor;
using Colouring = CustomImageEditor::Colouring;

const Color Red { 1, 0, 0, 1 };
const Color Blue { 0, 0, 1, 1 };

// Position and size are fixed here, and later tests count on them: after editing x alone, y must
// still be 45, and after editing the height, the width must still be 320.
std::string ImageLayer(int rotation, std::vector<Color> colors, int gradientAngle)
{
    CustomImageSprite layer;
    layer.data.position = { -120, 45 };
    layer.data.scale = { 320, 180 };
    layer.data.rotation = rotation;
    layer.data.spriteKey = "logo.korveld";
    layer.data.colors = std::move(colors);
    layer.data.gradientAngle = gradientAngle;
    return layer.Get();
}

std::string TextLayer(const std::string& text, int alignment = 0)
{
    CustomImageText layer;
    layer.data.text = text;
    layer.data.alignment = alignment;
    return layer.Get();
}

// The layers are listed from back to front. The default background is one fully transparent white.
std::string LogoOf(std::vector<KeyValuePairStringString> layers, std::vector<Color> background = { { 1, 1, 1, 0 } },
    int backgroundAngle = 0)
{
    Logo::SaveData logo;
    logo.backgroundColors = std::move(background);
    logo.backgroundGradientAngle = backgroundAngle;
    logo.imageObjects = std::move(layers);
    return Logo::Write(logo);
}

/// An editor opened on `logo` whose confirmed logos are collected.
struct Opened {
    // The callback captures this, so an Opened must stay where it was built; a copy would still
    // report to the first object's list.
    explicit Opened(const std::string& logo)
    {
        editor.EditLogo(
            logo, [this](const std::string& s) { confirmed.push_back(s); }, "space", "Star Drift");
    }
    Editor editor;
    std::vector<std::string> confirmed;
};
} // namespace

TEST(LogoEditorTest, SlidersStandForWholeDegreesAndTheRotationSliderShowsTheTurnClockwise)
{
    EXPECT_EQ(LogoAngles::SliderAngle(0.0f), -180);
    EXPECT_EQ(LogoAngles::SliderAngle(0.5f), 0);
    EXPECT_EQ(LogoAngles::SliderAngle(1.0f), 180);
    struct Case {
        int rotation;
        int shown;
    };
    // The shown angle is the stored one negated and wrapped into -180 up to, but not including,
    // 180. A stored 358 gives -358 + 360 = 2, and 725 gives -725 + 720 = -5. Both 180 and -180
    // therefore show as -180.
    for (const Case c :
        { Case { 0, 0 }, { 10, -10 }, { -9, 9 }, { 358, 2 }, { 180, -180 }, { -180, -180 }, { 725, -5 }, { -725, 5 } })
        EXPECT_EQ(LogoAngles::RotationSliderAngle(c.rotation), c.shown) << c.rotation;
    // Negating twice returns the stored angle for values within the slider's range; a stored 358
    // would come back as -2.
    EXPECT_EQ(LogoAngles::RotationOf(LogoAngles::RotationSliderAngle(-9)), -9);
    // The value does not fit an int, so it must be refused before the conversion, which C++ leaves
    // undefined for such values.
    EXPECT_THROW(LogoAngles::Trunc(1e12), std::out_of_range);
}

// Selecting a layer or opening the background only shows them: no angle passes through a slider and back.
TEST(LogoEditorTest, FillingTheControlsWritesNothingToTheLogo)
{
    std::vector<KeyValuePairStringString> layers;
    // One layer for every whole gradient angle, because a trip through a float slider value can
    // lose a degree at some angles and not at others. Rotations of -1 and -9 do the same for the
    // rotation slider.
    for (int angle = -180; angle <= 180; ++angle)
        layers.push_back({ Logo::ImageLayer, ImageLayer(angle == 0 ? -9 : -1, { Red, Blue }, angle) });
    layers.push_back({ Logo::TextLayer, TextLayer("Star Drift", 2) });
    for (const int backgroundAngle : { -179, -9, -1, 37, 180 }) {
        const std::string logo = LogoOf(layers, { Red, Blue }, backgroundAngle);
        Opened opened(logo);
        for (std::size_t i = 0; i < opened.editor.Count(); ++i)
            opened.editor.SelectObject(i);
        opened.editor.EditBackgroundClick();
        opened.editor.ConfirmClick();
        ASSERT_EQ(opened.confirmed.size(), 1u);
        // Comparing the whole text also catches a changed field that has no check of its own, and
        // a changed layer order.
        EXPECT_EQ(opened.confirmed[0], logo) << backgroundAngle;
    }
}

TEST(LogoEditorTest, ConfirmingAnUnchangedDefaultLogoGivesItBackAndAReopeningKeepsTheCaller)
{
    const std::string logo = Logo::GetDefaultGameLogo("space");
    Opened opened(logo);
    opened.editor.ConfirmClick();
    EXPECT_FALSE(opened.editor.IsOpen());
    // Opened with the logo alone, so the callback given in the constructor has to remain in force
    // for the second confirmation to arrive.
    opened.editor.EditLogo(LogoOf({ { Logo::TextLayer, TextLayer("Loaded") } }));
    opened.editor.ConfirmClick();
    ASSERT_EQ(opened.confirmed.size(), 2u);
    EXPECT_EQ(opened.confirmed[0], logo);
    EXPECT_EQ(Logo::Read(opened.confirmed[1])->imageObjects.size(), 1u);
    EXPECT_EQ(Editor::Instance(), &opened.editor);
}

TEST(LogoEditorTest, ABrokenLogoLeavesTheEditorAsItWasAndAnUnknownKindOpensAsWords)
{
    Opened opened(LogoOf({ { Logo::ImageLayer, ImageLayer(0, { Red }, 0) }, { "shape", TextLayer("Odd") } }));
    ASSERT_EQ(opened.editor.Count(), 2u);
    EXPECT_FALSE(opened.editor.Object(1).isSprite);
    EXPECT_EQ(opened.editor.Object(1).imageText.data.text, "Odd");
    EXPECT_ANY_THROW(opened.editor.EditLogo("{not a logo"));
    // Here the logo itself can be read and the failure comes from inside a layer. The old layers
    // may be replaced only after the new ones have been read, or Count would no longer be 2.
    EXPECT_ANY_THROW(opened.editor.EditLogo(LogoOf({ { Logo::ImageLayer, "{\"scale\":\"big\"}" } })));
    EXPECT_EQ(opened.editor.Count(), 2u);
    EXPECT_EQ(opened.editor.CurrentTheme(), "space");
}

TEST(LogoEditorTest, TheInspectorWritesOnlyWholeNumbersAndOnlyToTheSelectedLayer)
{
    Opened opened(LogoOf({ { Logo::ImageLayer, ImageLayer(0, { Red }, 0) }, { Logo::TextLayer, TextLayer("A", 2) } }));
    Editor& editor = opened.editor;
    // With no layer selected, even a valid number is refused.
    EXPECT_FALSE(editor.SetPositionField(false, "12"));
    editor.SelectObject(0);
    // Refused are empty and blank text, trailing letters, a fraction, a gap after the sign, and a
    // number too large for an int. Outer spaces and a leading plus are accepted below.
    for (const char* text : { "", "  ", "12a", "1.5", "- 3", "99999999999" })
        EXPECT_FALSE(editor.SetPositionField(false, text)) << text;
    // The flag picks the axis: false writes x and true writes y.
    EXPECT_TRUE(editor.SetPositionField(false, " -40 "));
    EXPECT_TRUE(editor.SetSizeField(true, "+90"));
    editor.SetRotationSlider(LogoAngles::SliderValue(30));
    editor.SetText("ignored for a picture");
    EXPECT_EQ(editor.Object(0).Position(), (Vector2Int { -40, 45 }));
    EXPECT_EQ(editor.Object(0).Scale(), (Vector2Int { 320, 90 }));
    // The slider counts clockwise and the layer the other way, so 30 on the slider is stored as
    // -30.
    EXPECT_EQ(editor.Object(0).Rotation(), -30);
    EXPECT_EQ(editor.RotationSliderAngle(), 30);

    editor.SelectObject(1);
    EXPECT_FALSE(editor.Object(0).selected);
    // Alignment steps through three values and wraps: from 2 to 0, then 1, then 2 again.
    editor.StepAlignment();
    EXPECT_EQ(editor.Object(1).imageText.data.alignment, 0);
    editor.StepAlignment();
    editor.StepAlignment();
    EXPECT_EQ(editor.Object(1).imageText.data.alignment, 2);
    editor.SetStyle(1, true);
    editor.SetText("Star Drift");
    // Styles are kept by position, so switching on number 1 leaves number 0 present and off.
    EXPECT_EQ(editor.Object(1).imageText.data.style, (std::vector<bool> { false, true }));
    EXPECT_EQ(editor.Object(1).imageText.data.text, "Star Drift");
    EXPECT_THROW(editor.SetFont(-1), std::out_of_range);
}

TEST(LogoEditorTest, TheColouringChoiceRebuildsTheColoursAndEachPickerActsOnlyUnderItsChoice)
{
    Opened opened(LogoOf({ { Logo::ImageLayer, ImageLayer(0, { Red }, 0) } }));
    Editor& editor = opened.editor;
    editor.SelectObject(0);
    EXPECT_EQ(editor.LayerColours().choice, Colouring::Single);
    // Under the single choice this picker leaves the layer's colours alone, but its value is
    // remembered: it becomes the first gradient colour once the choice changes.
    editor.SetGradientColor(0, Blue);
    EXPECT_EQ(editor.Object(0).Colors(), (std::vector<Color> { Red }));
    // The angle stored is the one the slider shows, also for negative angles.
    editor.SetGradientAngleSlider(0.4013f);
    editor.ChangeColoringType(Colouring::Gradient);
    EXPECT_EQ(editor.Object(0).Colors().size(), 2u);
    EXPECT_EQ(editor.Object(0).Colors()[0], Blue);
    EXPECT_EQ(editor.Object(0).GradientAngle(), LogoAngles::SliderAngle(0.4013f));
    editor.ChangeColoringType(Colouring::Corners);
    editor.SetCornerColor(3, Red);
    // The number of colours follows the choice: one for single, two for a gradient, four for
    // corners.
    EXPECT_EQ(editor.Object(0).Colors().size(), 4u);
    EXPECT_EQ(editor.Object(0).Colors()[3], Red);
    editor.SetSingleColor(Blue);
    EXPECT_EQ(editor.Object(0).Colors().size(), 4u);
}

TEST(LogoEditorTest, TheBackgroundKeepsItsPictureAndTakesTheChosenColouring)
{
    Opened opened(LogoOf({}, { Red }, 25));
    Editor& editor = opened.editor;
    editor.EditBackgroundClick();
    EXPECT_TRUE(editor.BackgroundShown());
    editor.ChangeBackgroundSprite("logo_background.rays");
    editor.ChangeBackgroundColoringType(Colouring::Gradient);
    editor.SetBackgroundGradientColor(1, Blue);
    editor.SetBackgroundGradientAngleSlider(LogoAngles::SliderValue(90));
    auto logo = Logo::Read(editor.CurrentLogo());
    EXPECT_EQ(logo->backgroundSpriteKey, "logo_background.rays");
    ASSERT_EQ(logo->backgroundColors.size(), 2u);
    EXPECT_EQ(logo->backgroundColors[1], Blue);
    EXPECT_EQ(logo->backgroundGradientAngle, 90);
    editor.ChangeBackgroundColoringType(Colouring::Single);
    logo = Logo::Read(editor.CurrentLogo());
    // Going back to a single colour brings back the first red, untouched by the gradient's blue,
    // and the angle of 90 outlives the choice that used it.
    EXPECT_EQ(logo->backgroundColors, (std::vector<Color> { Red }));
    EXPECT_EQ(logo->backgroundGradientAngle, 90);
    // Adding a layer also leaves the background controls.
    editor.AddImage("logo.korveld");
    EXPECT_FALSE(editor.BackgroundShown());
}

TEST(LogoEditorTest, LayersRestackWithinTheEndsAndAreAddedOnTopAndRemoved)
{
    Opened opened(LogoOf({ { Logo::TextLayer, TextLayer("back") }, { Logo::TextLayer, TextLayer("front") } }));
    Editor& editor = opened.editor;
    editor.SelectObject(0);
    EXPECT_FALSE(editor.CanMoveDown());
    // Already at the back, so the step is ignored. The same holds for a step up from the front
    // further down.
    editor.ChangeLayer(-1);
    EXPECT_EQ(editor.Object(0).imageText.data.text, "back");
    editor.ChangeLayer(1);
    // The selection follows the layer to its new place, so a second step would move the same
    // layer.
    EXPECT_EQ(editor.Selected(), 1u);
    EXPECT_EQ(editor.Object(1).imageText.data.text, "back");
    EXPECT_FALSE(editor.CanMoveUp());
    editor.ChangeLayer(1);
    EXPECT_EQ(editor.Object(1).imageText.data.text, "back");

    EXPECT_FALSE(editor.ConfirmNewText(" \t "));
    EXPECT_EQ(editor.Count(), 2u);
    EXPECT_TRUE(editor.ConfirmNewText("Star Drift"));
    editor.AddImage("theme.space");
    EXPECT_EQ(editor.Count(), 4u);
    EXPECT_EQ(editor.Selected(), 3u);
    EXPECT_EQ(editor.Object(3).imageSprite.data.spriteKey, "theme.space");
    editor.ChangeSprite("logo.korveld");
    editor.RemoveObject();
    // Removing a layer selects no neighbour in its place.
    EXPECT_FALSE(editor.Selected());
    const auto logo = Logo::Read(editor.CurrentLogo());
    ASSERT_EQ(logo->imageObjects.size(), 3u);
    // The whole layer text is compared, so words added in the editor must carry the same default
    // fields as a newly built text layer.
    EXPECT_EQ(logo->imageObjects[2].value, TextLayer("Star Drift"));
}

TEST(LogoEditorTest, MovingSnapsNearTheCentreLinesAndASlowDragMovesAsFarAsAFastOne)
{
    struct Case {
        float x;
        bool alignX;
        int expected;
        bool flash;
    };
    // Within 3 units of the centre line x is pulled to 0 and the line flashes; 4 is already free,
    // and without alignment 2 stays 2. The y of 50 is too far away to snap, although its alignment
    // is on.
    for (const Case c :
        { Case { 2, true, 0, true }, { -3, true, 0, true }, { 4, true, 4, false }, { 2, false, 2, false } }) {
        CustomImageObjectEditor layer(true);
        layer.Select();
        layer.BeginDrag();
        const auto snap = layer.Move(c.x, 50, c.alignX, true);
        EXPECT_EQ(layer.Position(), (Vector2Int { c.expected, 50 })) << c.x;
        EXPECT_EQ(snap.vertical, c.flash) << c.x;
        EXPECT_FALSE(snap.horizontal);
    }
    CustomImageObjectEditor layer(true);
    layer.Select();
    layer.BeginDrag();
    // Sixteen steps of 0.625 make exactly 10. Each step is under one unit and the first ones lie
    // within the snapping range, so the unrounded travel must be summed from BeginDrag; adding to
    // the rounded or snapped position would hold the layer at 0.
    for (int i = 0; i < 16; ++i)
        layer.Move(0.625f, 0, true, false);
    EXPECT_EQ(layer.Position().x, 10);
    CustomImageObjectEditor unselected(true);
    // Without a selection a move has no effect, whereas Resize and Rotate in the next test work on
    // layers that were not selected.
    unselected.Move(50, 50, false, false);
    EXPECT_EQ(unselected.Position(), (Vector2Int {}));
}

TEST(LogoEditorTest, HandlesResizeInTheLayersTurnedFrameAndTheKnobTurnsIt)
{
    using Handle = CustomImageObjectEditor::Handle;
    struct Case {
        Handle handle;
        Vector2Int size;
        int rotation;
        float dx, dy;
        Vector2Int expected;
    };
    // The size handle keeps the proportions: 10 to the right makes the width 410 and the height
    // 410 * 200 / 400 = 205. Dragging 10 down adds 10 to the height, and the width follows to 420.
    // Upward movement is positive and shrinks the height.
    for (const Case c : { Case { Handle::Size, { 400, 200 }, 0, 10, 0, { 410, 205 } },
             { Handle::Size, { 400, 200 }, 0, 0, -10, { 420, 210 } },
             { Handle::Height, { 400, 200 }, 0, 0, 5, { 400, 195 } },
             { Handle::Width, { 400, 200 }, 0, 10, 0, { 410, 200 } },
             // Turned a quarter counter-clockwise, the layer's width runs upwards.
             { Handle::Width, { 400, 200 }, 90, 0, 10, { 410, 200 } },
             { Handle::Width, { 400, 200 }, 90, 10, 0, { 400, 200 } },
             // A layer of no width keeps its height.
             { Handle::Size, { 0, 200 }, 0, 10, 0, { 10, 200 } } }) {
        CustomImageObjectEditor layer(false);
        layer.Scale() = c.size;
        layer.Rotation() = c.rotation;
        // Size and rotation are set before the drag begins, so the drag starts from them.
        layer.BeginDrag();
        layer.Resize(c.handle, c.dx, c.dy);
        EXPECT_EQ(layer.Scale(), c.expected) << static_cast<int>(c.handle) << " at " << c.rotation;
    }
    CustomImageObjectEditor layer(true);
    layer.BeginDrag();
    layer.Rotate(10);
    // A drag of 10 turns the layer 2 degrees clockwise, and -2 is stored wrapped as 358.
    EXPECT_EQ(layer.Rotation(), 358);
    EXPECT_EQ(LogoAngles::RotationSliderAngle(layer.Rotation()), 2);
}

TEST(LogoEditorTest, TheReleaseOfADragIsNoTapUntilAQuarterSecondLater)
{
    Opened opened(LogoOf({ { Logo::ImageLayer, ImageLayer(0, { Red }, 0) } }));
    Editor& editor = opened.editor;
    editor.TapObject(0);
    // Selected holds index 0 here, which differs from holding nothing; a second accepted tap on
    // the same layer clears the selection.
    EXPECT_EQ(editor.Selected(), 0u);
    editor.Object(0).BeginDrag();
    editor.Object(0).EndDrag();
    editor.TapObject(0);
    EXPECT_EQ(editor.Selected(), 0u);
    // Called directly in place of waiting for the delay to pass, so the test needs no clock.
    editor.Object(0).ReleaseTapGuard();
    editor.TapObject(0);
    EXPECT_FALSE(editor.Selected());
    EXPECT_FALSE(editor.Object(0).selected);
}

} // namespace brannoch
