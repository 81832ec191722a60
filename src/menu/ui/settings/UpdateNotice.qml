import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The notice of a newer version of the game: it pops up by itself when the studio publishes one, and leads to the
// store page when the game knows its address.
GlassPanel {
    id: notice
    objectName: "updateNotice"
    required property SettingsMenuScreen screen
    width: content.implicitWidth + 4 * Theme.gap
    height: content.implicitHeight + 3 * Theme.gap
    radius: Theme.radiusInner + Theme.unit
    visible: screen.updateNotice
    scale: screen.updateNotice ? 1 : 0
    transformOrigin: Item.BottomRight
    Behavior on scale {
        NumberAnimation {
            duration: 500
            easing.type: Easing.OutBack
        }
    }

    Row {
        id: content
        x: 2 * Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap
        Icon {
            name: "new_releases"
            color: Theme.accent
            font.pixelSize: Theme.sizeTitle
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            KitText {
                objectName: "updateNoticeTitle"
                text: Texts.get("update_notice_title")
                font.weight: Font.DemiBold
            }
            KitText {
                objectName: "updateNoticeVersion"
                secondary: true
                font.pixelSize: Theme.sizeSmall
                text: "v" + notice.screen.updateVersion
            }
        }
        KitButton {
            objectName: "updateNoticeOpen"
            visible: notice.screen.storePageShown
            anchors.verticalCenter: parent.verticalCenter
            filled: true
            icon: "open_in_new"
            text: Texts.cap("get_update")
            onClicked: notice.screen.openAppPage()
        }
    }
}
