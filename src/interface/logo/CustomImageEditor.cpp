#include "interface/logo/CustomImageEditor.h"

#include "core/saves/RecordError.h"
#include "core/text/FontsController.h"
#include "interface/logo/CustomImageController.h"
#include "interface/logo/LogoAngles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace brannoch {

namespace {
CustomImageEditor* current = nullptr;

/// A new picture layer: centred, 400 units square, white so the picture shows as drawn.
constexpr Vector2Int NewImageSize { 400, 400 };

std::optional<int> WholeNumber(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+')
        ++begin;
    int value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}
} // namespace

std::vector<Color> CustomImageEditor::ColourControls::Colours() const
{
    switch (choice) {
    case Colouring::Gradient:
        return { gradient[0], gradient[1] };
    case Colouring::Corners:
        return { corners.begin(), corners.end() };
    case Colouring::Single:
        break;
    }
    return { single };
}

void CustomImageEditor::ColourControls::Load(const std::vector<Color>& colours, int angle)
{
    switch (colours.size()) {
    case 1:
        single = colours[0];
        choice = Colouring::Single;
        break;
    case 2:
        gradient = { colours[0], colours[1] };
        gradientAngle = angle;
        choice = Colouring::Gradient;
        break;
    case 4:
        std::copy(colours.begin(), colours.end(), corners.begin());
        choice = Colouring::Corners;
        break;
    default:
        break;
    }
}

CustomImageEditor::CustomImageEditor()
{
    current = this;
}

CustomImageEditor::~CustomImageEditor()
{
    if (current == this)
        current = nullptr;
}

CustomImageEditor* CustomImageEditor::Instance()
{
    return current;
}

void CustomImageEditor::EditLogo(const std::string& logoJson, EndEditAction endEditAction,
    const std::string& currentTheme, const std::string& currentGameTitle)
{
    const auto logo = CustomImageController::Read(logoJson);
    if (!logo)
        throw RecordError("The logo to edit cannot be read");
    // Every layer is read before anything changes, so a broken logo leaves the editor as it was.
    std::vector<std::unique_ptr<CustomImageObjectEditor>> objects;
    for (const KeyValuePairStringString& pair : logo->imageObjects) {
        auto object = std::make_unique<CustomImageObjectEditor>(pair.key == CustomImageController::ImageLayer);
        if (!pair.value.empty())
            object->Set(pair.value);
        objects.push_back(std::move(object));
    }
    _currentTheme = currentTheme;
    _currentGameTitle = currentGameTitle;
    _backgroundSpriteKey = logo->backgroundSpriteKey;
    _background.Load(logo->backgroundColors, logo->backgroundGradientAngle);
    _objects = std::move(objects);
    _selected.reset();
    _backgroundShown = false;
    if (endEditAction)
        _endEditAction = std::move(endEditAction);
    _open = true;
    onOpened.emit();
}

CustomImageObjectEditor* CustomImageEditor::Current()
{
    return _selected ? _objects.at(*_selected).get() : nullptr;
}

void CustomImageEditor::SelectObject(std::size_t index)
{
    CustomImageObjectEditor& object = *_objects.at(index);
    if (_selected && *_selected != index)
        _objects.at(*_selected)->Deselect();
    _backgroundShown = false;
    object.Select();
    _selected = index;
    // The controls show the layer as it is; only the player's own changes write to it.
    _rotationAngle = LogoAngles::RotationSliderAngle(object.Rotation());
    _layerColours.Load(object.Colors(), object.GradientAngle());
}

void CustomImageEditor::DeselectObject()
{
    if (CustomImageObjectEditor* object = Current())
        object->Deselect();
    _selected.reset();
}

void CustomImageEditor::TapObject(std::size_t index)
{
    switch (_objects.at(index)->TapBody()) {
    case CustomImageObjectEditor::Tap::Selected:
        SelectObject(index);
        break;
    case CustomImageObjectEditor::Tap::Deselected:
        if (_selected == index)
            _selected.reset();
        break;
    case CustomImageObjectEditor::Tap::Kept:
        break;
    }
}

bool CustomImageEditor::SetPositionField(bool vertical, const std::string& text)
{
    CustomImageObjectEditor* object = Current();
    const auto number = WholeNumber(text);
    if (!object || !number)
        return false;
    (vertical ? object->Position().y : object->Position().x) = *number;
    return true;
}

bool CustomImageEditor::SetSizeField(bool vertical, const std::string& text)
{
    CustomImageObjectEditor* object = Current();
    const auto number = WholeNumber(text);
    if (!object || !number)
        return false;
    (vertical ? object->Scale().y : object->Scale().x) = *number;
    return true;
}

void CustomImageEditor::SetRotationSlider(float value)
{
    CustomImageObjectEditor* object = Current();
    if (!object)
        return;
    _rotationAngle = LogoAngles::SliderAngle(value);
    object->Rotation() = LogoAngles::RotationOf(_rotationAngle);
}

void CustomImageEditor::SetText(const std::string& text)
{
    if (CustomImageObjectEditor* object = Current(); object && !object->isSprite)
        object->imageText.SetText(text);
}

void CustomImageEditor::SetFont(int font)
{
    if (font < 0 || font >= FontsController::GetFontsNumber())
        throw std::out_of_range("No font at that place");
    if (CustomImageObjectEditor* object = Current(); object && !object->isSprite)
        object->imageText.SetFont(font);
}

