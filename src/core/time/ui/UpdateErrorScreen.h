#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The panel that stops the game when its days keep failing: what went wrong, with the versions to quote, and the
/// two ways on (continue, or continue and ignore such errors for this save).
class UpdateErrorScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    explicit UpdateErrorScreen(QObject* parent = nullptr);
    ~UpdateErrorScreen() override;

    bool shown() const { return _shown; }
    QString text() const { return _text; }

    Q_INVOKABLE void continueGame();
    Q_INVOKABLE void ignoreErrors();

Q_SIGNALS:
    void changed();

private:
    void Answer(bool ignore);
    void Refresh();

    bool _shown = false;
    QString _text;
    sigc::connection _errors;
};

} // namespace brannoch
