/*
 * Runs an export or import of all saves as a round trip through QML. A button sets busy and calls
 * FileUtility. As the installed FileSheets, the screen stores the callback it is given and asks
 * QML for a dialog, and the dialog's answer takes that callback out and calls it. The outcome
 * clears busy and pulses the icon. An answer may come after the screen is gone, so it checks a
 * shared token first.
 */
#include "SaveTransferScreen.h"

#include "core/utility/FileUtility.h"
#include "interface/animation/Animations.h"
#include "interface/audio/Feedback.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace brannoch {

namespace {
std::filesystem::path LocalPath(const QUrl& url)
{
    // Only a local file is a path; the address's text is never pasted into one.
    const QByteArray encoded = QFile::encodeName(url.toLocalFile());
    return std::filesystem::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
}
} // namespace

SaveTransferScreen::SaveTransferScreen(QObject* parent)
    : QObject(parent)
{
    // Installed before the check below, so that this screen, whose CanExport is true, is already
    // in place when it runs.
    FileSheets::Install(this);
    _shown = FileUtility::CheckCanExportFile();
}

SaveTransferScreen::~SaveTransferScreen()
{
    *_alive = false;
    FileSheets::Withdraw(this);
}

QUrl SaveTransferScreen::startFolder() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // QDir takes an empty path as the working directory, which exists, so emptiness is tested
    // separately.
    if (!documents.isEmpty() && QDir(documents).exists())
        return QUrl::fromLocalFile(documents);
    return QUrl::fromLocalFile(QDir::homePath());
}

QString SaveTransferScreen::archiveName() const
{
    return QString::fromStdString(FileUtility::ExportPath().filename().string());
}

void SaveTransferScreen::attach(QQuickItem* importIcon, QQuickItem* exportIcon)
{
    _importIcon = importIcon;
    _exportIcon = exportIcon;
}

void SaveTransferScreen::SetBusy(bool busy)
{
    // An unchanged value sends no signal; a new one is stored before the signal so that bindings
    // read it.
    if (_busy == busy)
        return;
    _busy = busy;
    Q_EMIT busyChanged();
}

void SaveTransferScreen::Pulse(QQuickItem* icon, bool success)
{
    if (success)
        Feedback::Success();
    else
        Feedback::Error();
    // The icon is null before attach and again once QML destroys the item, since QPointer clears
    // itself. The feedback above is given either way.
    if (icon)
        Animations::Instance().PulseColorAnimation(*QuickElement::For(icon), success ? SuccessPulse : FailurePulse);
}

void SaveTransferScreen::exportSaves()
{
    if (_busy)
        return;
    // Set before the call: if the answer came inside ExportSave and busy were set afterwards, it
    // would stay true.
    SetBusy(true);
    std::weak_ptr<bool> alive = _alive;
    const auto answer = [this, alive](bool success) {
        // After the screen's end the token is expired or false, and the answer returns before it
        // touches any member.
        if (const auto token = alive.lock(); !token || !*token)
            return;
        SetBusy(false);
        Pulse(_exportIcon, success);
    };
    Guarded("Exporting the saves",
        [&] { FileUtility::ExportSave([answer] { answer(true); }, [answer] { answer(false); }); });
}

void SaveTransferScreen::importSaves()
{
    if (_busy)
        return;
    SetBusy(true);
    std::weak_ptr<bool> alive = _alive;
    // A good archive replaces every save and opens the menu again; only a refusal comes back here.
    Guarded("Importing saves", [&] {
        FileUtility::ImportSave([this, alive] {
            if (const auto token = alive.lock(); !token || !*token)
                return;
            SetBusy(false);
            Pulse(_importIcon, false);
        });
    });
}

void SaveTransferScreen::ExportFile(const std::filesystem::path& file, Exported done)
{
    _archive = file;
    _exported = std::move(done);
    Q_EMIT exportDialogRequested();
}

// The extension goes unused here: the signal that asks for the dialog carries no argument.
void SaveTransferScreen::PickFile(const std::string&, Picked picked)
{
    _picked = std::move(picked);
    Q_EMIT importDialogRequested();
}

void SaveTransferScreen::exportChosen(const QUrl& target)
{
    // Taking the callback out first means a second answer finds nothing, and the member is free if
    // done starts another export.
    Exported done = std::exchange(_exported, {});
    if (!done)
        return;
    bool copied = false;
    if (target.isLocalFile()) {
        try {
            const std::filesystem::path path = LocalPath(target);
            FileUtility::RetryIO([&] { FileSystem::Current().CopyFile(_archive, path); });
            // Reached only when the copy did not throw; a failed copy or a target that is not a
            // local file reports false.
            copied = true;
        } catch (const std::exception& error) {
            Log::Error(std::string("The saves cannot be written to the chosen file: ") + error.what());
        }
    }
    Guarded("Ending the export", [&] { done(copied); });
}

void SaveTransferScreen::exportCancelled()
{
    if (Exported done = std::exchange(_exported, {}))
        Guarded("Ending the export", [&] { done(false); });
}

void SaveTransferScreen::importChosen(const QUrl& file)
{
    Picked picked = std::exchange(_picked, {});
    if (!picked)
        return;
    std::optional<std::filesystem::path> path;
    if (file.isLocalFile())
        path = LocalPath(file);
    // A file that is not local arrives as an empty optional, the same as a cancel.
    Guarded("Importing the chosen saves", [&] { picked(std::move(path)); });
}

void SaveTransferScreen::importCancelled()
{
    if (Picked picked = std::exchange(_picked, {}))
        Guarded("Ending the import", [&] { picked(std::nullopt); });
}

} // namespace brannoch
