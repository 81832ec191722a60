#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The notice that the company now lives on credit: how far below zero it may go before it is bankrupt.
class LoanNoticeScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit LoanNoticeScreen(QObject* parent = nullptr);
    ~LoanNoticeScreen() override;

    bool shown() const { return _shown; }
    QString text() const { return _text; }

    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    void Refresh();

    bool _shown = false;
    QString _text;
    sigc::connection _panels;
};

} // namespace brannoch
