/*
 * Passes what the player does in QML to the CompanyWizard it owns and answers with the broad
 * changed signal, which makes QML read the properties again. Founding a company spans several
 * frames: applyMods raises the blocker and prepares the slot, CopyFrame polls the mods copy, and
 * CreateSave stores the logo and founds the company. Without ticked mods applyMods goes straight
 * to CreateSave. A failure on this path ends in Fail, which lowers the blocker and keeps the
 * player's choices for another try.
 */
#include "menu/ui/wizard/CompanyWizardScreen.h"

#include "core/saves/SavesController.h"
#include "core/text/FontsController.h"
#include "core/text/LanguageController.h"
#include "interface/audio/Feedback.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "menu/CompanyCreationController.h"
#include "menu/wizard/CompanyNameCheck.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tweener.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <fmt/format.h>

namespace brannoch {

namespace {
// Labels count from 1 while positions count from 0, so the entry "1" stands for portrait 0. A
// count of zero gives an empty list.
QStringList Numbered(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QString::number(i);
    return items;
}
// After the last mod the spinner turns on a little while it fades, then the company is founded.
constexpr float CopiedTurn = 125;
constexpr float CopiedFade = 0.25f;
// The wait starts together with the turn and lasts twice as long, so the spinner has come to rest
// before CreateSave runs.
constexpr float CopiedWait = 0.5f;
} // namespace

CompanyWizardScreen::CompanyWizardScreen(QObject* parent)
    : QObject(parent)
{
    // Labels, difficulty names and the start button's text come from the language tables, so a new
    // language has to make QML read them again.
    _language = LanguageController::LANGUAGE_CHANGED_EVENT().connect([this] { Q_EMIT changed(); });
}

CompanyWizardScreen::~CompanyWizardScreen()
{
    // The tweens and both connections hold lambdas with a bare this. A sigc::connection does not
    // disconnect by itself when destroyed, so each is ended here before the object goes.
    Tweener::Instance().Kill(this);
    _frames.disconnect();
    _language.disconnect();
}

void CompanyWizardScreen::setCharacterName(const QString& name)
{
    _wizard.characterName = name.toStdString();
    Q_EMIT changed();
}

void CompanyWizardScreen::setGender(int gender)
{
    // SetGender throws for anything but 0 and 1 before it stores a value, so the old choice stays.
    // The changed signal goes out either way, and a bound control then shows the value that really
    // holds.
    Guarded("Choosing the character's gender", [&] { _wizard.SetGender(gender); });
    Q_EMIT changed();
}

void CompanyWizardScreen::setPortrait(int portrait)
{
    Guarded("Choosing the character's portrait", [&] { _wizard.SetPortrait(portrait); });
    Q_EMIT changed();
}

QStringList CompanyWizardScreen::portraits() const
{
    return Numbered(_wizard.PortraitsNumber());
}

void CompanyWizardScreen::setSkillPosition(int position)
{
    Guarded("Choosing the character's skills", [&] { _wizard.SetSkillPosition(position); });
    Q_EMIT changed();
}

QStringList CompanyWizardScreen::skillPositions() const
{
    QStringList items;
    // Gives "35 / 65" first and "65 / 35" last, technology before design. An entry's index is the
    // position that setSkillPosition takes.
    for (const int share : CompanyWizard::TechnologyShares)
        items << QString::fromStdString(fmt::format("{} / {}", share, 100 - share));
    return items;
}

void CompanyWizardScreen::setTitle(const QString& title)
{
    _wizard.title = title.toStdString();
    Q_EMIT changed();
}

QString CompanyWizardScreen::titlePreview() const
{
    // Only the preview is trimmed. The title itself stays as typed, so a space typed at the end is
    // still there when the next word follows.
    return QString::fromStdString(CompanyCreationController::Trimmed(_wizard.title));
}

void CompanyWizardScreen::setTitleFont(int font)
{
    // A font out of range is ignored without an error, and the changed signal puts the control
    // back on the current one.
    if (font >= 0 && font < FontsController::GetFontsNumber())
        _wizard.titleFont = font;
    Q_EMIT changed();
}

QStringList CompanyWizardScreen::fonts() const
{
    QStringList items;
    for (const GameFont& font : FontsController::Fonts())
        items << QString::fromStdString(font.family);
    return items;
}

QString CompanyWizardScreen::fontFamily() const
{
    QString family;
    Guarded("Showing the studio's lettering",
        [&] { family = QString::fromStdString(FontsController::GetFont(_wizard.titleFont).family); });
    return family;
}

QStringList CompanyWizardScreen::logoKeys() const
{
    QStringList keys;
    for (const std::string_view key : CompanyWizard::LogoKeys)
        keys << QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    return keys;
}

QString CompanyWizardScreen::logoPreviewKey() const
{
    // Choosing a gallery picture leaves logoKey on the former logo until founding writes the
    // picture, so the preview needs the key held by _galleryLogo.
    if (_wizard.LogoFromGallery())
        return QString::fromStdString(_galleryLogo.PreviewKey());
    return logoKey();
}

void CompanyWizardScreen::openLogoFromGallerySelection()
{
    _galleryLogo.Open(
        [this](Picture picture) {
            // The picture moves into the wizard. SetGalleryLogo throws for an empty one, so true
            // is returned only for a picture it has taken.
            _wizard.SetGalleryLogo(std::move(picture));
            return true;
        },
        [this] { Q_EMIT changed(); });
}

QColor CompanyWizardScreen::color1() const
{
    return ToQColor(_wizard.gradientColor1);
}

void CompanyWizardScreen::setColor1(const QColor& colour)
{
    _wizard.gradientColor1 = FromQColor(colour);
    Q_EMIT changed();
}

QColor CompanyWizardScreen::color2() const
{
    return ToQColor(_wizard.gradientColor2);
}

void CompanyWizardScreen::setColor2(const QColor& colour)
{
    _wizard.gradientColor2 = FromQColor(colour);
    Q_EMIT changed();
}

QString CompanyWizardScreen::angleText() const
{
    // The angle is kept in whole degrees, so the cast loses nothing: a slider at 0.25 shows as
    // -90º.
    return QString::number(static_cast<int>(_wizard.GradientAngle())) + QStringLiteral("º");
}

void CompanyWizardScreen::setDifficulty(int position)
{
    Guarded("Choosing the difficulty", [&] { _wizard.SetDifficultyPosition(position); });
    Q_EMIT changed();
}

QStringList CompanyWizardScreen::difficulties() const
{
    // The order has to match CompanyWizard::Difficulties, because the index chosen here is used as
    // a position in that array.
    return { QString::fromStdString(LanguageController::GetCapString("vantor_mode")),
        QString::fromStdString(LanguageController::GetCapString("normal_mode")),
        QString::fromStdString(LanguageController::GetCapString("hard_mode")) };
}

QVariantList CompanyWizardScreen::mods() const
{
    QVariantList rows;
    // Rows keep the order of ModRows, since toggleMod receives the row's index.
    for (const CompanyWizard::ModRow& row : _wizard.ModRows()) {
        QVariantMap entry;
        entry["title"] = QString::fromStdString(row.mod.config.title);
        entry["creator"] = QString::fromStdString(row.mod.config.creator);
        entry["selected"] = row.selected;
        rows << entry;
    }
    return rows;
}

QString CompanyWizardScreen::startText() const
{
    // This is tested first because _copy is still set after the last mod has been copied; the
    // other way round the progress text would stay.
    if (_copied)
        return QString::fromStdString(LanguageController::GetCapString("wizard_mods_copied"));
    if (_copy)
        return QString::fromStdString(fmt::format(
            fmt::runtime(LanguageController::GetCapString("wizard_copying_mods")), _copy->Index(), _copy->Count()));
    return QString::fromStdString(_wizard.StartButtonText());
}

void CompanyWizardScreen::play()
{
    Guarded("Starting the game", [&] {
        if (CompanyCreationController::Play())
            Feedback::Click();
        else
            startNewGame();
    });
}

void CompanyWizardScreen::startNewGame()
{
    Guarded("Opening the new company wizard", [&] {
        // Start refuses while custom data files are on and the player has not accepted them. Then
        // only the warning is raised and the menu is not asked to open the page.
        if (!_wizard.Start(SavesController::GetBoolSetting("custom_data_files", false))) {
            _customDataWarning = true;
            Feedback::Error();
            Q_EMIT changed();
            return;
        }
        Feedback::Swipe();
        Q_EMIT changed();
        Q_EMIT openRequested();
    });
}

void CompanyWizardScreen::ignoreCustomDataFilesWarning()
{
    _customDataWarning = false;
    // The acceptance must be noted before startNewGame, or Start would refuse again and bring the
    // warning back.
    _wizard.IgnoreCustomDataFilesWarning();
    Q_EMIT changed();
    startNewGame();
}

void CompanyWizardScreen::disableCustomDataFiles()
{
    Guarded("Switching the custom data files off", [&] {
        _customDataWarning = false;
        Q_EMIT changed();
        // The setting is saved before quitting is requested. If saving throws, quit is not reached
        // and the game stays open.
        SavesController::SetBoolSetting("custom_data_files", false);
        SavesController::Save();
        QCoreApplication::quit();
    });
}

void CompanyWizardScreen::confirmCharacterSettings()
{
    Guarded("Confirming the character", [&] {
        if (!_wizard.ConfirmCharacter()) {
            Feedback::Error();
            Q_EMIT characterNameRefused();
            return;
        }
        Feedback::Swipe();
        // The wizard is already on its new page when pageSwitched goes out, so a handler that
        // reads page gets the page being entered.
        Q_EMIT changed();
        Q_EMIT pageSwitched(true);
    });
}

void CompanyWizardScreen::confirmStudioSettings()
{
    Guarded("Confirming the studio", [&] {
        // The installed mods are fetched anew at each press. With none installed there is nothing
        // to choose, and the Apply case founds the company from the studio page.
        switch (_wizard.ConfirmStudio(CompanyNameCheck::StartCheckNameUnique, ModdingManager::GetAvailableMods())) {
        case CompanyWizard::StudioConfirm::Refused:
            Feedback::Error();
            Q_EMIT titleRefused();
            return;
        case CompanyWizard::StudioConfirm::ShowMods:
            Feedback::Swipe();
            Q_EMIT changed();
            Q_EMIT pageSwitched(true);
            return;
        case CompanyWizard::StudioConfirm::Apply:
            applyMods();
            return;
        }
    });
}

void CompanyWizardScreen::openLogoSelection()
{
    _wizard.OpenLogoGrid();
    Q_EMIT changed();
}

void CompanyWizardScreen::selectLogo(int index)
{
    Guarded("Choosing the logo", [&] {
        // A negative index turns into a huge unsigned one, which the bounds check inside
        // SelectLogo rejects. The logo then stays and no click sounds.
        _wizard.SelectLogo(static_cast<std::size_t>(index));
        Feedback::Click();
    });
    Q_EMIT changed();
}

void CompanyWizardScreen::setAngleSlider(qreal value)
{
    Guarded("Turning the logo's gradient", [&] { _wizard.SetAngleSlider(static_cast<float>(value)); });
    Q_EMIT changed();
}

void CompanyWizardScreen::openDifficultiesInfo()
{
    _wizard.OpenDifficultiesInfo();
    Q_EMIT changed();
}

void CompanyWizardScreen::openSandboxInfo()
{
    _wizard.OpenSandboxInfo();
    Q_EMIT changed();
}

void CompanyWizardScreen::closeStudioView()
{
    _wizard.CloseStudioView();
    Q_EMIT changed();
}

void CompanyWizardScreen::clickSandboxButton()
{
    _wizard.ToggleSandbox();
    Feedback::Click();
    Q_EMIT changed();
}

void CompanyWizardScreen::toggleMod(int row)
{
    Guarded("Ticking a mod", [&] {
        _wizard.ToggleMod(static_cast<std::size_t>(row));
        Feedback::Click();
    });
    Q_EMIT changed();
}

void CompanyWizardScreen::applyMods()
{
    // A second press during founding would prepare a slot again and replace the running copy.
    if (_blocked)
        return;
    _blocked = true;
    Q_EMIT changed();
    const bool started = Guarded("Preparing the new slot", [&] {
        const int slot = CompanyCreationController::NextSlot();
        CompanyCreationController::PrepareSlotFolder(slot);
        if (_wizard.SelectedMods().empty()) {
            CreateSave();
            return;
        }
        _copy = std::make_unique<ModsCopy>(_wizard.SelectedMods(), SavesController::GetSaveDirectory(slot));
        _copied = false;
        // From here CopyFrame drives the work. The connection lasts until the copy ends, Fail runs
        // or the screen is destroyed.
        _frames = FrameClock::Instance().onFrame.connect([this](double seconds) { CopyFrame(seconds); });
        Q_EMIT changed();
    });
    // CreateSave reports its own failure through Fail and returns normally, so this branch does
    // not report it twice.
    if (!started)
        Fail("the new slot could not be prepared");
}

void CompanyWizardScreen::CopyFrame(double seconds)
{
    if (!_copy || _copied)
        return;
    // Remembered before polling so that changed, which refreshes nearly the whole screen, goes out
    // only when the copy moves on to another mod.
    const int index = _copy->Index();
    ModsCopy::State state = ModsCopy::State::Copying;
    if (!Guarded("Copying the mods", [&] { state = _copy->Poll(); })) {
        Fail("the mods could not be copied");
        return;
    }
    // Scaling by the elapsed time keeps the speed independent of the frame rate: a frame of 0.02
    // seconds turns the spinner by 10 degrees.
    _spinnerRotation -= LoadingCircleSpeed * static_cast<float>(seconds);
    Q_EMIT spinnerChanged();
    if (state == ModsCopy::State::Copying) {
        if (_copy->Index() != index)
            Q_EMIT changed();
        return;
    }
    _frames.disconnect();
    _copied = true;
    Q_EMIT changed();
    // The tween counts from this fixed angle. Reading the member in each step would add up the
    // turns: at t = 0.4 the spinner stands 50 degrees past it.
    const float from = _spinnerRotation;
    Tweener::Instance().Run(this, CopiedFade, [this, from](float t) {
        _spinnerRotation = from - CopiedTurn * t;
        Q_EMIT spinnerChanged();
    });
    // Run under the same owner as the turn, so one Kill cancels both, including a founding that
    // has not begun.
    Tweener::Instance().Delay(this, CopiedWait, [this] { CreateSave(); });
}

void CompanyWizardScreen::CreateSave()
{
    bool created = false;
    const bool ran = Guarded("Founding the company", [&] {
        // Must come before Company, which copies logoKey; only after this call does that key name
        // the gallery picture.
        _wizard.StoreGalleryLogo();
        created = CompanyCreationController::CreateSaveInPreparedSlot(_wizard.Company());
    });
    // The step can fail in two ways: by not running through, or by reporting that no save was
    // created.
    if (!ran || !created) {
        Fail("the new slot could not be loaded");
        return;
    }
    // The scene change ends the wizard; it keeps its blocker until then.
}

void CompanyWizardScreen::Fail(const std::string& why)
{
    Log::Warning("The company was not founded: " + why);
    _frames.disconnect();
    // Cancels a waiting CreateSave before the copy is dropped. The ticked mods and other choices
    // are kept, so applyMods can start over.
    Tweener::Instance().Kill(this);
    _copy.reset();
    _copied = false;
    _blocked = false;
    Feedback::Error();
    Q_EMIT changed();
    Q_EMIT creationFailed();
}

void CompanyWizardScreen::closeButtonClick()
{
    // Leaving is refused during founding, which still reads the wizard's choices.
    if (_blocked)
        return;
    const CompanyWizard::Back back = _wizard.GoBack();
    Q_EMIT changed();
    switch (back) {
    case CompanyWizard::Back::ModsToStudio:
    case CompanyWizard::Back::StudioToCharacter:
        Feedback::Swipe();
        Q_EMIT pageSwitched(false);
        return;
    case CompanyWizard::Back::Close:
        Q_EMIT closeRequested();
        return;
    // Closing a sub-page of the studio needs no page switch; the changed signal above is enough.
    default:
        return;
    }
}

} // namespace brannoch
