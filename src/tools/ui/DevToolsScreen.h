#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The developer tools scene: the list of tools, the one tool page open over it, and the way back to the main menu.
/// The tunable values are loaded from where the game data comes from when the scene starts.
class DevToolsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tool READ tool NOTIFY toolChanged)
    Q_PROPERTY(QString error READ error CONSTANT)

public:
    explicit DevToolsScreen(QObject* parent = nullptr);

    QString tool() const { return _tool; }
    QString error() const { return _error; }

    Q_INVOKABLE void openTool(const QString& tool);
    Q_INVOKABLE void closeTool();
    /// Back to the main menu, saving first.
    Q_INVOKABLE void goToMenu();

Q_SIGNALS:
    void toolChanged();

private:
    QString _tool;
    QString _error;
};

} // namespace brannoch
