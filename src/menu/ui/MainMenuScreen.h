#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The main menu: the hub from which the player founds, continues and manages companies.
class MainMenuScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString version READ version CONSTANT)

public:
    explicit MainMenuScreen(QObject* parent = nullptr);

    QString version() const;
    Q_INVOKABLE void quit();
};

} // namespace brannoch
