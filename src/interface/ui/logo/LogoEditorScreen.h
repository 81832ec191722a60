#pragma once

#include "interface/logo/CustomImageEditor.h"
#include "interface/logo/ImagesEditorPresetsPanel.h"
#include "interface/logo/SpriteSelector.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The logo editor of a scene: the canvas with its layers and their handles, the layer inspector, the background
/// panel, the new-text panel, the presets panel and the picture picker. It holds what each shows and hands every
/// change of the player's to the editor's rules; opening it comes from whoever calls `CustomImageEditor::EditLogo`.
class LogoEditorScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    /// The logo as it stands, for the canvas to draw.
    Q_PROPERTY(QString logo READ logo NOTIFY changed)
    /// The layers back to front: maps with "x", "y", "width", "height" (logo units, y up), "rotation"
    /// (counter-clockwise degrees), "isSprite" and "selected".
    Q_PROPERTY(QVariantList layers READ layers NOTIFY changed)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(bool inspectorShown READ inspectorShown NOTIFY changed)
    Q_PROPERTY(bool selectedIsSprite READ selectedIsSprite NOTIFY changed)
    Q_PROPERTY(int posX READ posX NOTIFY changed)
    Q_PROPERTY(int posY READ posY NOTIFY changed)
    Q_PROPERTY(int sizeX READ sizeX NOTIFY changed)
    Q_PROPERTY(int sizeY READ sizeY NOTIFY changed)
    Q_PROPERTY(qreal rotationValue READ rotationValue NOTIFY changed)
    Q_PROPERTY(QString rotationText READ rotationText NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int font READ font NOTIFY changed)
    Q_PROPERTY(bool bold READ bold NOTIFY changed)
    Q_PROPERTY(bool italic READ italic NOTIFY changed)
    /// 0 centred, 1 left, 2 right.
    Q_PROPERTY(int alignment READ alignment NOTIFY changed)
    Q_PROPERTY(bool canMoveDown READ canMoveDown NOTIFY changed)
    Q_PROPERTY(bool canMoveUp READ canMoveUp NOTIFY changed)
    /// The layer's colour controls: "choice", "single", "gradient" (two), "angleValue", "angleText", "corners"
    /// (four: bottom-left, top-left, top-right, bottom-right).
    Q_PROPERTY(QVariantMap layerColours READ layerColours NOTIFY changed)
    Q_PROPERTY(bool backgroundShown READ backgroundShown NOTIFY changed)
    Q_PROPERTY(QVariantMap backgroundColours READ backgroundColours NOTIFY changed)
    Q_PROPERTY(QString backgroundSprite READ backgroundSprite NOTIFY changed)
    Q_PROPERTY(bool alignX READ alignX WRITE setAlignX NOTIFY changed)
    Q_PROPERTY(bool alignY READ alignY WRITE setAlignY NOTIFY changed)
    Q_PROPERTY(QString gameTitle READ gameTitle NOTIFY changed)
    Q_PROPERTY(QStringList fonts READ fonts CONSTANT)

    Q_PROPERTY(bool pickerShown READ pickerShown NOTIFY pickerChanged)
    /// The picker's rows, built on its first opening: maps with "key", "title" and "sprites".
    Q_PROPERTY(QVariantList categories READ categories NOTIFY pickerChanged)

    Q_PROPERTY(bool presetsShown READ presetsShown NOTIFY presetsChanged)
    Q_PROPERTY(QStringList presetNames READ presetNames NOTIFY presetsChanged)
    Q_PROPERTY(QString suggestedName READ suggestedName NOTIFY presetsChanged)
    /// "None" and then the preset names.
    Q_PROPERTY(QStringList defaultChoices READ defaultChoices NOTIFY presetsChanged)
    Q_PROPERTY(int defaultChoice READ defaultChoice NOTIFY presetsChanged)

