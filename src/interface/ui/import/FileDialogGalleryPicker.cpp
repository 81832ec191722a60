/*
 * Turns a pick request into signals for a file dialog and hands back its answer: PickFile stores
 * the callback and raises openRequested, and choose or cancel then reach Answer, which calls the
 * callback with a path or nullopt.
 */
#include "FileDialogGalleryPicker.h"

#include "interface/ui/ScreenGuard.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace brannoch {

FileDialogGalleryPicker::FileDialogGalleryPicker(QObject* parent)
    : QObject(parent)
{
    GalleryPicker::Install(this);
}

FileDialogGalleryPicker::~FileDialogGalleryPicker()
{
    GalleryPicker::Withdraw(this);
}

void FileDialogGalleryPicker::PickFile(const std::string& title, const std::string&, Picked picked)
{
    _title = QString::fromStdString(title);
    _picked = std::move(picked);
    _busy = true;
    Q_EMIT busyChanged();
    Q_EMIT openRequested();
}

QUrl FileDialogGalleryPicker::startFolder() const
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QDir(pictures).exists())
        return QUrl::fromLocalFile(pictures);
    return QUrl::fromLocalFile(QDir::homePath());
}

void FileDialogGalleryPicker::choose(const QUrl& file)
{
    // Only a local file is a path; the address's text is never pasted into one, so "#", "?" or "%" in a file
    // name stay part of the name.
    if (!file.isLocalFile()) {
        Answer(std::nullopt);
        return;
    }
    // encodeName gives the bytes that the local file system uses for the name.
    const QByteArray encoded = QFile::encodeName(file.toLocalFile());
    Answer(std::filesystem::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()))));
}

void FileDialogGalleryPicker::cancel()
{
    Answer(std::nullopt);
}

void FileDialogGalleryPicker::Answer(std::optional<std::filesystem::path> path)
{
    // One answer per request: a cancel that arrives after a choice finds `_busy` false and does
    // nothing.
    if (!_busy)
        return;
    _busy = false;
    Q_EMIT busyChanged();
    // The callback leaves the member before it runs, so it may call PickFile again without its new
    // callback being cleared here.
    Picked picked = std::move(_picked);
    _picked = {};
    if (picked)
        Guarded("Opening the chosen picture", [&] { picked(std::move(path)); });
}

} // namespace brannoch
