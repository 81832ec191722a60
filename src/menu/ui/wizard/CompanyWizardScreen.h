/*
 * Offers one CompanyWizard to QML as properties, invokable calls and signals. Most properties read
 * straight through to the wizard and share the changed signal, so one emission refreshes them
 * together, while the spinner has its own signal because it moves every frame of a copy. The state
 * kept beside the wizard is the custom data warning and the progress of founding: the blocker, the
 * mods copy and the spinner.
 */
#pragma once

#include "interface/ui/import/GalleryLogo.h"
#include "menu/wizard/CompanyWizard.h"
#include "menu/wizard/ModsCopy.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

/// The new company wizard of the main menu: the play button's way into a new company. It holds the wizard's
/// choices and pages, copies the chosen mods and founds the company behind its input blocker.
class CompanyWizardScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(int studioView READ studioView NOTIFY changed)
    Q_PROPERTY(bool customDataWarning READ customDataWarning NOTIFY changed)
    Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
    Q_PROPERTY(QString characterName READ characterName WRITE setCharacterName NOTIFY changed)
    Q_PROPERTY(int gender READ gender WRITE setGender NOTIFY changed)
    Q_PROPERTY(int portrait READ portrait WRITE setPortrait NOTIFY changed)
    Q_PROPERTY(QStringList portraits READ portraits NOTIFY changed)
    Q_PROPERTY(QString portraitKey READ portraitKey NOTIFY changed)
    Q_PROPERTY(int skillPosition READ skillPosition WRITE setSkillPosition NOTIFY changed)
    Q_PROPERTY(QStringList skillPositions READ skillPositions CONSTANT)
    Q_PROPERTY(qreal technologyShare READ technologyShare NOTIFY changed)
    Q_PROPERTY(QString technologyLabel READ technologyLabel NOTIFY changed)
    Q_PROPERTY(QString designLabel READ designLabel NOTIFY changed)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed)
    Q_PROPERTY(QString titlePreview READ titlePreview NOTIFY changed)
    Q_PROPERTY(int titleFont READ titleFont WRITE setTitleFont NOTIFY changed)
    Q_PROPERTY(QStringList fonts READ fonts CONSTANT)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY changed)
    Q_PROPERTY(QString logoKey READ logoKey NOTIFY changed)
    Q_PROPERTY(QString logoPreviewKey READ logoPreviewKey NOTIFY changed)
    Q_PROPERTY(bool logoFromGallery READ logoFromGallery NOTIFY changed)
    Q_PROPERTY(QStringList logoKeys READ logoKeys CONSTANT)
    Q_PROPERTY(QColor color1 READ color1 WRITE setColor1 NOTIFY changed)
    Q_PROPERTY(QColor color2 READ color2 WRITE setColor2 NOTIFY changed)
    Q_PROPERTY(qreal angle READ angle NOTIFY changed)
    Q_PROPERTY(QString angleText READ angleText NOTIFY changed)
    Q_PROPERTY(int difficulty READ difficulty WRITE setDifficulty NOTIFY changed)
    Q_PROPERTY(QStringList difficulties READ difficulties NOTIFY changed)
    Q_PROPERTY(QString difficultiesInfo READ difficultiesInfo NOTIFY changed)
    Q_PROPERTY(bool sandbox READ sandbox NOTIFY changed)
    Q_PROPERTY(QVariantList mods READ mods NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(bool copying READ copying NOTIFY changed)
    Q_PROPERTY(qreal spinnerRotation READ spinnerRotation NOTIFY spinnerChanged)

public:
    /// Degrees a second the spinner turns while mods are copied.
    static constexpr float LoadingCircleSpeed = 500;

    explicit CompanyWizardScreen(QObject* parent = nullptr);
    ~CompanyWizardScreen() override;

    // Reaches QML as a number in the order of the enum: 0 character, 1 studio, 2 mods. Reordering
    // the enum changes these values.
    int page() const { return static_cast<int>(_wizard.CurrentPage()); }
    // 0 is the studio page itself, 1 the logo grid, 2 the difficulty information and 3 the sandbox
    // information.
    int studioView() const { return static_cast<int>(_wizard.CurrentStudioView()); }
    // Raised when startNewGame is turned away and lowered by either answer,
    // ignoreCustomDataFilesWarning or disableCustomDataFiles.
    bool customDataWarning() const { return _customDataWarning; }
    // True from applyMods until a failure. After a successful founding it stays true.
    bool blocked() const { return _blocked; }
    QString characterName() const { return QString::fromStdString(_wizard.characterName); }
    // Takes any text; a blank name is refused only when the page is confirmed.
    void setCharacterName(const QString& name);
    int gender() const { return _wizard.Gender(); }
    void setGender(int gender);
    // Counts from 0, while the sprite keys count from 1: portrait 0 of gender 0 is
    // "character.male_1".
    int portrait() const { return _wizard.Portrait(); }
    void setPortrait(int portrait);
    QStringList portraits() const;
    QString portraitKey() const { return QString::fromStdString(_wizard.PortraitKey()); }
    // A position from 0 to 6 and not a percentage; the default of 3 means 50 / 50.
    int skillPosition() const { return _wizard.SkillPosition(); }
    void setSkillPosition(int position);
    QStringList skillPositions() const;
    // A fraction for the skill bars: a share of 35 gives 0.35. The divisor is a double because
    // integer division would give 0.
    qreal technologyShare() const { return _wizard.TechnologyShare() / 100.0; }
    QString technologyLabel() const { return QString::fromStdString(_wizard.TechnologyLabel()); }
    QString designLabel() const { return QString::fromStdString(_wizard.DesignLabel()); }
    QString title() const { return QString::fromStdString(_wizard.title); }
    void setTitle(const QString& title);
    QString titlePreview() const;
    int titleFont() const { return _wizard.titleFont; }
    void setTitleFont(int font);
    QStringList fonts() const;
    // Empty when the font cannot be fetched.
    QString fontFamily() const;
    // The built-in logo's key, even while a gallery picture is chosen; logoPreviewKey is the one
    // to draw.
    QString logoKey() const { return QString::fromStdString(_wizard.logoKey); }
    QStringList logoKeys() const;
    /// The sprite the previews show: the gallery picture while it is the logo, else the logo's.
    QString logoPreviewKey() const;
    // Turns false when a built-in logo is picked, and also once founding has stored the picture
    // under a logo key.
    bool logoFromGallery() const { return _wizard.LogoFromGallery(); }
    QColor color1() const;
    void setColor1(const QColor& colour);
    QColor color2() const;
    void setColor2(const QColor& colour);
    // Degrees from -180 to 180. It is changed through setAngleSlider, which takes the slider's 0
    // to 1 instead.
    qreal angle() const { return _wizard.GradientAngle(); }
    QString angleText() const;
    // The position in the selector, not the value of SaveInfo::Difficulty: 0 is Vantor, 1 Default
    // and 2 Hard.
    int difficulty() const { return _wizard.DifficultyPosition(); }
    void setDifficulty(int position);
    QStringList difficulties() const;
    QString difficultiesInfo() const { return QString::fromStdString(CompanyWizard::DifficultiesInfo()); }
    bool sandbox() const { return _wizard.Sandbox(); }
    // Empty until the mods page has been reached for the first time.
    QVariantList mods() const;
    QString startText() const;
    // Stays true after the last mod is copied, so the spinner can still be shown while it fades.
    bool copying() const { return _copy != nullptr; }
    // Degrees that only run downwards while turning and are not wrapped at a full circle.
    qreal spinnerRotation() const { return _spinnerRotation; }

    /// The play button: the loaded company, or the wizard for a new one.
    Q_INVOKABLE void play();
    // Ends in openRequested, or in customDataWarning when the player must answer first.
    Q_INVOKABLE void startNewGame();
    Q_INVOKABLE void ignoreCustomDataFilesWarning();
    Q_INVOKABLE void disableCustomDataFiles();
    Q_INVOKABLE void confirmCharacterSettings();
    // Has three outcomes: titleRefused, a switch to the mods page, or founding at once when no
    // mods are installed.
    Q_INVOKABLE void confirmStudioSettings();
    Q_INVOKABLE void openLogoSelection();
    // An index into logoKeys; one outside the list leaves the logo as it was.
    Q_INVOKABLE void selectLogo(int index);
    /// Opens the scene's crop dialog for a picture of the player's own.
    Q_INVOKABLE void openLogoFromGallerySelection();
    // The middle, 0.5, is 0 degrees.
    Q_INVOKABLE void setAngleSlider(qreal value);
    Q_INVOKABLE void openDifficultiesInfo();
    Q_INVOKABLE void openSandboxInfo();
    Q_INVOKABLE void closeStudioView();
    Q_INVOKABLE void clickSandboxButton();
    Q_INVOKABLE void toggleMod(int row);
    // Serves both the mods page and confirmStudioSettings, and does nothing while blocked.
    Q_INVOKABLE void applyMods();
    // Goes back one step at a time, from sub-page to studio to character, and asks to close only
    // from the character page.
    Q_INVOKABLE void closeButtonClick();

    // Changes made through this reference emit nothing, so QML shows them only after the next
    // changed signal.
    CompanyWizard& Wizard() { return _wizard; }

Q_SIGNALS:
    void changed();
    void spinnerChanged();
    /// The menu opens or closes the wizard's page through its frame.
    void openRequested();
    void closeRequested();
    /// A page switch: forward to the next page, or back.
    void pageSwitched(bool forward);
    /// The field was refused: its screen pulses it red.
    void characterNameRefused();
    void titleRefused();
    /// The company could not be founded; the wizard takes input again.
    void creationFailed();

private:
    // Takes the time since the last frame, in seconds.
    void CopyFrame(double seconds);
    void CreateSave();
    void Fail(const std::string& why);

    CompanyWizard _wizard;
    // Set for as long as a copy runs or its end is shown; Fail drops it, which makes copying
    // false.
    std::unique_ptr<ModsCopy> _copy;
    bool _customDataWarning = false;
    bool _blocked = false;
    float _spinnerRotation = 0;
    // The copy has ended and CreateSave is waiting or has run. CopyFrame ignores further frames.
    bool _copied = false;
    // Connected only during a copy, unlike _language, which lasts as long as the screen.
    sigc::connection _frames;
    sigc::connection _language;
    GalleryLogo _galleryLogo { "wizard.gallery_logo." };
};

} // namespace brannoch
