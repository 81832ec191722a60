import QtQuick
import Brannoch.Kit

// The main action of a page (pay, rate, release): it acts once per showing of its page, so a double click, or a
// click while the page fades out, never pays twice. It finds its page by itself: the nearest panel around it.
// Outside a panel it acts once until `rearm()`.
KitButton {
    id: confirm
    property bool available: true
    property PanelBase page: null
    property int spentShowing: -1
    readonly property bool spent: page ? spentShowing === page.showing : spentShowing >= 0
    signal confirmed

    filled: true
    enabled: available && !spent

    function rearm() {
        spentShowing = -1;
    }

    Component.onCompleted: {
        for (let item = parent; item && !page; item = item.parent) {
            if (item instanceof PanelBase)
                page = item as PanelBase;
        }
    }

    // The text fields of the page whose confirm key is their own while they are edited.
    property alias keyFields: keys.inputFields

    // The confirm key presses the main action of the page shown last.
    KeyboardListener {
        id: keys
        objectName: confirm.objectName + "Keys"
        eventType: KeyboardListener.Submit
    }

    onClicked: {
        if (spent)
            return;
        spentShowing = page ? page.showing : 0;
        confirm.confirmed();
    }
}
