#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

class App;

/// An app's place on the desktop as its page declares it: its key, whether it is unlocked and may be opened now,
/// the ways into it that the launcher offers, and the window that opens and closes. The page binds the two rules
/// to what its subject says; the register does the rest.
class DesktopApp : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    Q_PROPERTY(bool unlocked READ unlocked WRITE setUnlocked NOTIFY rulesChanged)
    Q_PROPERTY(bool available READ available WRITE setAvailable NOTIFY rulesChanged)
    Q_PROPERTY(QQuickItem* window READ window WRITE setWindow NOTIFY windowChanged)
    /// Entries of the launcher's small menu: maps with "title" (a text key), "icon" and, optionally, "localize".
    Q_PROPERTY(QVariantList submenu READ submenu WRITE setSubmenu NOTIFY submenuChanged)
    Q_PROPERTY(bool opened READ opened NOTIFY openedChanged)
    /// Covers the screen while the app opens and closes; none for no picture. Read as each transition starts.
    Q_PROPERTY(QQuickItem* animImage READ animImage WRITE setAnimImage NOTIFY animImageChanged)

public:
    explicit DesktopApp(QObject* parent = nullptr);
    ~DesktopApp() override;

    QString key() const { return _key; }
    void setKey(const QString& key);
    bool unlocked() const { return _unlocked; }
    void setUnlocked(bool unlocked);
    bool available() const { return _available; }
    void setAvailable(bool available);
    QQuickItem* window() const { return _window; }
    void setWindow(QQuickItem* window);
    QVariantList submenu() const { return _submenu; }
    void setSubmenu(const QVariantList& submenu);
    bool opened() const;
    QQuickItem* animImage() const { return _animImage; }
    void setAnimImage(QQuickItem* image);

    Q_INVOKABLE bool open();
    Q_INVOKABLE void close();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void keyChanged();
    void rulesChanged();
    void windowChanged();
    void submenuChanged();
    void openedChanged();
    void animImageChanged();
    /// The app starts to open, before its transition takes its picture.
    void opening();
    /// The player chose entry `index` of the submenu.
    void submenuChosen(int index);

private:
    class Registered;
    void Register();

    QString _key;
    bool _unlocked = true;
    bool _available = true;
    QPointer<QQuickItem> _window;
    QPointer<QQuickItem> _animImage;
    QVariantList _submenu;
    bool _complete = false;
    std::unique_ptr<Registered> _app;
    sigc::connection _changed;
};

} // namespace brannoch
