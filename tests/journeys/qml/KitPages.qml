import QtQuick
import Brannoch.Kit

// Pages of the kit for the journeys: an app page with a confirm that pays, a plain panel, and a list.
Item {
    id: root
    anchors.fill: parent
    property int payments: 0
    property int presses: 0
    property int ratings: 0

    PagePanel {
        id: page
        objectName: "testPage"
        icon: "add"
        title: "Orbit Courier"

        Column {
            spacing: Theme.gap
            KitButton {
                objectName: "pressButton"
                width: 320
                icon: "touch_app"
                text: "Press"
                onClicked: root.presses += 1
            }
            KitText {
                objectName: "balance"
                text: "0$"
            }
            RichLabel {
                objectName: "review"
                width: 900
            }
            TextInput {
                objectName: "nameField"
                width: 320
                height: Theme.control
                color: Theme.text
                font.pixelSize: Theme.sizeBody
            }
            // A confirm that leaves its page open: it still acts once per showing.
            ConfirmButton {
                objectName: "rateButton"
                text: "Rate"
                onConfirmed: root.ratings += 1
            }
        }
        ConfirmButton {
            objectName: "payButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: "Continue (-10,000$)"
            onConfirmed: {
                root.payments += 1;
                page.hide();
            }
        }
    }

    PagePanel {
        objectName: "secondPage"
        visible: false
        icon: "settings"
        title: "Second"
    }

    AnimatedList {
        id: list
        objectName: "list"
        visible: false
        x: 200
        y: 200
        width: 400
        paddingUp: 10
        spacing: 5
        paddingDown: 10
        fitContentSize: true
        Rectangle {
            objectName: "rowA"
            width: 400
            height: 100
            color: Theme.glass
        }
        Rectangle {
            objectName: "rowB"
            width: 400
            height: 40
            visible: false
            color: Theme.glass
        }
        Rectangle {
            objectName: "rowC"
            width: 400
            height: 50
            color: Theme.glass
        }
    }
}
