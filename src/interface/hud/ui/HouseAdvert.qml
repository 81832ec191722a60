import QtQuick
import Brannoch.Kit
import Brannoch.Hud

// The house advert: a short film for another studio's game over everything in play, with the seconds left until
// its reward. Closing it early grants nothing; it cannot be skipped to the end.
Item {
    id: root
    objectName: "houseAdvert"
    visible: advert.showing

    HouseAdvertScreen {
        id: advert
    }

    // Nothing under the advert takes a click or the wheel while it runs.
    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        opacity: 0.97
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    GlassPanel {
        id: film
        objectName: "houseAdvertFilm"
        anchors.centerIn: parent
        width: 1344
        height: 672

        // The picture: a lighthouse on its rock at night, its beam sweeping the sea, a ferry rocking past.
        Item {
            id: scene
            x: Theme.gap
            y: Theme.gap
            width: 624
            height: film.height - 2 * Theme.gap
            clip: true

            Rectangle {
                anchors.fill: parent
                color: Theme.glowIndigo
            }
            Repeater {
                model: 14
                Rectangle {
                    required property int index
                    x: (index * 149) % scene.width
                    y: 24 + (index * 67) % (scene.height / 2)
                    width: index % 3 === 0 ? 6 : 4
                    height: width
                    radius: width / 2
                    color: Theme.text
                    SequentialAnimation on opacity {
                        running: root.visible
                        loops: Animation.Infinite
                        NumberAnimation {
                            from: 0.2
                            to: 0.9
                            duration: 900 + index * 130
                        }
                        NumberAnimation {
                            from: 0.9
                            to: 0.2
                            duration: 900 + index * 130
                        }
                    }
                }
            }
            Rectangle {
                id: moon
                x: scene.width - 152
                y: 56
                width: 72
                height: 72
                radius: 36
                color: Theme.caution
                opacity: 0.85
            }

            // The beam turns about the lamp.
            Item {
                id: lamp
                x: 170
                y: 196
                width: 1
                height: 1
                Rectangle {
                    width: 900
                    height: 84
                    y: -height / 2
                    color: Theme.caution
                    opacity: 0.22
                    radius: height / 2
                    transformOrigin: Item.Left
                    RotationAnimation on rotation {
                        running: root.visible
                        loops: Animation.Infinite
                        from: -40
                        to: 320
                        duration: 6000
                    }
                }
            }

            // The sea, three bands drifting at their own pace.
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    width: scene.width + 240
                    height: scene.height
                    y: scene.height * 0.62 + index * 44
                    radius: 40
                    color: index === 1 ? Theme.technology : Theme.glowTeal
                    opacity: 0.55 + index * 0.15
                    SequentialAnimation on x {
                        running: root.visible
                        loops: Animation.Infinite
                        NumberAnimation {
                            from: -200
                            to: -40
                            duration: 2200 + index * 700
                            easing.type: Easing.InOutSine
                        }
                        NumberAnimation {
                            from: -40
                            to: -200
                            duration: 2200 + index * 700
                            easing.type: Easing.InOutSine
                        }
                    }
                }
            }

            // The rock and the tower, in three stripes under the lamp room.
            Rectangle {
                x: 90
                y: scene.height * 0.58
                width: 170
                height: 120
                radius: 48
                color: Theme.ground
            }
            Column {
                x: 140
                y: 210
                Repeater {
                    model: 4
                    Rectangle {
                        required property int index
                        width: 64
                        height: 48
                        color: index % 2 === 0 ? Theme.text : Theme.bad
                    }
                }
            }
            Rectangle {
                x: 134
                y: 168
                width: 76
                height: 44
                radius: 10
                color: Theme.caution
            }
            Rectangle {
                x: 128
                y: 152
                width: 88
                height: 18
                radius: 9
                color: Theme.ground
            }

            // The ferry.
            Item {
                id: ferry
                x: 360
                y: scene.height * 0.62 - 30
                width: 150
                height: 60
                Rectangle {
                    y: 26
                    width: parent.width
                    height: 30
                    radius: 14
                    color: Theme.text
                }
                Rectangle {
                    x: 40
                    y: 4
                    width: 64
                    height: 26
                    radius: 8
                    color: Theme.design
                }
                SequentialAnimation on rotation {
                    running: root.visible
                    loops: Animation.Infinite
                    NumberAnimation {
                        from: -4
                        to: 4
                        duration: 1400
                        easing.type: Easing.InOutSine
                    }
                    NumberAnimation {
                        from: 4
                        to: -4
                        duration: 1400
                        easing.type: Easing.InOutSine
                    }
                }
            }
        }

        KitText {
            anchors.left: words.left
            anchors.verticalCenter: closeButton.verticalCenter
            text: Texts.cap("house_ad_label")
            color: Theme.textSecondary
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.DemiBold
            font.letterSpacing: 2
        }
        KitButton {
            id: closeButton
            objectName: "houseAdvertClose"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap
            icon: "close"
            tooltip: Texts.cap("house_ad_close")
            tooltipEndsAtRight: true
            onClicked: advert.close()
        }

        Column {
            id: words
            anchors.left: scene.right
            anchors.leftMargin: Theme.gap * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap * 2
            anchors.verticalCenter: scene.verticalCenter
            spacing: Theme.gap

            KitText {
                text: Texts.cap("house_ad_studio")
                color: Theme.accent
                font.weight: Font.DemiBold
                width: parent.width
                elide: Text.ElideRight
            }
            KitText {
                objectName: "houseAdvertTitle"
                text: Texts.get("house_ad_title")
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Bold
                width: parent.width
                elide: Text.ElideRight
            }
            KitText {
                text: Texts.cap("house_ad_tagline")
                width: parent.width
                wrapMode: Text.WordWrap
            }
            KitText {
                text: Texts.cap("house_ad_release")
                color: Theme.textSecondary
                width: parent.width
                wrapMode: Text.WordWrap
            }
        }

        // How far the film has run, and when the reward comes.
        Item {
            anchors.left: words.left
            anchors.right: words.right
            anchors.bottom: scene.bottom
            height: Theme.control

            KitText {
                id: countdown
                objectName: "houseAdvertCountdown"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: advert.countdown
                color: Theme.money
                font.weight: Font.DemiBold
            }
            Rectangle {
                id: track
                anchors.left: parent.left
                anchors.right: countdown.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                height: Theme.unit
                radius: Theme.unit / 2
                color: Theme.glassInner
                Rectangle {
                    width: track.width * advert.progress
                    height: parent.height
                    radius: parent.radius
                    color: Theme.money
                }
            }
        }
    }
}