public:
    explicit LogoEditorScreen(QObject* parent = nullptr);
    ~LogoEditorScreen() override;

    bool opened() const { return _editor.IsOpen(); }
    QString logo() const { return _logo; }
    QVariantList layers() const { return _layers; }
    int selected() const;
    bool inspectorShown() const { return _editor.Selected().has_value(); }
    bool selectedIsSprite() const;
    int posX() const;
    int posY() const;
    int sizeX() const;
    int sizeY() const;
    qreal rotationValue() const;
    QString rotationText() const;
    QString text() const;
    int font() const;
    bool bold() const;
    bool italic() const;
    int alignment() const;
    bool canMoveDown() const { return _editor.CanMoveDown(); }
    bool canMoveUp() const { return _editor.CanMoveUp(); }
    QVariantMap layerColours() const;
    bool backgroundShown() const { return _editor.BackgroundShown(); }
    QVariantMap backgroundColours() const;
    QString backgroundSprite() const { return QString::fromStdString(_editor.BackgroundSpriteKey()); }
    bool alignX() const { return _editor.alignX; }
    void setAlignX(bool on);
    bool alignY() const { return _editor.alignY; }
    void setAlignY(bool on);
    QString gameTitle() const { return QString::fromStdString(_editor.CurrentGameTitle()); }
    QStringList fonts() const;
    bool pickerShown() const { return _pickerShown; }
    QVariantList categories() const { return _categories; }
    bool presetsShown() const { return _presets.IsOpen(); }
    QStringList presetNames() const;
    QString suggestedName() const { return _suggestedName; }
    QStringList defaultChoices() const;
    int defaultChoice() const { return _presets.DefaultChoice(); }

    /// Opens the editor on a logo for a caller without an answer of its own (the answer goes to the last one).
    Q_INVOKABLE void editLogo(const QString& logoJson, const QString& theme, const QString& gameTitle);

    // The canvas: taps, body drags and handle drags, movements in logo units (x right, y up).
    Q_INVOKABLE void tapLayer(int index);
    Q_INVOKABLE void beginDrag(int index);
    Q_INVOKABLE void moveBy(int index, qreal dx, qreal dy);
    /// `handle`: 0 width, 1 height, 2 both in proportion.
    Q_INVOKABLE void resizeBy(int index, int handle, qreal dx, qreal dy);
    Q_INVOKABLE void rotateBy(int index, qreal dx);
    Q_INVOKABLE void endDrag(int index);
    Q_INVOKABLE void deselect();

    // The inspector.
    Q_INVOKABLE void setPositionField(bool vertical, const QString& text);
    Q_INVOKABLE void setSizeField(bool vertical, const QString& text);
    Q_INVOKABLE void setRotation(qreal value);
    Q_INVOKABLE void setText(const QString& text);
    Q_INVOKABLE void setFont(int font);
    Q_INVOKABLE void setStyle(int entry, bool on);
    Q_INVOKABLE void stepAlignment();
    Q_INVOKABLE void changeColouring(int choice);
    Q_INVOKABLE void setSingleColour(const QColor& colour);
    Q_INVOKABLE void setGradientColour(int entry, const QColor& colour);
    Q_INVOKABLE void setGradientAngle(qreal value);
    Q_INVOKABLE void setCornerColour(int entry, const QColor& colour);
    Q_INVOKABLE void changeLayer(int step);
    Q_INVOKABLE void removeObject();

    // The background panel.
    Q_INVOKABLE void editBackground();
    Q_INVOKABLE void closeBackground();
    Q_INVOKABLE void changeBackgroundColouring(int choice);
    Q_INVOKABLE void setBackgroundSingleColour(const QColor& colour);
    Q_INVOKABLE void setBackgroundGradientColour(int entry, const QColor& colour);
    Q_INVOKABLE void setBackgroundGradientAngle(qreal value);
    Q_INVOKABLE void setBackgroundCornerColour(int entry, const QColor& colour);
    Q_INVOKABLE void clearBackgroundSprite();

    // The picture picker: "add" a layer, "change" the selected layer's picture, or the "background".
    Q_INVOKABLE void openPicker(const QString& purpose);
    Q_INVOKABLE void selectSprite(const QString& key);
    Q_INVOKABLE void closePicker();

    /// A new word layer; false for an empty text.
    Q_INVOKABLE bool confirmNewText(const QString& text);

    Q_INVOKABLE void confirm();
    /// Closes without confirming; the caller is not told.
    Q_INVOKABLE void cancel();

    // The presets panel.
    Q_INVOKABLE void openPresets();
    Q_INVOKABLE bool nameTaken(const QString& name) const;
    Q_INVOKABLE bool addPreset(const QString& name);
    Q_INVOKABLE void updatePreset(const QString& name);
    Q_INVOKABLE void loadPreset(const QString& name);
    Q_INVOKABLE void removePreset(const QString& name);
    Q_INVOKABLE void setDefaultPreset(int entry);
    Q_INVOKABLE void closePresets();

Q_SIGNALS:
    void openedChanged();
    void changed();
    void pickerChanged();
    void presetsChanged();
    /// A dragged layer snapped onto the vertical (true) or horizontal centre line.
    void alignmentFlash(bool vertical);

private:
    void Refresh();
    void RefreshPresets();
    void BuildCategories();
    const CustomImageObjectEditor* Current() const;
    template <typename Operation> void Run(const char* where, Operation&& operation);

    CustomImageEditor _editor;
    ImagesEditorPresetsPanel _presets;
    QString _logo;
    QVariantList _layers;
    bool _pickerShown = false;
    QString _pickerPurpose;
    QVariantList _categories;
    QString _suggestedName;
};

} // namespace brannoch
