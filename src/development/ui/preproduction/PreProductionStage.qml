import QtQuick
import Brannoch.Kit
import Brannoch.Development

// Pre-production: two key concepts, one from each offer; then the effort shared among the four aspects; then, for a
// larger game, a manager for each aspect. There is no way back to an earlier page.
StagePanel {
    id: stage
    objectName: "preProductionStage"
    icon: "lightbulb"
    title: stage.screen.title

    required property PreProductionScreen screen

    // The colour of each aspect, as its picture has it: gameplay, visuals, narrative, polish.
    readonly property var aspectColours: [Theme.design, Theme.research, Theme.fans, Theme.money]

    function refuse(item) {
        Feedback.error();
        item.pulse();
    }

    // The key concepts.
    Item {
        id: featuresPage
        objectName: "keyFeaturesPage"
        anchors.fill: parent
        visible: opacity > 0
        opacity: stage.screen.page === 0 ? 1 : 0
        x: stage.screen.page === 0 ? 0 : -width

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }
        Behavior on x {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutCubic
            }
        }

        // The two rows of concepts are drawn smaller where they would leave the pairing no room (a large interface
        // scale).
        Item {
            id: poolsFrame
            anchors.left: parent.left
            anchors.top: parent.top
            width: pools.width * pools.scale
            height: pools.height * pools.scale
        }
        Column {
            id: pools
            x: poolsFrame.x
            y: poolsFrame.y
            scale: Math.min(1, (parent.width - Theme.unit * 40 - Theme.gap) / Math.max(1, implicitWidth))
            transformOrigin: Item.TopLeft
            spacing: Theme.gap

            Repeater {
                model: 2
                delegate: Column {
                    id: pool
                    required property int index
                    readonly property var modelData: index === 0 ? stage.screen.leftTiles : stage.screen.rightTiles
                    spacing: Theme.unit * 2
                    KitText {
                        text: Texts.cap(pool.index === 0 ? "key_concept_first" : "key_concept_second")
                        secondary: true
                    }
                    Row {
                        objectName: pool.index === 0 ? "keyFeaturesLeft" : "keyFeaturesRight"
                        spacing: Theme.gap
                        Repeater {
                            model: pool.modelData.length
                            delegate: KeyFeatureTile {
                                modelData: pool.modelData[index] || ({})
                                onClicked: id => stage.screen.tileClicked(pool.index === 0, id)
                            }
                        }
                    }
                }
            }
        }

        GlassPanel {
            anchors.left: poolsFrame.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: poolsFrame.bottom

            KitText {
                id: pairHeading
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gap * 2
                text: Texts.cap("key_concepts_together")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
            }
            CompatibilityCircle {
                objectName: "keyFeaturesCompatibility"
                anchors.centerIn: parent
                diameter: Theme.unit * 18
                mode: CompatibilityCircle.IconAndText
                value: Math.max(0, stage.screen.pairValue)
                scale: stage.screen.pairValue >= 0 ? 1 : 0
                visible: scale > 0

                Behavior on scale {
                    NumberAnimation {
                        duration: Theme.normal
                        easing.type: Easing.OutBack
                    }
                }
            }
            KitText {
                anchors.centerIn: parent
                width: parent.width - Theme.gap * 4
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                visible: stage.screen.pairValue < 0
                secondary: true
                text: Texts.cap(stage.screen.featuresChosen ? "key_concepts_unknown" : "key_concepts_choose")
            }
        }

        KitButton {
            id: featuresConfirm
            objectName: "keyFeaturesConfirm"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            filled: true
            icon: "arrow_forward"
            text: Texts.cap("confirm")
            opacity: stage.screen.featuresChosen ? 1 : 0.2
            function pulse() {
                pulseAnimation.restart();
            }
            onClicked: {
                if (!stage.screen.confirmFeatures())
                    stage.refuse(featuresConfirm);
            }
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }
            SequentialAnimation {
                id: pulseAnimation
                NumberAnimation {
                    target: featuresConfirm
                    property: "scale"
                    to: 0.94
                    duration: 100
                }
                NumberAnimation {
                    target: featuresConfirm
                    property: "scale"
                    to: 1
                    duration: Theme.normal
                }
            }
        }
    }

    // The aspects, and for a larger game their managers.
    Item {
        id: aspectsPage
        objectName: "aspectsPage"
        anchors.fill: parent
        visible: opacity > 0
        opacity: stage.screen.page >= 1 ? 1 : 0
        x: stage.screen.page >= 1 ? 0 : width

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.normal
            }
        }
        Behavior on x {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutCubic
            }
        }

        GlassPanel {
            id: slidersPanel
            objectName: "aspectSliders"
            anchors.left: parent.left
            anchors.top: parent.top
            // At a large interface scale the panels share a smaller canvas and leave the confirm its row.
            width: Math.min(Theme.unit * 118, parent.width * 0.56)
            height: Math.min(Theme.unit * 82, parent.height - aspectsContinue.height - Theme.gap)
            opacity: stage.screen.page === 1 ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }

            Column {
                id: aspectRows
                anchors.fill: parent
                anchors.margins: Theme.gap * 2
                spacing: Theme.gap

                KitText {
                    id: shareHeading
                    text: Texts.cap("aspects_share")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.DemiBold
                }
                Repeater {
                    model: stage.screen.aspects.length
                    delegate: Item {
                        id: aspectRow
                        required property int index
                        readonly property var modelData: stage.screen.aspects[index] || ({})
                        width: parent.width
                        // The four rows share what the panel has left under its heading.
                        height: Math.min(Theme.unit * 14, (aspectRows.height - shareHeading.height) / 4 - aspectRows.spacing)

                        Image {
                            id: aspectIcon
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.unit * 6
                            height: width
                            sourceSize.width: width
                            sourceSize.height: height
                            source: aspectRow.modelData.icon ? "image://sprite/" + aspectRow.modelData.icon : ""
                        }
                        Rectangle {
                            id: aspectDot
                            anchors.left: aspectIcon.right
                            anchors.leftMargin: Theme.unit * 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.unit * 2
                            height: width
                            radius: width / 2
                            color: stage.aspectColours[aspectRow.index]
                        }
                        KitText {
                            id: aspectLabel
                            objectName: "aspectLabel"
                            anchors.left: aspectDot.right
                            anchors.leftMargin: Theme.unit * 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.unit * 30
                            text: aspectRow.modelData.text || ""
                        }
                        SmallSlider {
                            objectName: "aspectSlider"
                            anchors.left: aspectLabel.right
                            anchors.leftMargin: Theme.gap
                            anchors.right: importance.left
                            anchors.rightMargin: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            value: aspectRow.modelData.slider || 0
                            onMoved: v => stage.screen.sliderMoved(aspectRow.index, v)
                        }
                        CompatibilityCircle {
                            id: importance
                            objectName: "aspectImportance"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            diameter: Theme.control
                            mode: CompatibilityCircle.Icon
                            importance: Math.max(0, aspectRow.modelData.importance || 0)
                            opacity: aspectRow.modelData.importance >= 0 ? 1 : 0
                        }
                    }
                }
            }
        }

        // The managers: the staff on the left, the four aspects on the right.
        Item {
            objectName: "responsiblePanel"
            anchors.left: parent.left
            anchors.top: parent.top
            width: slidersPanel.width
            height: slidersPanel.height
            opacity: stage.screen.page === 2 ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.normal
                }
            }

            KitText {
                id: staffHeading
                text: Texts.cap("responsible_hint")
                secondary: true
            }
            Grid {
                id: staffGrid
                objectName: "responsibleStaff"
                anchors.top: staffHeading.bottom
                anchors.topMargin: Theme.unit * 2
                columns: 2
                spacing: Theme.unit * 2
                Repeater {
                    model: stage.screen.staff.length
                    delegate: ResponsibleCard {
                        required property int index
                        objectName: "staffCard"
                        width: (slidersPanel.width - Theme.unit * 2) / 2
                        person: stage.screen.staff[index] || ({})
                        selected: person.selected === true
                        onClicked: stage.screen.staffClicked(person.index)
                    }
                }
            }
        }

        GlassPanel {
            id: chartPanel
            anchors.left: slidersPanel.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            anchors.top: parent.top
            height: slidersPanel.height

            RadialChart {
                id: chart
                objectName: "aspectsChart"
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) - Theme.gap * 6
                height: width
                visible: stage.screen.page === 1
                colors: stage.aspectColours
                Connections {
                    target: stage.screen
                    function onChanged() {
                        chart.setIntValues(stage.screen.shares);
                    }
                }
            }
            Grid {
                objectName: "responsibleAreas"
                anchors.centerIn: parent
                visible: stage.screen.page === 2
                columns: 1
                spacing: Theme.unit * 2
                Repeater {
                    model: stage.screen.areas.length
                    delegate: Item {
                        id: area
                        required property int index
                        readonly property var modelData: stage.screen.areas[index] || ({})
                        objectName: "aspectArea"
                        width: chartPanel.width - Theme.gap * 2
                        height: Math.min(Theme.unit * 17, (chartPanel.height - Theme.gap * 2) / 4 - Theme.unit * 2)

                        Image {
                            id: areaIcon
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.unit * 5
                            height: width
                            sourceSize.width: width
                            sourceSize.height: height
                            source: area.modelData.icon ? "image://sprite/" + area.modelData.icon : ""
                        }
                        KitText {
                            id: areaTitle
                            anchors.left: areaIcon.right
                            anchors.leftMargin: Theme.unit * 2
                            anchors.verticalCenter: parent.verticalCenter
                            width: Theme.unit * 16
                            text: area.modelData.title || ""
                        }
                        Rectangle {
                            objectName: "aspectAreaButton"
                            anchors.left: areaTitle.right
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            radius: Theme.radiusInner
                            visible: area.modelData.filled !== true
                            opacity: area.modelData.picked === true ? 1 : 0.5
                            color: areaMouse.containsMouse ? Theme.glassHover : Theme.glassInner
                            border.width: area.modelData.picked ? 2 : 1
                            border.color: area.modelData.picked ? Theme.accent : Theme.edgeTop
                            Icon {
                                anchors.centerIn: parent
                                name: "person_add"
                            }
                            MouseArea {
                                id: areaMouse
                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    Feedback.click();
                                    stage.screen.areaClicked(area.index);
                                }
                            }
                        }
                        ResponsibleCard {
                            objectName: "aspectAreaCard"
                            anchors.left: areaTitle.right
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            visible: area.modelData.filled === true
                            person: area.modelData
                            selected: area.modelData.picked === true
                            onClicked: stage.screen.areaClicked(area.index)
                        }
                    }
                }
            }
        }

        KitButton {
            id: aspectsContinue
            objectName: "aspectsContinue"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            filled: true
            icon: "arrow_forward"
            text: stage.screen.continueText
            opacity: stage.screen.continueEnabled ? 1 : 0.2
            function pulse() {
            }
            onClicked: {
                if (!stage.screen.confirmAspects())
                    stage.refuse(aspectsContinue);
            }
        }
    }
}
