/*
 * Declares the QML face of the information page, with read access inline and the actions as
 * invokables. The getters keep no copies: each asks the owned InfoPanel at the moment QML reads
 * it. What keeps the view current is therefore the notify signal named in each property,
 * fadesChanged for opacity and motion, stateChanged for texts, the thanks list and usable flags. A
 * property added here needs the signal that the constructor raises for its source, or QML will go
 * on showing the old value.
 */
#pragma once

#include "menu/info/InfoPanel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The information page of the main menu: the studio's links, the thanks list, the other games' store pages and
/// the bug report form. Link rows carry their key, text key and icon; only configured links are listed.
class InfoPanelScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal opacity READ opacity NOTIFY fadesChanged)
    Q_PROPERTY(bool active READ active NOTIFY fadesChanged)
    Q_PROPERTY(bool interactive READ interactive NOTIFY fadesChanged)
    Q_PROPERTY(qreal mainOpacity READ mainOpacity NOTIFY fadesChanged)
    Q_PROPERTY(bool mainActive READ mainActive NOTIFY fadesChanged)
    Q_PROPERTY(qreal thanksOpacity READ thanksOpacity NOTIFY fadesChanged)
    Q_PROPERTY(bool thanksActive READ thanksActive NOTIFY fadesChanged)
    Q_PROPERTY(qreal reportOpacity READ reportOpacity NOTIFY fadesChanged)
    Q_PROPERTY(bool reportActive READ reportActive NOTIFY fadesChanged)
    Q_PROPERTY(qreal sendIconOpacity READ sendIconOpacity NOTIFY fadesChanged)
    Q_PROPERTY(qreal zipIconOpacity READ zipIconOpacity NOTIFY fadesChanged)
    Q_PROPERTY(qreal ringOpacity READ ringOpacity NOTIFY fadesChanged)
    Q_PROPERTY(qreal ringFill READ ringFill NOTIFY fadesChanged)
    Q_PROPERTY(qreal ringRotation READ ringRotation NOTIFY fadesChanged)
    Q_PROPERTY(bool bugReportUsable READ bugReportUsable NOTIFY stateChanged)
    Q_PROPERTY(bool sendUsable READ sendUsable NOTIFY stateChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY stateChanged)
    Q_PROPERTY(QString contact READ contact WRITE setContact NOTIFY stateChanged)
    Q_PROPERTY(QVariantList links READ links CONSTANT)
    Q_PROPERTY(QVariantList thanks READ thanks NOTIFY stateChanged)
    Q_PROPERTY(bool torvane2Shown READ torvane2Shown CONSTANT)
    Q_PROPERTY(bool sellwickShown READ sellwickShown CONSTANT)

public:
    explicit InfoPanelScreen(QObject* parent = nullptr);
    ~InfoPanelScreen() override;

    // The getters use _panel without a null check; it is made in the initializer list and not
    // replaced in this class.
    qreal opacity() const { return _panel->Page().Alpha(); }
    bool active() const { return _panel->Page().Active(); }
    bool interactive() const { return _panel->Page().Interactive(); }
    qreal mainOpacity() const { return _panel->MainView().Alpha(); }
    bool mainActive() const { return _panel->MainView().Active(); }
    qreal thanksOpacity() const { return _panel->ThanksView().Alpha(); }
    bool thanksActive() const { return _panel->ThanksView().Active(); }
    qreal reportOpacity() const { return _panel->BugReportView().Alpha(); }
    bool reportActive() const { return _panel->BugReportView().Active(); }
    // The icons and the ring go through Shown, while the pages above report opacity and active
    // state as two separate properties.
    qreal sendIconOpacity() const { return Shown(_panel->SendIcon()); }
    qreal zipIconOpacity() const { return Shown(_panel->ZipIcon()); }
    qreal ringOpacity() const { return Shown(_panel->Ring()); }
    qreal ringFill() const { return _panel->RingFill(); }
    qreal ringRotation() const { return _panel->RingSpin().Rotation(); }
    bool bugReportUsable() const { return _panel->BugReportUsable(); }
    bool sendUsable() const { return _panel->SendUsable(); }
    // Each read converts the panel's UTF-8 text into a new QString, so the setter's comparison
    // with description() works on the stored text, not on a cached one.
    QString description() const { return QString::fromStdString(_panel->Description()); }
    QString contact() const { return QString::fromStdString(_panel->Contact()); }
    void setDescription(const QString& text);
    void setContact(const QString& text);
    // Declared CONSTANT, so QML does not expect the list to change after its first read; a link
    // configured later would not appear by itself.
    QVariantList links() const;
    QVariantList thanks() const;
    // A static question to InfoPanel, also declared CONSTANT: the answer has to be settled before
    // QML first reads it.
    bool torvane2Shown() const { return InfoPanel::HasTorvane2Page(); }
    bool sellwickShown() const { return InfoPanel::HasSellwickPage(); }

    // The reference stays owned by this screen and must not be kept beyond the screen's life.
    InfoPanel& Panel() { return *_panel; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void openLink(const QString& key);
    Q_INVOKABLE void openThanks();
    Q_INVOKABLE void openBugReport();
    Q_INVOKABLE void send();
    // The index is a row position in the list that thanks() returned; out of range values are
    // ignored.
    Q_INVOKABLE void clickThank(int index);
    Q_INVOKABLE void openTorvane2();
    Q_INVOKABLE void openSellwick();

Q_SIGNALS:
    // Kept apart from stateChanged so that a step of a fade does not make QML rebuild the thanks
    // list or read the texts again.
    void fadesChanged();
    void stateChanged();
    /// A part of the form refuses or reports a failure: "placeholder", "description", "send" or "zip".
    void pulse(const QString& part);

private:
    // An inactive page counts as fully transparent whatever its alpha: inactive at 0.7 gives 0,
    // active at 0.7 gives 0.7. One number is then enough for QML to hide a part.
    static qreal Shown(const MenuPage& page) { return page.Active() ? page.Alpha() : 0; }

    std::unique_ptr<InfoPanel> _panel;
    // Holds every connection made in the constructor; one left out of this list would not be cut
    // by the destructor and could call into a destroyed screen.
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
