import QtQuick
import Brannoch.Kit
import Brannoch.Desktop

// The history app: the launcher offers its ways back into the studio's past. Released consoles are the first
// such record; the app stays out of the launcher until there is one to look back on.
AppFrame {
    id: app
    objectName: "historyApp"
    appKey: "History"
    icon: "history"
    title: Texts.cap("app_history")
    /// There is at least one released console to show.
    property bool consolesAvailable: false
    signal consolesChosen

    unlocked: consolesAvailable
    available: consolesAvailable
    submenu: consolesAvailable ? [
        {
            "title": "history_consoles",
            "icon": "videogame_asset"
        }
    ] : []
    onSubmenuChosen: index => {
        if (index === 0)
            app.consolesChosen();
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        KitText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.cap("history_choose")
            secondary: true
        }
        KitButton {
            objectName: "historyConsoles"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: app.consolesAvailable
            icon: "videogame_asset"
            text: Texts.cap("history_consoles")
            onClicked: {
                app.app.close();
                app.consolesChosen();
            }
        }
    }
}
