#pragma once

#include "SaveSlotsModel.h"
#include "menu/slots/SaveSelectorController.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The save list page of the main menu: the slots with their companies, and the backups of one of them. Each
/// operation answers whether it went ahead, so that the page can sound a refusal.
class SaveSelectorScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* slots READ slots CONSTANT)
    Q_PROPERTY(int slotCount READ slotCount NOTIFY changed)
    Q_PROPERTY(QVariantList backups READ backups NOTIFY backupsChanged)
    Q_PROPERTY(QString backupsCompany READ backupsCompany NOTIFY backupsChanged)
    Q_PROPERTY(bool backupsShown READ backupsShown NOTIFY pagesChanged)
    Q_PROPERTY(qreal opacity READ opacity NOTIFY pagesChanged)
    Q_PROPERTY(bool active READ active NOTIFY pagesChanged)
    Q_PROPERTY(bool interactive READ interactive NOTIFY pagesChanged)
    Q_PROPERTY(qreal listOpacity READ listOpacity NOTIFY pagesChanged)
    Q_PROPERTY(bool listActive READ listActive NOTIFY pagesChanged)
    Q_PROPERTY(qreal backupsOpacity READ backupsOpacity NOTIFY pagesChanged)
    Q_PROPERTY(bool backupsActive READ backupsActive NOTIFY pagesChanged)
    Q_PROPERTY(bool cloudBlockShown READ cloudBlockShown NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(bool cloudSignedIn READ cloudSignedIn NOTIFY changed)
    Q_PROPERTY(QString deprecationText READ deprecationText NOTIFY changed)
    Q_PROPERTY(qreal deprecationOpacity READ deprecationOpacity NOTIFY pagesChanged)
    Q_PROPERTY(bool deprecationActive READ deprecationActive NOTIFY pagesChanged)
    Q_PROPERTY(QColor successFlash READ successFlash CONSTANT)
    Q_PROPERTY(QColor failureFlash READ failureFlash CONSTANT)
    Q_PROPERTY(int flashHoldTime READ flashHoldTime CONSTANT)

public:
    explicit SaveSelectorScreen(QObject* parent = nullptr);
    ~SaveSelectorScreen() override;

    QObject* slots() { return &_model; }
    int slotCount() const { return static_cast<int>(_selector->Rows().size()); }
    QVariantList backups() const { return _backups; }
    QString backupsCompany() const { return _backupsCompany; }
    bool backupsShown() const { return _selector->BackupsShown(); }
    qreal opacity() const { return _selector->Page().Alpha(); }
    bool active() const { return _selector->Page().Active(); }
    bool interactive() const { return _selector->Page().Interactive(); }
    qreal listOpacity() const { return _selector->SlotList().Alpha(); }
    bool listActive() const { return _selector->SlotList().Active(); }
    qreal backupsOpacity() const { return _selector->BackupsPage().Alpha(); }
    bool backupsActive() const { return _selector->BackupsPage().Active(); }
    bool cloudBlockShown() const { return _selector->CloudBlockShown(); }
    /// A slot is loaded, so "Play" continues it.
    bool hasSelection() const;
    /// The colours a cloud button flashes in.
    QColor successFlash() const { return QColor(65, 150, 75); }
    QColor failureFlash() const { return QColor(200, 40, 40); }
    /// How long a flash stays before it fades, in milliseconds.
    int flashHoldTime() const { return 2000; }
    bool cloudSignedIn() const { return _selector->CloudSignedIn(); }
    QString deprecationText() const { return QString::fromStdString(_selector->DeprecationText()); }
    qreal deprecationOpacity() const { return _selector->DeprecationPanel().Alpha(); }
    bool deprecationActive() const { return _selector->DeprecationPanel().Active(); }

    /// The cloud block's buttons (phones).
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void saveToCloud();
    Q_INVOKABLE void loadFromCloud();
    Q_INVOKABLE void confirmCloudLoad();
    Q_INVOKABLE void cancelCloudLoad();

    /// The menu's saves button.
    Q_INVOKABLE void open();
    /// The back button: from the backups to the slots, otherwise the page closes.
    Q_INVOKABLE void close();
    /// Closes the page for the next one, which opens behind the same overlay.
    Q_INVOKABLE void handOver();
    /// Loads the slot; false when it could not be read.
    Q_INVOKABLE bool select(int slot);
    Q_INVOKABLE bool duplicate(int slot);
    Q_INVOKABLE bool remove(int slot);
    Q_INVOKABLE void openBackups(int slot);
    /// Sets the shown slot back to the backup; false when its folder is gone.
    Q_INVOKABLE bool restore(int index);

Q_SIGNALS:
    void changed();
    void backupsChanged();
    void pagesChanged();
    /// A cloud button's answer: "signIn", "upload" or "download", green or red.
    void cloudFlash(const QString& button, bool success);

private:
    void Follow(int removed = -1);

    std::unique_ptr<SaveSelectorController> _selector;
    SaveSlotsModel _model;
    QVariantList _backups;
    QString _backupsCompany;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
