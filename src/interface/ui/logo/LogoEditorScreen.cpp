/*
 * Stands between the logo editor's rules and QML: _editor holds the layers, the selection and the
 * background, _presets the stored logos. An editing call hands its operation to Run, which
 * performs it in Guarded and then has Refresh rebuild the _logo and _layers snapshots and emit
 * changed. Getters for the selected layer read the editor directly. Preset calls end in
 * RefreshPresets, and the sprite picker keeps its purpose from openPicker until selectSprite acts
 * on it.
 */
#include "interface/ui/logo/LogoEditorScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/text/FontsController.h"
#include "core/text/LanguageController.h"
#include "interface/logo/LogoAngles.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/time/Tweener.h"

#include <QPointer>
#include <QVariantMap>
#include <algorithm>

namespace brannoch {

namespace {
/// How long after a drag's end its release still counts as part of the drag, not as a tap.
constexpr float TapGuardSeconds = 0.25f;

QString AngleText(int angle)
{
    // The masculine ordinal sign, as the angle texts of the interface have it.
    return QString::number(angle) + QChar(0x00BA);
}

// Packs one set of colour controls for QML. The values of every colouring are included whatever
// the choice, so a panel can switch between them. angleValue and angleText are the slider position
// and the label of the same angle.
QVariantMap ColoursMap(const CustomImageEditor::ColourControls& controls)
{
    QVariantList gradient;
    for (const Color& c : controls.gradient)
        gradient.append(ToQColor(c));
    QVariantList corners;
    for (const Color& c : controls.corners)
        corners.append(ToQColor(c));
    return { { "choice", static_cast<int>(controls.choice) }, { "single", ToQColor(controls.single) },
        { "gradient", gradient }, { "angleValue", LogoAngles::SliderValue(controls.gradientAngle) },
        { "angleText", AngleText(controls.gradientAngle) }, { "corners", corners } };
}

// Turns a place given by QML into an index; unchecked, -1 would become the largest std::size_t.
// The upper bound is not tested here, as it depends on the list in question. Call it within the
// operation given to Run, as the callers here do, so that the throw happens inside Guarded.
std::size_t Entry(int entry)
{
    if (entry < 0)
        throw std::out_of_range("No control at a negative place");
    return static_cast<std::size_t>(entry);
}

CustomImageEditor::Colouring ChoiceOf(int choice)
{
    // The cast below checks nothing itself, so numbers other than 0, 1 and 2 are turned away
    // first.
    if (choice < 0 || choice > 2)
        throw std::out_of_range("No such colouring");
    return static_cast<CustomImageEditor::Colouring>(choice);
}
} // namespace

LogoEditorScreen::LogoEditorScreen(QObject* parent)
    : QObject(parent)
{
    // A picker left open from an earlier edit is closed, and the snapshots are rebuilt before
    // openedChanged, so its handlers already read the new logo.
    _editor.onOpened.connect([this] {
        _pickerShown = false;
        Refresh();
        Q_EMIT openedChanged();
        Q_EMIT pickerChanged();
    });
}

LogoEditorScreen::~LogoEditorScreen()
{
    // Ends what runs in this screen's name. The delays of endDrag are filed under a layer instead
    // and watch the screen through a QPointer.
    Tweener::Instance().Kill(this);
}

// Refresh stands outside the guarded operation, so QML is brought back to the editor's real state
// even when the operation stopped halfway. The operation runs before Run returns, which lets
// callers capture locals by reference.
template <typename Operation> void LogoEditorScreen::Run(const char* where, Operation&& operation)
{
    Guarded(where, std::forward<Operation>(operation));
    Refresh();
}

void LogoEditorScreen::Refresh()
{
    Guarded("Showing the logo editor", [this] {
        _logo = QString::fromStdString(_editor.CurrentLogo());
        // The list is rebuilt whole in the editor's order, so a place in it is the index that
        // tapLayer, moveBy and the other layer calls expect.
        _layers.clear();
        for (std::size_t i = 0; i < _editor.Count(); ++i) {
            const CustomImageObjectEditor& object = _editor.Object(i);
            _layers.append(QVariantMap { { "x", object.Position().x }, { "y", object.Position().y },
                { "width", object.Scale().x }, { "height", object.Scale().y }, { "rotation", object.Rotation() },
                { "isSprite", object.isSprite }, { "selected", object.selected } });
        }
    });
    // Sent outside the guard, so QML reads again even if the rebuild was cut short.
    Q_EMIT changed();
}

// Null when no layer is selected, which each caller has to test. Ask anew for each use rather than
// keep the pointer, since an operation may change the selection or the layers.
const CustomImageObjectEditor* LogoEditorScreen::Current() const
{
    const auto index = _editor.Selected();
    return index ? &_editor.Object(*index) : nullptr;
}

int LogoEditorScreen::selected() const
{
    const auto index = _editor.Selected();
    // QML sees -1 for no selection, a value that Entry refuses as an index.
    return index ? static_cast<int>(*index) : -1;
}

bool LogoEditorScreen::selectedIsSprite() const
{
    const auto* object = Current();
    return object && object->isSprite;
}

int LogoEditorScreen::posX() const
{
    const auto* object = Current();
    return object ? object->Position().x : 0;
}

int LogoEditorScreen::posY() const
{
    const auto* object = Current();
    return object ? object->Position().y : 0;
}

int LogoEditorScreen::sizeX() const
{
    const auto* object = Current();
    return object ? object->Scale().x : 0;
}

int LogoEditorScreen::sizeY() const
{
    const auto* object = Current();
    return object ? object->Scale().y : 0;
}

qreal LogoEditorScreen::rotationValue() const
{
    // Reads the editor's slider angle, not the layer's Rotation, so anything that turns a layer by
    // other means has to bring the slider along, as rotateBy does.
    return LogoAngles::SliderValue(_editor.RotationSliderAngle());
}

QString LogoEditorScreen::rotationText() const
{
    return AngleText(_editor.RotationSliderAngle());
}

QString LogoEditorScreen::text() const
{
    const auto* object = Current();
    // imageText counts only for text layers. A picture or no selection gives an empty text here,
    // and 0 or false in the font, style and alignment getters below.
    return object && !object->isSprite ? QString::fromStdString(object->imageText.data.text) : QString();
}

int LogoEditorScreen::font() const
{
    const auto* object = Current();
    return object && !object->isSprite ? object->imageText.FontIndex() : 0;
}

bool LogoEditorScreen::bold() const
{
    const auto* object = Current();
    return object && !object->isSprite && object->imageText.Bold();
}

bool LogoEditorScreen::italic() const
{
    const auto* object = Current();
    return object && !object->isSprite && object->imageText.Italic();
}

int LogoEditorScreen::alignment() const
{
    const auto* object = Current();
    return object && !object->isSprite ? static_cast<int>(object->imageText.DrawnAlignment()) : 0;
}

QVariantMap LogoEditorScreen::layerColours() const
{
    return ColoursMap(_editor.LayerColours());
}

QVariantMap LogoEditorScreen::backgroundColours() const
{
    return ColoursMap(_editor.BackgroundColours());
}

// Only sets the flag that moveBy hands to Move. No layer changes now, so the signal is enough and
// the snapshots stay as they are.
void LogoEditorScreen::setAlignX(bool on)
{
    _editor.alignX = on;
    Q_EMIT changed();
}

void LogoEditorScreen::setAlignY(bool on)
{
    _editor.alignY = on;
    Q_EMIT changed();
}

QStringList LogoEditorScreen::fonts() const
{
    QStringList names;
    for (const GameFont& font : FontsController::Fonts())
        names.append(QString::fromStdString(font.family));
    return names;
}

QStringList LogoEditorScreen::presetNames() const
{
    QStringList names;
    for (const auto& [name, logo] : _presets.Presets())
        names.append(QString::fromStdString(name));
    return names;
}

QStringList LogoEditorScreen::defaultChoices() const
{
    // The "none" text takes entry 0, which puts the first name from _presets.DefaultChoices() at
    // entry 1. setDefaultPreset passes the chosen entry on without shifting it.
    QStringList choices { QString::fromStdString(LanguageController::GetCapString("logo_preset_none")) };
    for (const std::string& name : _presets.DefaultChoices())
        choices.append(QString::fromStdString(name));
    return choices;
}

void LogoEditorScreen::editLogo(const QString& logoJson, const QString& theme, const QString& gameTitle)
{
    Run("Opening the logo editor",
        [&] { _editor.EditLogo(logoJson.toStdString(), {}, theme.toStdString(), gameTitle.toStdString()); });
}

void LogoEditorScreen::tapLayer(int index)
{
    Run("Tapping a logo layer", [&] { _editor.TapObject(Entry(index)); });
}

void LogoEditorScreen::beginDrag(int index)
{
    Run("Dragging a logo layer", [&] {
        CustomImageObjectEditor& object = _editor.Object(Entry(index));
        // Cancels the release that an earlier endDrag may have pending. If a drag ended at 0 s and
        // the next began at 0.1 s, that release would otherwise come at 0.25 s and lift the guard
        // in the middle of the new drag.
        Tweener::Instance().Kill(&object);
        object.BeginDrag();
    });
}

void LogoEditorScreen::moveBy(int index, qreal dx, qreal dy)
{
    Run("Moving a logo layer", [&] {
        const auto snap = _editor.Object(Entry(index))
                              .Move(static_cast<float>(dx), static_cast<float>(dy), _editor.alignX, _editor.alignY);
        // One move can snap both ways, so the two are tested apart and may both flash; the
        // argument is true for the vertical one.
        if (snap.vertical)
            Q_EMIT alignmentFlash(true);
        if (snap.horizontal)
            Q_EMIT alignmentFlash(false);
    });
}

void LogoEditorScreen::resizeBy(int index, int handle, qreal dx, qreal dy)
{
    Run("Resizing a logo layer", [&] {
        // Tested before the layer is reached, so a wrong handle changes nothing.
        if (handle < 0 || handle > 2)
            throw std::out_of_range("No such handle");
        _editor.Object(Entry(index))
            .Resize(
                static_cast<CustomImageObjectEditor::Handle>(handle), static_cast<float>(dx), static_cast<float>(dy));
    });
}

void LogoEditorScreen::rotateBy(int index, qreal dx)
{
    Run("Turning a logo layer", [&] {
        _editor.Object(Entry(index)).Rotate(static_cast<float>(dx));
        // The slider follows the knob; the rules keep its angle for the layer as it now stands.
        _editor.SelectObject(Entry(index));
    });
}

void LogoEditorScreen::endDrag(int index)
{
    Run("Dragging a logo layer", [&] {
        CustomImageObjectEditor* object = &_editor.Object(Entry(index));
        object->EndDrag();
        // The screen may be gone before the delay is over, and a plain this would then dangle; the
        // QPointer turns null instead.
        QPointer<LogoEditorScreen> self(this);
        // The delay is filed under the layer so that beginDrag can cancel it. The last function
        // tells whether the layer still exists: it compares addresses and never reads through
        // object, because the layer may have been removed within the 0.25 s.
        Tweener::Instance().Delay(
            object, TapGuardSeconds, [object] { object->ReleaseTapGuard(); },
            [self, object] {
                // Comes first, since the layers below are reached through the screen.
                if (!self)
                    return false;
                for (std::size_t i = 0; i < self->_editor.Count(); ++i) {
                    if (&self->_editor.Object(i) == object)
                        return true;
                }
                return false;
            });
    });
}

void LogoEditorScreen::deselect()
{
    Run("Deselecting a logo layer", [&] { _editor.DeselectObject(); });
}

void LogoEditorScreen::setPositionField(bool vertical, const QString& text)
{
    // The typed text is passed on unparsed. QML then reads posX and posY again after the refresh,
    // so the field shows what the editor kept rather than what was typed.
    Run("Placing a logo layer", [&] { _editor.SetPositionField(vertical, text.toStdString()); });
}

void LogoEditorScreen::setSizeField(bool vertical, const QString& text)
{
    Run("Sizing a logo layer", [&] { _editor.SetSizeField(vertical, text.toStdString()); });
}

void LogoEditorScreen::setRotation(qreal value)
{
    // The value is a slider position, the counterpart of rotationValue, and not an angle in
    // degrees.
    Run("Turning a logo layer", [&] { _editor.SetRotationSlider(static_cast<float>(value)); });
}

void LogoEditorScreen::setText(const QString& text)
{
    Run("Writing a logo text", [&] { _editor.SetText(text.toStdString()); });
}

void LogoEditorScreen::setFont(int font)
{
    Run("Choosing a logo font", [&] { _editor.SetFont(font); });
}

void LogoEditorScreen::setStyle(int entry, bool on)
{
    Run("Choosing a logo text style", [&] { _editor.SetStyle(Entry(entry), on); });
}

void LogoEditorScreen::stepAlignment()
{
    Run("Aligning a logo text", [&] { _editor.StepAlignment(); });
}

void LogoEditorScreen::changeColouring(int choice)
{
    Run("Colouring a logo layer", [&] { _editor.ChangeColoringType(ChoiceOf(choice)); });
}

void LogoEditorScreen::setSingleColour(const QColor& colour)
{
    Run("Colouring a logo layer", [&] { _editor.SetSingleColor(FromQColor(colour)); });
}

void LogoEditorScreen::setGradientColour(int entry, const QColor& colour)
{
    Run("Colouring a logo layer", [&] { _editor.SetGradientColor(Entry(entry), FromQColor(colour)); });
}

void LogoEditorScreen::setGradientAngle(qreal value)
{
    Run("Colouring a logo layer", [&] { _editor.SetGradientAngleSlider(static_cast<float>(value)); });
}

void LogoEditorScreen::setCornerColour(int entry, const QColor& colour)
{
    Run("Colouring a logo layer", [&] { _editor.SetCornerColor(Entry(entry), FromQColor(colour)); });
}

void LogoEditorScreen::changeLayer(int step)
{
    // A restack can give layers new indices, so those QML held before the call may name other
    // layers. The refresh in Run sends the new order.
    Run("Restacking a logo layer", [&] { _editor.ChangeLayer(step); });
}

void LogoEditorScreen::removeObject()
{
    Run("Removing a logo layer", [&] { _editor.RemoveObject(); });
}

void LogoEditorScreen::editBackground()
{
    Run("Opening the logo background", [&] { _editor.EditBackgroundClick(); });
}

void LogoEditorScreen::closeBackground()
{
    Run("Closing the logo background", [&] { _editor.CloseBackground(); });
}

void LogoEditorScreen::changeBackgroundColouring(int choice)
{
    Run("Colouring the logo background", [&] { _editor.ChangeBackgroundColoringType(ChoiceOf(choice)); });
}

void LogoEditorScreen::setBackgroundSingleColour(const QColor& colour)
{
    Run("Colouring the logo background", [&] { _editor.SetBackgroundSingleColor(FromQColor(colour)); });
}

void LogoEditorScreen::setBackgroundGradientColour(int entry, const QColor& colour)
{
    Run("Colouring the logo background", [&] { _editor.SetBackgroundGradientColor(Entry(entry), FromQColor(colour)); });
}

void LogoEditorScreen::setBackgroundGradientAngle(qreal value)
{
    Run("Colouring the logo background", [&] { _editor.SetBackgroundGradientAngleSlider(static_cast<float>(value)); });
}

void LogoEditorScreen::setBackgroundCornerColour(int entry, const QColor& colour)
{
    Run("Colouring the logo background", [&] { _editor.SetBackgroundCornerColor(Entry(entry), FromQColor(colour)); });
}

void LogoEditorScreen::clearBackgroundSprite()
{
    // Takes the same path as a chosen background picture, only with an empty key.
    Run("Clearing the logo background", [&] { _editor.ChangeBackgroundSprite({}); });
}

void LogoEditorScreen::BuildCategories()
{
    Guarded("Listing the logo pictures", [this] {
        std::string companyLogo;
        // Guarded on its own, so that a company logo that cannot be read leaves companyLogo empty
        // and the other categories are still listed.
        Guarded(
            "Reading the company logo", [&companyLogo] { companyLogo = CompanyDataController::GetCompanyLogoKey(); });
        const auto categories = SpriteSelector::BuildCategories(
            SpriteSelector::EditorCategories(), DataManager::GetThemeKeys(), companyLogo);
        for (const auto& category : categories) {
            QStringList sprites;
            for (const std::string& key : category.sprites)
                sprites.append(QString::fromStdString(key));
            _categories.append(QVariantMap { { "key", QString::fromStdString(category.key) },
                { "title", QString::fromStdString(LanguageController::GetCapString(category.key)) },
                { "sprites", sprites } });
        }
    });
}

void LogoEditorScreen::openPicker(const QString& purpose)
{
    // The categories are listed at the first opening and kept for later ones; a listing that came
    // out empty is tried again at the next opening.
    if (_categories.isEmpty())
        BuildCategories();
    // Kept for selectSprite, which knows "background" and "change" and takes any other purpose as
    // a wish for a new picture layer.
    _pickerPurpose = purpose;
    _pickerShown = true;
    Q_EMIT pickerChanged();
}

void LogoEditorScreen::selectSprite(const QString& key)
{
    // The picker closes before the picture is applied, so it is gone even if the operation fails.
    _pickerShown = false;
    Q_EMIT pickerChanged();
    Run("Choosing a logo picture", [&] {
        const std::string sprite = key.toStdString();
        if (_pickerPurpose == QLatin1String("background"))
            _editor.ChangeBackgroundSprite(sprite);
        else if (_pickerPurpose == QLatin1String("change"))
            _editor.ChangeSprite(sprite);
        else
            _editor.AddImage(sprite);
    });
}

void LogoEditorScreen::closePicker()
{
    _pickerShown = false;
    Q_EMIT pickerChanged();
}

bool LogoEditorScreen::confirmNewText(const QString& text)
{
    // Starts as false, so an operation that does not finish reads as no text added.
    bool added = false;
    Run("Adding a logo text", [&] { added = _editor.ConfirmNewText(text.toStdString()); });
    return added;
}

void LogoEditorScreen::confirm()
{
    Run("Confirming the logo", [&] { _editor.ConfirmClick(); });
    // Sent whatever came of the operation, so QML asks for the state again instead of assuming
    // that the editor closed.
    Q_EMIT openedChanged();
}

void LogoEditorScreen::cancel()
{
    // Unlike confirm, this leaves ConfirmClick out. The selection is dropped before the close, and
    // the snapshots are rebuilt before QML hears of it.
    _editor.DeselectObject();
    _editor.Close();
    Refresh();
    Q_EMIT openedChanged();
}

void LogoEditorScreen::RefreshPresets()
{
    // Worked out again after each preset call, since storing or removing a preset can take or free
    // a name.
    _suggestedName = QString::fromStdString(_presets.SuggestName(LanguageController::GetCapString("logo_preset_name")));
    Q_EMIT presetsChanged();
}

void LogoEditorScreen::openPresets()
{
    Guarded("Opening the logo presets", [this] {
        // The presets receive the logo, theme and title under edit here, which is why storing or
        // updating one later needs only a name.
        _presets.OpenPresetsPanel(_editor.CurrentLogo(), _editor.CurrentTheme(), _editor.CurrentGameTitle());
    });
    RefreshPresets();
}

bool LogoEditorScreen::nameTaken(const QString& name) const
{
    return _presets.NameTaken(name.toStdString());
}

bool LogoEditorScreen::addPreset(const QString& name)
{
    bool added = false;
    Guarded("Storing a logo preset", [&] { added = _presets.AddNewPreset(name.toStdString()); });
    RefreshPresets();
    return added;
}

void LogoEditorScreen::updatePreset(const QString& name)
{
    Guarded("Updating a logo preset", [&] { _presets.UpdatePreset(name.toStdString()); });
    RefreshPresets();
}

void LogoEditorScreen::loadPreset(const QString& name)
{
    Guarded("Loading a logo preset", [&] {
        // A preset yields only a logo, so the theme and title of the current edit are carried
        // over. They are copied first because EditLogo is given new values for the same state they
        // are read from.
        const std::string logo = _presets.LoadPreset(name.toStdString());
        const std::string theme = _editor.CurrentTheme();
        const std::string title = _editor.CurrentGameTitle();
        _editor.EditLogo(logo, {}, theme, title);
    });
    RefreshPresets();
    // Needed here because the loading goes through Guarded and not through Run, while it does
    // change the layers.
    Refresh();
}

void LogoEditorScreen::removePreset(const QString& name)
{
    Guarded("Deleting a logo preset", [&] { _presets.RemovePreset(name.toStdString()); });
    RefreshPresets();
}

void LogoEditorScreen::setDefaultPreset(int entry)
{
    Guarded("Choosing the default logo preset", [&] { _presets.OnDefaultPresetDropdownChanged(entry); });
    RefreshPresets();
}

void LogoEditorScreen::closePresets()
{
    // Closing ends in the same refresh as the other preset calls, so presetsChanged also tells QML
    // that the panel's state may have changed.
    Guarded("Closing the logo presets", [this] { _presets.Close(); });
    RefreshPresets();
}

} // namespace brannoch
