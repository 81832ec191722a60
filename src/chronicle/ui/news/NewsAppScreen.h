#pragma once

#include "chronicle/news/NewGamePanel.h"
#include "chronicle/news/NewPanel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The news app: the feed newest first, an item's text with the games of a quarter's releases, and the card of one
/// of those games. It opens on the list from the launcher and on an item from its notification; the close button
/// steps back one view at a time.
class NewsAppScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// 0 the list, 1 an item, 2 a game's card.
    Q_PROPERTY(int view READ view NOTIFY viewChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool lightTheme READ lightTheme NOTIFY lightThemeChanged)
    // The item.
    Q_PROPERTY(int itemId READ itemId NOTIFY itemChanged)
    /// The item's row as the list draws it, for the panel's head.
    Q_PROPERTY(QVariantMap itemHead READ itemHead NOTIFY itemChanged)
    Q_PROPERTY(QString itemText READ itemText NOTIFY itemChanged)
    Q_PROPERTY(QString itemDate READ itemDate NOTIFY itemChanged)
    Q_PROPERTY(QString itemIcon READ itemIcon NOTIFY itemChanged)
    Q_PROPERTY(QVariantList itemConsole READ itemConsole NOTIFY itemChanged)
    /// The labels of the product buttons, as markup.
    Q_PROPERTY(QVariantList products READ products NOTIFY itemChanged)
    Q_PROPERTY(bool showDateSpacer READ showDateSpacer NOTIFY itemChanged)
    /// The game's card: "title", "logo", "themes", "genres", "platforms" (lists of "icon" and "label"),
    /// "audience", "audienceColor", "audienceLabel", "previewKey", "previewIsText", "previewCaption",
    /// "previewMissing", "stars" (ten fills), "ratingLabel", "releaseDate", "showAwards", "awards".
    Q_PROPERTY(QVariantMap card READ card NOTIFY cardChanged)

public:
    enum View { List, Item, Card };
    Q_ENUM(View)
    static constexpr const char* AppKey = "News";

    explicit NewsAppScreen(QObject* parent = nullptr);
    ~NewsAppScreen() override;

    int view() const { return _view; }
    int count() const { return _count; }
    bool lightTheme() const;
    int itemId() const { return _panel.id; }
    QVariantMap itemHead() const { return _itemHead; }
    QString itemText() const;
    QString itemDate() const;
    QString itemIcon() const;
    QVariantList itemConsole() const { return _itemConsole; }
    QVariantList products() const { return _products; }
    bool showDateSpacer() const { return _panel.showDateSpacer; }
    QVariantMap card() const { return _card; }

    /// The app has opened: the list holds every item, or the item of a clicked notification is shown.
    Q_INVOKABLE void open();
    /// What row `row` of the list shows: "id", "title", "date", "usePicture", "picture", "color1", "color2",
    /// "angle", "showIcon", "icon", "console" (the layers of the player's console, or none).
    Q_INVOKABLE QVariantMap row(int row) const;
    /// A row was clicked: its item opens.
    Q_INVOKABLE void openNew(int id);
    /// Product button `index` opens that game's card.
    Q_INVOKABLE void productClick(int index);
    /// One view back; false on the list, where the app closes.
    Q_INVOKABLE bool back();
    Q_INVOKABLE void changeTheme();

Q_SIGNALS:
    void viewChanged();
    void countChanged();
    void lightThemeChanged();
    void itemChanged();
    void cardChanged();
    /// The view changes at once, without its switch (the app opens on it).
    void viewReset();

private:
    void OpenNewFromNotification(int id);
    bool ShowItem(int id);
    void SetView(View view, bool instantly);

    int _view = List;
    int _count = 0;
    NewPanel _panel;
    QVariantMap _itemHead;
    QVariantList _itemConsole;
    QVariantList _products;
    NewGamePanel _cardPanel;
    QVariantMap _card;
    /// The item a notification asked for, until the app has opened on it.
    int _pending = -1;
    sigc::connection _open;
};

} // namespace brannoch
