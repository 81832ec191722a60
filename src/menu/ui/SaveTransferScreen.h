#pragma once

#include "interface/animation/AnimatedElement.h"
#include "platform/files/FileSheets.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// The settings' import and export of all saves: two buttons whose icons pulse green or red with the matching sound
/// and haptic. On a desktop it is the device's export sheet and file picker while it lives: its QML opens a file
/// dialog for each, and the chosen place receives the archive or gives the one to import.
class SaveTransferScreen : public QObject, public FileSheets {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QUrl startFolder READ startFolder CONSTANT)
    Q_PROPERTY(QString archiveName READ archiveName CONSTANT)

public:
    /// The colours the icons pulse to.
    static constexpr Rgba SuccessPulse { 75 / 255.0f, 200 / 255.0f, 75 / 255.0f, 1 };
    static constexpr Rgba FailurePulse { 200 / 255.0f, 75 / 255.0f, 75 / 255.0f, 1 };

    explicit SaveTransferScreen(QObject* parent = nullptr);
    ~SaveTransferScreen() override;

    /// Shown only where the device can export files.
    bool shown() const { return _shown; }
    /// True while a dialog is open or an export or import runs.
    bool busy() const { return _busy; }
    QUrl startFolder() const;
    QString archiveName() const;

    /// The icons that pulse.
    Q_INVOKABLE void attach(QQuickItem* importIcon, QQuickItem* exportIcon);
    Q_INVOKABLE void importSaves();
    Q_INVOKABLE void exportSaves();

    // The dialogs' answers.
    Q_INVOKABLE void exportChosen(const QUrl& target);
    Q_INVOKABLE void exportCancelled();
    Q_INVOKABLE void importChosen(const QUrl& file);
    Q_INVOKABLE void importCancelled();

    bool CanExport() const override { return true; }
    void ExportFile(const std::filesystem::path& file, Exported done) override;
    void PickFile(const std::string& extension, Picked picked) override;

Q_SIGNALS:
    void exportDialogRequested();
    void importDialogRequested();
    void busyChanged();

private:
    void SetBusy(bool busy);
    void Pulse(QQuickItem* icon, bool success);

    bool _shown = false;
    bool _busy = false;
    QPointer<QQuickItem> _importIcon;
    QPointer<QQuickItem> _exportIcon;
    std::filesystem::path _archive;
    Exported _exported;
    Picked _picked;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
