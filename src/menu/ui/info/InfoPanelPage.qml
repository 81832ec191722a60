import QtQuick
import QtQuick.Shapes
import Brannoch.Kit
import Brannoch.Menu

// The information page of the main menu: the studio's links, the other games, the thanks list and the bug report
// form, each a view of its own that the close button leaves for the links.
Item {
    id: page
    objectName: "infoPage"
    property InfoPanelScreen info

    opacity: info.opacity
    visible: info.active
    enabled: info.interactive

    // Clicks do not fall through to the menu underneath.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Row {
        x: 120
        y: 56
        spacing: Theme.unit * 2
        Icon {
            name: page.info.reportActive ? "bug_report" : (page.info.thanksActive ? "favorite" : "info")
            color: Theme.accent
            font.pixelSize: Theme.sizeTitle
            anchors.verticalCenter: parent.verticalCenter
        }
        KitText {
            objectName: "infoTitle"
            text: Texts.cap(page.info.reportActive ? "bug_report" : (page.info.thanksActive ? "info_thanks" : "information"))
            font.pixelSize: Theme.sizeTitle
            font.weight: Font.Bold
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    KitButton {
        objectName: "infoClose"
        width: height
        x: page.width - 120 - width
        y: 56
        icon: page.info.thanksActive || page.info.reportActive ? "arrow_back" : "close"
        tooltip: Texts.cap(page.info.thanksActive || page.info.reportActive ? "back" : "close")
        onClicked: page.info.close()
        KeyboardListener {
            eventType: KeyboardListener.Cancel
        }
    }

    // The links, the other games, and the ways to the thanks and the bug report.
    Item {
        id: mainView
        objectName: "infoMainView"
        x: 120
        y: 184
        width: page.width - 240
        height: page.height - y - 120
        opacity: page.info.mainOpacity
        visible: page.info.mainActive

        GlassPanel {
            id: linksPanel
            width: 1080
            height: linksColumn.implicitHeight + Theme.gap * 4
            Column {
                id: linksColumn
                x: Theme.gap * 2
                y: Theme.gap * 2
                width: parent.width - Theme.gap * 4
                spacing: Theme.gap
                KitText {
                    text: Texts.cap("info_links")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                Flow {
                    width: parent.width
                    spacing: Theme.gap
                    visible: page.info.links.length > 0
                    Repeater {
                        model: page.info.links
                        delegate: KitButton {
                            required property var modelData
                            objectName: "link_" + modelData.key
                            width: (linksColumn.width - Theme.gap) / 2
                            icon: modelData.icon
                            text: Texts.cap(modelData.textKey)
                            onClicked: page.info.openLink(modelData.key)
                        }
                    }
                }
                KitText {
                    visible: page.info.links.length === 0
                    text: Texts.cap("info_no_links")
                    secondary: true
                }
                KitText {
                    visible: page.info.torvane2Shown || page.info.sellwickShown
                    text: Texts.cap("info_other_games")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                Row {
                    visible: page.info.torvane2Shown || page.info.sellwickShown
                    spacing: Theme.gap
                    KitButton {
                        objectName: "torvane2Button"
                        visible: page.info.torvane2Shown
                        icon: "sports_esports"
                        text: Texts.get("info_torvane2")
                        onClicked: page.info.openTorvane2()
                    }
                    KitButton {
                        objectName: "sellwickButton"
                        visible: page.info.sellwickShown
                        icon: "sports_esports"
                        text: Texts.get("info_sellwick")
                        onClicked: page.info.openSellwick()
                    }
                }
            }
        }

        Column {
            anchors.left: linksPanel.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            spacing: Theme.gap

            GlassPanel {
                width: parent.width
                height: 200
                Icon {
                    id: thanksIcon
                    x: Theme.gap * 2
                    anchors.verticalCenter: parent.verticalCenter
                    name: "favorite"
                    color: Theme.fans
                    font.pixelSize: Theme.sizeTitle
                }
                KitText {
                    anchors.left: thanksIcon.right
                    anchors.leftMargin: Theme.gap
                    anchors.right: thanksButton.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.cap("info_thanks_title")
                    font.pixelSize: Theme.sizeHeading
                }
                KitButton {
                    id: thanksButton
                    objectName: "thanksButton"
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap * 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: height
                    icon: "arrow_forward"
                    tooltip: Texts.cap("info_thanks")
                    onClicked: page.info.openThanks()
                }
            }

            GlassPanel {
                width: parent.width
                height: bugColumn.implicitHeight + Theme.gap * 4
                Column {
                    id: bugColumn
                    x: Theme.gap * 2
                    y: Theme.gap * 2
                    width: parent.width - Theme.gap * 4
                    spacing: Theme.gap
                    Row {
                        spacing: Theme.gap
                        Icon {
                            name: "bug_report"
                            color: Theme.bad
                            font.pixelSize: Theme.sizeTitle
                        }
                        KitText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Texts.cap("bug_report")
                            font.pixelSize: Theme.sizeHeading
                        }
                    }
                    KitText {
                        objectName: "bugReportLockText"
                        width: parent.width
                        text: Texts.cap(page.info.bugReportUsable ? "bug_report_intro" : "bug_report_locked")
                        secondary: true
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        font.pixelSize: Theme.sizeSmall
                    }
                    KitButton {
                        objectName: "bugReportButton"
                        anchors.right: parent.right
                        enabled: page.info.bugReportUsable
                        filled: true
                        icon: page.info.bugReportUsable ? "edit_note" : "lock"
                        text: Texts.cap("bug_report")
                        onClicked: page.info.openBugReport()
                    }
                }
            }
        }
    }

    // Who helped, and with what.
    Flickable {
        id: thanksView
        objectName: "infoThanksView"
        x: 120
        y: 184
        width: page.width - 240
        height: page.height - y - 120
        contentWidth: width
        contentHeight: thanksColumn.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        opacity: page.info.thanksOpacity
        visible: page.info.thanksActive
        Column {
            id: thanksColumn
            width: 1080
            spacing: Theme.unit * 2
            Repeater {
                model: page.info.thanks
                delegate: GlassPanel {
                    required property var modelData
                    required property int index
                    objectName: "thankRow" + index
                    width: thanksColumn.width
                    height: 104
                    radius: Theme.radiusInner
                    Column {
                        x: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * Theme.gap - Theme.control
                        spacing: Theme.unit / 2
                        KitText {
                            width: parent.width
                            text: modelData.name
                            font.weight: Font.Bold
                        }
                        KitText {
                            objectName: "thankContribution"
                            width: parent.width
                            text: modelData.contribution
                            secondary: true
                            font.pixelSize: Theme.sizeSmall
                        }
                    }
                    Icon {
                        anchors.right: parent.right
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        visible: modelData.linkShown
                        name: "open_in_new"
                        color: Theme.accent
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: modelData.linkShown
                        cursorShape: Qt.PointingHandCursor
                        onClicked: page.info.clickThank(index)
                    }
                }
            }
        }
    }

    // The bug report form: the description, a way to reach the player, and the send button with its progress.
    Item {
        id: reportView
        objectName: "infoReportView"
        x: 120
        y: 184
        width: 1320
        height: page.height - y - 120
        opacity: page.info.reportOpacity
        visible: page.info.reportActive

        KitText {
            id: intro
            width: parent.width
            text: Texts.cap("bug_report_intro")
            secondary: true
        }

        GlassPanel {
            id: descriptionField
            objectName: "bugReportDescriptionField"
            property color pulseColor: Theme.text
            property color hintColor: Theme.textSecondary
            anchors.top: intro.bottom
            anchors.topMargin: Theme.gap
            width: parent.width
            height: 360
            radius: Theme.radiusInner
            Flickable {
                id: descriptionScroller
                anchors.fill: parent
                anchors.margins: Theme.gap
                contentWidth: width
                contentHeight: descriptionInput.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                TextEdit {
                    id: descriptionInput
                    objectName: "bugReportDescription"
                    width: descriptionScroller.width
                    height: Math.max(descriptionScroller.height, implicitHeight)
                    wrapMode: TextEdit.Wrap
                    color: descriptionField.pulseColor
                    selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
                    font.family: Theme.font
                    font.pixelSize: Theme.sizeBody
                    selectByMouse: true
                    text: page.info.description
                    onTextChanged: page.info.description = text
                    KitText {
                        width: parent.width
                        visible: descriptionInput.text === ""
                        text: Texts.cap("bug_report_description")
                        color: descriptionField.hintColor
                    }
                }
            }
        }

        WizardField {
            id: contactField
            anchors.top: descriptionField.bottom
            anchors.topMargin: Theme.gap
            width: parent.width
            caption: Texts.cap("bug_report_contact")
            inputName: "bugReportContact"
            text: page.info.contact
            onEdited: text => page.info.contact = text
        }

        Row {
            anchors.right: parent.right
            anchors.top: contactField.bottom
            anchors.topMargin: Theme.gap * 2
            spacing: Theme.gap

            // The report's progress: the send icon, the zip icon while the save is packed, and the ring.
            Item {
                id: progress
                width: Theme.control
                height: Theme.control
                anchors.verticalCenter: parent.verticalCenter
                property color sendColor: Theme.accent
                property color zipColor: Theme.accent
                Icon {
                    anchors.centerIn: parent
                    name: "send"
                    color: progress.sendColor
                    opacity: page.info.sendIconOpacity
                }
                Icon {
                    anchors.centerIn: parent
                    name: "folder_zip"
                    color: progress.zipColor
                    opacity: page.info.zipIconOpacity
                }
                Shape {
                    objectName: "bugReportRing"
                    anchors.fill: parent
                    opacity: page.info.ringOpacity
                    visible: opacity > 0
                    rotation: -page.info.ringRotation
                    ShapePath {
                        strokeColor: Theme.accent
                        strokeWidth: 4
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        PathAngleArc {
                            centerX: Theme.control / 2
                            centerY: Theme.control / 2
                            radiusX: Theme.control / 2 - 4
                            radiusY: Theme.control / 2 - 4
                            startAngle: -90
                            sweepAngle: 360 * page.info.ringFill
                        }
                    }
                }
            }
            KitButton {
                objectName: "bugReportSend"
                anchors.verticalCenter: parent.verticalCenter
                enabled: page.info.sendUsable
                filled: true
                icon: "send"
                text: Texts.cap("bug_report_send")
                onClicked: page.info.send()
            }
        }

        Connections {
            target: page.info
            function onPulse(part) {
                if (part === "placeholder")
                    hintPulse.restart();
                else if (part === "description")
                    textPulse.restart();
                else if (part === "send")
                    sendPulse.restart();
                else
                    zipPulse.restart();
            }
        }
        RefusalPulse {
            id: hintPulse
            target: descriptionField
            property: "hintColor"
            rest: Theme.textSecondary
        }
        RefusalPulse {
            id: textPulse
            target: descriptionField
            property: "pulseColor"
            rest: Theme.text
        }
        RefusalPulse {
            id: sendPulse
            target: progress
            property: "sendColor"
            rest: Theme.accent
        }
        RefusalPulse {
            id: zipPulse
            target: progress
            property: "zipColor"
            rest: Theme.accent
        }
    }
}
