/*
 * Declares the QML side of the developer tools: read-only copies of the tools' values, one
 * writable time scale, and calls that open, confirm or cancel. Two signals serve the changing
 * properties, so a change to a field must be followed by the signal its property names.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The developers' panel for trying the game out: the time-scale slider, and the balance, fans and research points
/// to overwrite. Its opener is a developer object.
class DevelopmentToolsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool open READ open NOTIFY openChanged)
    Q_PROPERTY(bool hasAccounts READ hasAccounts CONSTANT)
    Q_PROPERTY(qreal minTimeScale READ minTimeScale CONSTANT)
    Q_PROPERTY(qreal maxTimeScale READ maxTimeScale CONSTANT)
    Q_PROPERTY(qreal timeScale READ timeScale WRITE setTimeScale NOTIFY timeScaleChanged)
    Q_PROPERTY(QString timeScaleText READ timeScaleText NOTIFY timeScaleChanged)
    Q_PROPERTY(QString balance READ balance NOTIFY openChanged)
    Q_PROPERTY(QString fans READ fans NOTIFY openChanged)
    Q_PROPERTY(QString researchPoints READ researchPoints NOTIFY openChanged)

public:
    explicit DevelopmentToolsScreen(QObject* parent = nullptr);
    ~DevelopmentToolsScreen() override;

    bool available() const { return _available; }
    bool open() const { return _open; }
    bool hasAccounts() const { return _hasAccounts; }
    qreal minTimeScale() const;
    qreal maxTimeScale() const;
    qreal timeScale() const { return _timeScale; }
    void setTimeScale(qreal value);
    QString timeScaleText() const;
    QString balance() const { return _balance; }
    QString fans() const { return _fans; }
    QString researchPoints() const { return _researchPoints; }

    Q_INVOKABLE void openPanel();
    // The edited texts come as arguments because their properties cannot be written from QML; the
    // time scale is taken from the timeScale property instead.
    Q_INVOKABLE void confirm(const QString& balance, const QString& fans, const QString& researchPoints);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    // Also the notification for balance, fans and researchPoints, so it is raised after those are
    // filled.
    void openChanged();
    void timeScaleChanged();

private:
    void Refresh();

    // Set in the constructor only, as is _hasAccounts: both back CONSTANT properties.
    bool _available = false;
    bool _open = false;
    bool _hasAccounts = false;
    // Changed through setTimeScale, so that the slider and its label are told together.
    qreal _timeScale = 1;
    QString _balance;
    QString _fans;
    QString _researchPoints;
    sigc::connection _opened;
};

} // namespace brannoch