void CustomImageEditor::SetStyle(std::size_t entry, bool on)
{
    CustomImageObjectEditor* object = Current();
    if (!object || object->isSprite)
        return;
    std::vector<bool>& style = object->imageText.data.style;
    if (style.size() < 2)
        style.resize(2, false);
    style.at(entry) = on;
}

void CustomImageEditor::StepAlignment()
{
    CustomImageObjectEditor* object = Current();
    if (!object || object->isSprite)
        return;
    int& alignment = object->imageText.data.alignment;
    alignment = alignment >= 0 && alignment < 2 ? alignment + 1 : 0;
}

void CustomImageEditor::ApplyLayerColours()
{
    if (CustomImageObjectEditor* object = Current()) {
        object->Colors() = _layerColours.Colours();
        if (_layerColours.choice == Colouring::Gradient)
            object->GradientAngle() = _layerColours.gradientAngle;
    }
}

void CustomImageEditor::ChangeColoringType(Colouring choice)
{
    _layerColours.choice = choice;
    ApplyLayerColours();
}

void CustomImageEditor::SetSingleColor(const Color& colour)
{
    _layerColours.single = colour;
    if (_layerColours.choice == Colouring::Single)
        ApplyLayerColours();
}

void CustomImageEditor::SetGradientColor(std::size_t entry, const Color& colour)
{
    _layerColours.gradient.at(entry) = colour;
    if (_layerColours.choice == Colouring::Gradient)
        ApplyLayerColours();
}

void CustomImageEditor::SetGradientAngleSlider(float value)
{
    _layerColours.gradientAngle = LogoAngles::SliderAngle(value);
    if (_layerColours.choice == Colouring::Gradient)
        ApplyLayerColours();
}

void CustomImageEditor::SetCornerColor(std::size_t entry, const Color& colour)
{
    _layerColours.corners.at(entry) = colour;
    if (_layerColours.choice == Colouring::Corners)
        ApplyLayerColours();
}

void CustomImageEditor::ChangeLayer(int step)
{
    if (!_selected)
        return;
    const long long target = static_cast<long long>(*_selected) + step;
    if (target < 0 || target >= static_cast<long long>(_objects.size()))
        return;
    const auto j = static_cast<std::size_t>(target);
    std::swap(_objects.at(*_selected), _objects.at(j));
    _selected = j;
}

bool CustomImageEditor::CanMoveDown() const
{
    return _selected && *_selected >= 1;
}

bool CustomImageEditor::CanMoveUp() const
{
    return _selected && *_selected + 1 < _objects.size();
}

void CustomImageEditor::AddImage(const std::string& spriteKey)
{
    auto object = std::make_unique<CustomImageObjectEditor>(true);
    object->imageSprite.data.scale = NewImageSize;
    object->imageSprite.SetSprite(spriteKey);
    _objects.push_back(std::move(object));
    SelectObject(_objects.size() - 1);
}

void CustomImageEditor::ChangeSprite(const std::string& spriteKey)
{
    if (CustomImageObjectEditor* object = Current(); object && object->isSprite)
        object->imageSprite.SetSprite(spriteKey);
}

bool CustomImageEditor::ConfirmNewText(const std::string& text)
{
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return false;
    auto object = std::make_unique<CustomImageObjectEditor>(false);
    object->imageText.data.font = FontsController::DefaultFontIndex();
    object->imageText.SetText(text);
    _objects.push_back(std::move(object));
    SelectObject(_objects.size() - 1);
    return true;
}

void CustomImageEditor::RemoveObject()
{
    if (!_selected)
        return;
    _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(*_selected));
    _selected.reset();
}

void CustomImageEditor::EditBackgroundClick()
{
    DeselectObject();
    _backgroundShown = true;
}

void CustomImageEditor::ChangeBackgroundColoringType(Colouring choice)
{
    _background.choice = choice;
}

void CustomImageEditor::SetBackgroundSingleColor(const Color& colour)
{
    _background.single = colour;
}

void CustomImageEditor::SetBackgroundGradientColor(std::size_t entry, const Color& colour)
{
    _background.gradient.at(entry) = colour;
}

void CustomImageEditor::SetBackgroundGradientAngleSlider(float value)
{
    _background.gradientAngle = LogoAngles::SliderAngle(value);
}

void CustomImageEditor::SetBackgroundCornerColor(std::size_t entry, const Color& colour)
{
    _background.corners.at(entry) = colour;
}

void CustomImageEditor::ChangeBackgroundSprite(const std::string& spriteKey)
{
    _backgroundSpriteKey = spriteKey;
}

std::string CustomImageEditor::CurrentLogo() const
{
    CustomImageController::SaveData logo;
    logo.resolution = { 1000, 1000 };
    logo.backgroundSpriteKey = _backgroundSpriteKey;
    logo.backgroundColors = _background.Colours();
    logo.backgroundGradientAngle = _background.gradientAngle;
    for (const auto& object : _objects)
        logo.imageObjects.push_back(object->Get());
    return CustomImageController::Write(logo);
}

void CustomImageEditor::ConfirmClick()
{
    const std::string logo = CurrentLogo();
    _open = false;
    DeselectObject();
    _backgroundShown = false;
    if (_endEditAction)
        _endEditAction(logo);
}

} // namespace brannoch
