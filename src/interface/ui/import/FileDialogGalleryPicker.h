#pragma once

#include "platform/images/GalleryPicker.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The gallery on a desktop: the scene's file dialog, which this object opens and whose answer it hands on. It
/// is the scene's picker while it lives.
class FileDialogGalleryPicker : public QObject, public GalleryPicker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY openRequested)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)

public:
    explicit FileDialogGalleryPicker(QObject* parent = nullptr);
    ~FileDialogGalleryPicker() override;

    bool IsBusy() const override { return _busy; }
    void PickFile(const std::string& title, const std::string& typeFilter, Picked picked) override;

    QString title() const { return _title; }
    bool busy() const { return _busy; }
    /// Where the dialog opens: the player's pictures, else the home folder.
    QUrl startFolder() const;

    /// The dialog's answer: the chosen file, which is opened by its local path.
    Q_INVOKABLE void choose(const QUrl& file);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void openRequested();
    void busyChanged();

private:
    void Answer(std::optional<std::filesystem::path> path);

    QString _title;
    bool _busy = false;
    Picked _picked;
};

} // namespace brannoch
