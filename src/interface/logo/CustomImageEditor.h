#pragma once

#include "core/saves/SerializableDictionary.h"
#include "interface/logo/CustomImageObjectEditor.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The logo editor, in which the player composes a game's logo: the background's picture and colouring, a stack
/// of picture and word layers placed, sized, turned, coloured and restacked, and the confirm that hands the new
/// logo to whoever opened the editor. These are its rules; the screen draws them. One editor serves a scene,
/// reached through `Instance`.
class CustomImageEditor {
public:
    using EndEditAction = std::function<void(const std::string& logoJson)>;

    /// The three ways of colouring a layer or the background, in the order of the choice.
    enum class Colouring { Single = 0, Gradient = 1, Corners = 2 };

    /// What the colour controls of the inspector or the background panel hold: the choice, and the colours and
    /// the angle of each way (the angle as the slider shows it).
    struct ColourControls {
        Colouring choice = Colouring::Single;
        Color single { 1, 1, 1, 1 };
        std::array<Color, 2> gradient { Color { 1, 1, 1, 1 }, Color { 0.69f, 0.94f, 1, 1 } };
        int gradientAngle = 0;
        std::array<Color, 4> corners { Color { 0.23f, 0.25f, 0.62f, 1 }, Color { 0.69f, 0.94f, 1, 1 },
            Color { 1, 1, 1, 1 }, Color { 0.42f, 0.23f, 0.6f, 1 } };

        /// The colours a graphic stores under the current choice.
        std::vector<Color> Colours() const;
        /// Takes a graphic's colours in; a count other than 1, 2 or 4 leaves the controls as they were.
        void Load(const std::vector<Color>& colours, int angle);
    };

    CustomImageEditor();
    ~CustomImageEditor();
    CustomImageEditor(const CustomImageEditor&) = delete;
    CustomImageEditor& operator=(const CustomImageEditor&) = delete;

    /// The editor of the current scene, or none.
    static CustomImageEditor* Instance();

    /// Opens the editor on a logo; throws RecordError, changing nothing, when the text is no logo. Without an
    /// action the one given before stays, so the presets panel can reopen the editor for the same caller.
    void EditLogo(const std::string& logoJson, EndEditAction endEditAction = {}, const std::string& currentTheme = {},
        const std::string& currentGameTitle = {});
    bool IsOpen() const { return _open; }
    /// Closes without confirming: no action is called.
    void Close() { _open = false; }
    const std::string& CurrentTheme() const { return _currentTheme; }
    const std::string& CurrentGameTitle() const { return _currentGameTitle; }

    // The layers, first at the back, and the selection.
    std::size_t Count() const { return _objects.size(); }
    const CustomImageObjectEditor& Object(std::size_t index) const { return *_objects.at(index); }
    CustomImageObjectEditor& Object(std::size_t index) { return *_objects.at(index); }
    std::optional<std::size_t> Selected() const { return _selected; }
    /// Selects a layer (the previous one is deselected) and fills the inspector from it, writing nothing.
    void SelectObject(std::size_t index);
    void DeselectObject();
    /// A tap on a layer's body, as the layer decides it.
    void TapObject(std::size_t index);

    // The inspector; each acts on the selected layer only.
    /// A whole number typed into a position field; any other text changes nothing.
    bool SetPositionField(bool vertical, const std::string& text);
    bool SetSizeField(bool vertical, const std::string& text);
    void SetRotationSlider(float value);
    int RotationSliderAngle() const { return _rotationAngle; }
    void SetText(const std::string& text);
    void SetFont(int font);
    void SetStyle(std::size_t entry, bool on);
    /// Centred, left, right, centred again.
    void StepAlignment();
    const ColourControls& LayerColours() const { return _layerColours; }
    void ChangeColoringType(Colouring choice);
    void SetSingleColor(const Color& colour);
    void SetGradientColor(std::size_t entry, const Color& colour);
    void SetGradientAngleSlider(float value);
    void SetCornerColor(std::size_t entry, const Color& colour);
    /// Moves the selected layer `step` places up (towards the front) or down; past an end nothing happens.
    void ChangeLayer(int step);
    bool CanMoveDown() const;
    bool CanMoveUp() const;

    // Adding and removing.
    /// A picture layer on top, selected.
    void AddImage(const std::string& spriteKey);
    /// The selected picture layer shows another picture.
    void ChangeSprite(const std::string& spriteKey);
    /// A word layer on top, selected; false for a text that is empty or only white space.
    bool ConfirmNewText(const std::string& text);
    void RemoveObject();

    // The background.
    bool BackgroundShown() const { return _backgroundShown; }
    /// Shows the background panel (deselecting the layer) with its controls as the canvas is, writing nothing.
    void EditBackgroundClick();
    void CloseBackground() { _backgroundShown = false; }
    const ColourControls& BackgroundColours() const { return _background; }
    const std::string& BackgroundSpriteKey() const { return _backgroundSpriteKey; }
    void ChangeBackgroundColoringType(Colouring choice);
    void SetBackgroundSingleColor(const Color& colour);
    void SetBackgroundGradientColor(std::size_t entry, const Color& colour);
    void SetBackgroundGradientAngleSlider(float value);
    void SetBackgroundCornerColor(std::size_t entry, const Color& colour);
    void ChangeBackgroundSprite(const std::string& spriteKey);

    /// The logo as it stands, as confirming hands it over.
    std::string CurrentLogo() const;
    /// Hands the logo to the stored action and closes.
    void ConfirmClick();

    /// Raised when `EditLogo` opens the editor, for the screen to show it.
    sigc::signal<void()> onOpened;

    /// Snap to the vertical and to the horizontal centre line while dragging.
    bool alignX = true;
    bool alignY = true;

private:
    CustomImageObjectEditor* Current();
    void ApplyLayerColours();

    std::vector<std::unique_ptr<CustomImageObjectEditor>> _objects;
    std::optional<std::size_t> _selected;
    std::string _backgroundSpriteKey;
    ColourControls _background;
    ColourControls _layerColours;
    int _rotationAngle = 0;
    std::string _currentTheme;
    std::string _currentGameTitle;
    EndEditAction _endEditAction;
    bool _open = false;
    bool _backgroundShown = false;
};

} // namespace brannoch
