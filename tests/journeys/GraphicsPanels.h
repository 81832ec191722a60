#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace brannoch::testing {

/// Puts the graphics settings panel in the middle of the canvas, as the settings page hosts it, with the main
/// menu hidden behind it.
inline QQuickItem* OpenGraphicsSettings(QQmlEngine& engine, QQuickItem* canvas, QQuickItem* menu)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Brannoch.Kit\nGraphicsSettingsPanel { anchors.centerIn: parent }",
        QUrl("qrc:/journeys/GraphicsPanel.qml"));
    auto* panel = qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext()));
    if (!panel)
        return nullptr;
    panel->setParentItem(canvas);
    panel->setParent(canvas);
    component.completeCreate();
    if (menu)
        menu->setVisible(false);
    return panel;
}

} // namespace brannoch::testing
