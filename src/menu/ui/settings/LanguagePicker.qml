import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The language picker: one button per language with its badge and its own name; a machine-made translation is
// marked. It fades in over everything and closes itself after a choice; a click beside it closes it too.
Item {
    id: picker
    objectName: "languagePicker"
    required property SettingsMenuScreen screen

    opacity: screen.languagesOpen ? 1 : 0
    visible: opacity > 0
    // While it fades out, clicks reach what it uncovers.
    enabled: screen.languagesOpen
    Behavior on opacity {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.InOutQuad
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            objectName: "languagePickerBackground"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: picker.screen.closeLanguages()
        }
    }

    GlassPanel {
        anchors.centerIn: parent
        width: grid.implicitWidth + 4 * Theme.gap
        height: heading.implicitHeight + grid.implicitHeight + 5 * Theme.gap
        elevation: 1
        // Clicks on the panel stay on it.
        MouseArea {
            anchors.fill: parent
        }

        Row {
            id: heading
            x: 2 * Theme.gap
            y: 2 * Theme.gap
            spacing: Theme.unit * 1.5
            Icon {
                name: "translate"
                color: Theme.accent
                font.pixelSize: Theme.sizeTitle
                anchors.verticalCenter: parent.verticalCenter
            }
            KitText {
                objectName: "languagePickerTitle"
                text: Texts.cap("choose_language")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Grid {
            id: grid
            x: 2 * Theme.gap
            anchors.top: heading.bottom
            anchors.topMargin: Theme.gap
            columns: 4
            spacing: Theme.gap
            Repeater {
                model: picker.screen.languages
                delegate: Item {
                    id: tile
                    required property var modelData
                    required property int index
                    readonly property bool current: modelData.icon === picker.screen.languageIcon
                    objectName: "language_" + modelData.key
                    width: 280
                    height: 200

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusInner
                        color: area.pressed ? Theme.glassPressed : area.containsMouse ? Theme.glassHover : Theme.glassInner
                        border.width: 1.5
                        border.color: tile.current ? Theme.accent : Theme.edgeBottom
                    }
                    Column {
                        anchors.centerIn: parent
                        spacing: Theme.unit * 2
                        LanguageBadge {
                            anchors.horizontalCenter: parent.horizontalCenter
                            letters: tile.modelData.icon
                            implicitWidth: Theme.control * 2
                            implicitHeight: Theme.control + Theme.unit * 2
                        }
                        KitText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tile.modelData.name
                            font.weight: Font.DemiBold
                        }
                        KitText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            visible: tile.modelData.isAi
                            text: Texts.cap("machine_translation")
                            secondary: true
                            font.pixelSize: Theme.sizeSmall
                        }
                    }
                    // The marker of a machine-made translation.
                    Icon {
                        objectName: tile.objectName + "_ai"
                        visible: tile.modelData.isAi
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.margins: Theme.unit * 1.5
                        name: "auto_awesome"
                        color: Theme.caution
                        font.pixelSize: Theme.sizeHeading
                    }
                    MouseArea {
                        id: area
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            Feedback.click();
                            picker.screen.selectLanguage(tile.index);
                        }
                    }
                }
            }
        }
    }
}
