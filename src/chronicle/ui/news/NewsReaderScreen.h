#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// One news item read from its notification: its icon, date, title and text.
class NewsReaderScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int newsId READ newsId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString date READ date NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    /// The games a quarter's releases item presents, best first: title, studio, rating and logo of each.
    Q_PROPERTY(QVariantList releases READ releases NOTIFY changed)

public:
    explicit NewsReaderScreen(QObject* parent = nullptr);
    ~NewsReaderScreen() override;

    int newsId() const { return _id; }
    QString title() const { return _title; }
    QString text() const { return _text; }
    QString date() const { return _date; }
    QString icon() const { return _icon; }
    QVariantList releases() const { return _releases; }

Q_SIGNALS:
    void changed();
    /// An item is to be read; the screen holds it already.
    void showRequested();

private:
    void Open(int id);

    int _id = -1;
    QString _title;
    QString _text;
    QString _date;
    QString _icon;
    QVariantList _releases;
    sigc::connection _open;
};

} // namespace brannoch
