import QtQuick
import Brannoch.Kit
import Brannoch.Desktop

// The desktop of the game scene: a tap on the empty desk opens the ring of apps around it, or the apps stand in a
// bar at the bottom; the home button below the ring, a long press on the desk or the Escape key held in the bar
// layout return to the main menu; after the tutorial the player picks one of the two layouts once.
Item {
    id: desktop
    objectName: "desktop"
    /// Whether the desktop takes taps on its own empty area; a scene that draws other layers between the desk
    /// and the launcher puts a DesktopTapArea below them instead.
    property bool ownTapArea: true
    /// The bar of apps of the bar layout, shown while that layout is chosen.
    readonly property Item appBar: launcherBar
    /// The line at the foot of the desk that the layout shows, in the desktop's frame.
    readonly property Item hint: screen.bottomLayout ? barHint : desktopHint

    DesktopScreen {
        id: screen
    }

    function tap(x: real, y: real) {
        screen.desktopTap(x, y);
    }
    function press() {
        screen.desktopPressed();
    }
    function release() {
        screen.desktopReleased();
    }

    /// The tutorial has ended, finished or skipped.
    function tutorialFinished() {
        screen.tutorialFinished();
    }

    /// Applies a changed layout setting.
    function refreshLayout() {
        screen.refreshLayout();
    }

    Component.onCompleted: screen.attach(desktop)

    // The empty desk.
    MouseArea {
        objectName: "desktopTarget"
        anchors.fill: parent
        visible: desktop.ownTapArea
        onClicked: mouse => screen.desktopTap(mouse.x, mouse.y)
        onPressed: screen.desktopPressed()
        onReleased: screen.desktopReleased()
        onCanceled: screen.desktopReleased()
    }

    Item {
        objectName: "desktopOverlay"
        anchors.fill: parent
        // The hints wait while the layout is being chosen: the choice's card needs their room over the bar. (Its
        // visibility belongs to the apps, which hide it while one is open.)
        opacity: layoutChoice.visible ? 0 : 1

        Hint {
            id: desktopHint
            objectName: "desktopHint"
            visible: !screen.bottomLayout
            text: Texts.cap("desktop_hint")
        }
        Hint {
            id: barHint
            objectName: "barHint"
            visible: screen.bottomLayout
            // It steps aside while an app's small menu stands above the bar.
            opacity: barSubmenu.visible ? 0 : 1
            anchors.bottomMargin: Theme.unit * 22
            text: Texts.cap("desktop_bar_hint")
        }
    }

    // The home button rises from behind the ring's lower edge.
    Item {
        x: ring.x + ring.width / 2
        // Shown, the button stands just below the ring; tucked away, it hides behind it.
        y: ring.y + ring.height - 102.5 + Theme.control * 0.625 + Theme.unit

        Item {
            objectName: "launcherHome"
            visible: false
            y: -102.5

            Rectangle {
                id: homeFace
                x: -width / 2
                y: -height / 2
                width: Theme.control * 1.25
                height: width
                radius: width / 2
                color: homeMouse.pressed ? Theme.glassPressed : homeMouse.containsMouse ? Theme.glassHover : Theme.glassInner
                border.color: Theme.edgeTop
                border.width: 1
                Icon {
                    anchors.centerIn: parent
                    name: "home"
                    font.pixelSize: Theme.sizeHeading
                }
                TooltipBubble {
                    id: homeBubble
                    above: true
                }
                Tooltip {
                    panel: homeBubble
                    text: Texts.cap("home_hold_hint")
                    enabled: !homeMouse.pressed
                    hovered: homeMouse.containsMouse
                }
                MouseArea {
                    id: homeMouse
                    objectName: "homeTap"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onPressed: screen.homePressed()
                    onReleased: screen.homeReleased()
                    onCanceled: screen.homeReleased()
                    onClicked: screen.homeClicked()
                }
            }
            Item {
                objectName: "homeHoldHint"
                visible: false
                x: -width / 2
                y: homeFace.height / 2 + Theme.unit
                width: 360
                height: holdColumn.implicitHeight + 2 * Theme.unit * 2

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusInner
                    color: Theme.ground
                    border.color: Theme.edgeTop
                    border.width: 1
                }
                Column {
                    id: holdColumn
                    x: Theme.unit * 2
                    y: Theme.unit * 2
                    width: parent.width - 2 * x
                    spacing: Theme.unit
                    KitText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.sizeSmall
                        text: Texts.cap("home_hold_hint")
                    }
                    CustomProgressBar {
                        objectName: "homeHoldProgress"
                        width: parent.width
                        height: Theme.unit
                        type: CustomProgressBar.ScalableStaticSize
                    }
                }
            }
        }
    }

    // The ring: its position is its top left; buttons, home and cancel stand at offsets from its centre.
    Item {
        id: ring
        objectName: "launcherRing"
        visible: false
        width: 400
        height: 400

        GlassPanel {
            anchors.fill: parent
            radius: width / 2
        }
        Item {
            id: ringCentre
            x: ring.width / 2
            y: ring.height / 2

            Repeater {
                model: screen.keys
                delegate: Item {
                    id: place
                    required property int index
                    objectName: "ringButton" + index
                    visible: false
                    LauncherButton {
                        x: -width / 2
                        y: -height / 2
                        width: screen.buttonSize
                        height: screen.buttonSize
                        prefix: "ring"
                        slot: place.index
                        icon: DesktopMetrics.icons[place.index]
                        tint: DesktopMetrics.tints[place.index]
                        title: Texts.cap(DesktopMetrics.titles[place.index])
                        onActivated: screen.openApp(place.index)
                        onLockActivated: screen.lockClicked(place.index, false)
                    }
                }
            }
            KitButton {
                objectName: "launcherCancelProject"
                visible: false
                x: -width / 2
                y: -height / 2
                icon: "block"
                tooltip: Texts.cap("cancel_project")
                onClicked: screen.cancelProject()
            }
        }
    }

    Submenu {
        objectName: "launcherSubmenu"
        prefix: "submenu"
        onChosen: index => screen.submenuClicked(index)
    }

    // The bar layout.
    Item {
        id: launcherBar
        objectName: "launcherBar"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap * 1.5
        width: barRow.width + 2 * Theme.gap * 0.75
        height: Theme.unit * 10 + 2 * Theme.gap * 0.75

        GlassPanel {
            anchors.fill: parent
        }
        Item {
            x: Theme.gap * 0.75
            y: Theme.gap * 0.75
            width: barRow.width
            height: barRow.height

            Row {
                id: barRow
                spacing: Theme.unit * 2
                Repeater {
                    model: screen.keys
                    delegate: LauncherButton {
                        required property int index
                        objectName: "barButton" + index
                        visible: false
                        width: Theme.unit * 10
                        height: Theme.unit * 10
                        prefix: "bar"
                        slot: index
                        icon: DesktopMetrics.icons[index]
                        tint: DesktopMetrics.tints[index]
                        title: Texts.cap(DesktopMetrics.titles[index])
                        nameShown: !barSubmenu.visible
                        onActivated: screen.openApp(index)
                        onLockActivated: screen.lockClicked(index, true)
                    }
                }
                KitButton {
                    objectName: "launcherBarCancelProject"
                    visible: false
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "block"
                    tooltip: Texts.cap("cancel_project")
                    onClicked: screen.cancelProject()
                }
            }
            Submenu {
                id: barSubmenu
                objectName: "launcherBarSubmenu"
                prefix: "barSubmenu"
                y: -height - Theme.gap * 1.5
                onChosen: index => screen.submenuClicked(index)
            }
        }
    }

    // The bar layout's long press, in the middle of the screen.
    Item {
        objectName: "barHoldHint"
        visible: false
        anchors.centerIn: parent
        width: 240
        height: 240

        CircularProgressBar {
            objectName: "barHoldProgress"
            anchors.fill: parent
            progressBarRadius: width / 2
        }
        Icon {
            anchors.centerIn: parent
            name: "home"
            font.pixelSize: Theme.sizeTitle * 2
        }
    }

    CancelProjectDialog {
        objectName: "cancelProjectDialog"
        anchors.fill: parent
        onConfirmed: screen.confirmCancelProject()
        onDismissed: screen.desktopTap(0, 0)
    }

    LayoutChoicePanel {
        id: layoutChoice
        objectName: "layoutChoice"
        anchors.fill: parent
        bottomClear: launcherBar.visible ? height - launcherBar.y + Theme.gap : 0
        choice: screen.layoutChoice
        onChosen: option => screen.chooseLayout(option)
        onConfirmed: screen.confirmLayout()
    }
}
