import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The engine designer: it opens over the desktop with the apps' transition. The name page offers three names; the
// creation panel then shows the graphics technologies and the qualities, and after them the feature pages, with
// the price and the days along the bottom. Going back keeps every choice; the close button leaves it all.
Item {
    id: designer
    objectName: "engineDesigner"

    EngineDesignerScreen {
        id: screen
        objectName: "engineDesignerScreen"
    }
    Component.onCompleted: screen.attach(ground, content, flash)

    function refuse() {
        Feedback.error();
    }

    // The ground shows first and takes every tap; the content follows it.
    Item {
        id: ground
        objectName: "engineDesignerGround"
        anchors.fill: parent
        visible: false

        PaintedGround {
            anchors.fill: parent
            moving: false
        }
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        Item {
            id: content
            objectName: "engineDesignerContent"
            anchors.fill: parent
            visible: false

            PageFrame {
                id: frame
                objectName: "appFrame_EngineDesigner"
                anchors.fill: parent
                anchors.leftMargin: Theme.unit * 15
                anchors.rightMargin: Theme.unit * 15
                anchors.topMargin: Theme.unit * 7
                anchors.bottomMargin: Theme.unit * 7
                icon: "memory"
                title: Texts.cap("engine_designer_title")
                onCloseClicked: screen.close()

                // The pages are built only while the designer shows; its screen keeps the name and every choice.
                Loader {
                    anchors.fill: parent
                    active: ground.visible
                    sourceComponent: Item {
                        id: body
                        anchors.fill: parent

                        // The page reached, and the figures shown, so that a change can move from them.
                        property int lastPage: -1
                        property real lastPrice: 0
                        property int lastDays: 0

                        // Every part in its place at once for the page that opens.
                        function showPage() {
                            Animations.stop(namePage);
                            Animations.stop(creationPanel);
                            Animations.stop(graphicsPanel);
                            Animations.stop(featuresPanel);
                            namePage.visible = screen.page === 0;
                            namePage.opacity = 1;
                            creationPanel.visible = screen.page > 0;
                            creationPanel.opacity = 1;
                            graphicsPanel.x = 0;
                            graphicsPanel.opacity = 1;
                            graphicsPanel.visible = screen.page === 1;
                            featuresPanel.x = 0;
                            featuresPanel.opacity = 1;
                            featuresPanel.visible = screen.page >= 2;
                            nameInput.text = screen.name;
                            body.lastPage = screen.page;
                            body.setFigures();
                        }
                        function setFigures() {
                            moneyLabel.text = screen.moneyText;
                            daysLabel.text = screen.daysText;
                            moneyBar.setValue(screen.moneyRatio);
                            daysBar.setValue(screen.daysRatio);
                            body.lastPrice = screen.price;
                            body.lastDays = screen.days;
                        }
                        // The pages move as the rules say, and the figures count to their new values.
                        function follow() {
                            const from = body.lastPage;
                            const to = screen.page;
                            body.lastPage = to;
                            if (from === 0 && to === 1) {
                                Animations.closeCG(namePage, 0.25);
                                Animations.openCG(creationPanel, 0.25, 0.1);
                                graphicsPanel.x = 0;
                                graphicsPanel.opacity = 1;
                                graphicsPanel.visible = true;
                                featuresPanel.visible = false;
                                body.setFigures();
                                return;
                            }
                            if (from === 1 && to === 0) {
                                Animations.closeCG(creationPanel, 0.25);
                                Animations.openCG(namePage, 0.25, 0.1);
                                return;
                            }
                            if (from === 1 && to >= 2)
                                Animations.pageSwitch(graphicsPanel, featuresPanel, false);
                            else if (from >= 2 && to === 1)
                                Animations.pageSwitch(featuresPanel, graphicsPanel, true);
                            else if (from >= 2 && to >= 2 && from !== to)
                                featureSwap.restart();
                            if (screen.price !== body.lastPrice) {
                                Animations.countNumber(moneyLabel, screen.moneyFormat, body.lastPrice, screen.price, 0.25);
                                body.lastPrice = screen.price;
                            }
                            if (screen.days !== body.lastDays) {
                                Animations.countNumber(daysLabel, screen.daysFormat, body.lastDays, screen.days, 0.25);
                                body.lastDays = screen.days;
                            }
                            moneyBar.valueTransition(screen.moneyRatio, 0.25, 0);
                            daysBar.valueTransition(screen.daysRatio, 0.25, 0);
                        }
                        Component.onCompleted: body.showPage()

                        Connections {
                            target: screen
                            function onOpened() {
                                body.showPage();
                            }
                            function onChanged() {
                                body.follow();
                            }
                        }

                        // The name page.
                        Item {
                            id: namePage
                            objectName: "engineNamePage"
                            anchors.fill: parent

                            Column {
                                anchors.centerIn: parent
                                width: Math.min(parent.width, Theme.unit * 100)
                                spacing: Theme.gap

                                KitText {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.WordWrap
                                    text: Texts.cap("engine_name_intro")
                                    secondary: true
                                }
                                GlassPanel {
                                    id: nameCard
                                    width: parent.width
                                    height: Theme.unit * 14

                                    KitText {
                                        id: caption
                                        x: Theme.gap
                                        y: Theme.unit * 2
                                        text: Texts.cap("engine_name")
                                        secondary: true
                                        font.pixelSize: Theme.sizeSmall
                                    }
                                    TextInput {
                                        id: nameInput
                                        objectName: "engineName"
                                        anchors.left: parent.left
                                        anchors.leftMargin: Theme.gap
                                        anchors.right: parent.right
                                        anchors.rightMargin: Theme.gap
                                        anchors.top: caption.bottom
                                        anchors.bottom: parent.bottom
                                        anchors.bottomMargin: Theme.unit * 2
                                        verticalAlignment: TextInput.AlignVCenter
                                        color: Theme.text
                                        selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.4)
                                        font.family: Theme.font
                                        font.pixelSize: Theme.sizeHeading
                                        font.weight: Font.Bold
                                        clip: true
                                        selectByMouse: true
                                        maximumLength: 40
                                        onTextEdited: screen.setName(nameInput.text)
                                        onAccepted: nameInput.focus = false

                                        KitText {
                                            anchors.fill: parent
                                            verticalAlignment: Text.AlignVCenter
                                            visible: nameInput.text === "" && !nameInput.activeFocus
                                            text: Texts.cap("engine_name_hint")
                                            secondary: true
                                            font.pixelSize: Theme.sizeHeading
                                        }
                                    }
                                }
                                KitText {
                                    text: Texts.cap("engine_name_suggestions")
                                    secondary: true
                                    font.pixelSize: Theme.sizeSmall
                                }
                                Flow {
                                    width: parent.width
                                    spacing: Theme.unit * 2
                                    Repeater {
                                        model: screen.suggestions
                                        delegate: KitButton {
                                            required property int index
                                            required property string modelData
                                            objectName: "engineSuggestion" + index
                                            text: modelData
                                            onClicked: {
                                                screen.chooseSuggestion(index);
                                                nameInput.text = screen.name;
                                            }
                                        }
                                    }
                                }
                            }
                            CreationPriceButton {
                                objectName: "engineCreate"
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                text: Texts.cap("engine_continue")
                                ready: screen.nameValid
                                onClicked: {
                                    if (!screen.create())
                                        designer.refuse();
                                }
                            }
                        }

                        // The creation panel: the graphics and qualities, or the features, over the figures.
                        Item {
                            id: creationPanel
                            objectName: "engineCreationPanel"
                            anchors.fill: parent
                            visible: false

                            Item {
                                id: pages
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.top: parent.top
                                anchors.bottom: footer.top
                                anchors.bottomMargin: Theme.gap
                                clip: true

                                Item {
                                    id: graphicsPanel
                                    objectName: "engineGraphicsPage"
                                    width: pages.width
                                    height: pages.height

                                    // Both cards are as tall as the taller one's content, within the page.
                                    readonly property real cardHeight: Math.min(height, Math.max(graphicsColumn.implicitHeight, qualityColumn.implicitHeight) + 2 * Theme.gap)

                                    GlassPanel {
                                        id: graphicsCard
                                        width: (parent.width - Theme.gap) * 0.55
                                        height: graphicsPanel.cardHeight
                                        Column {
                                            id: graphicsColumn
                                            x: Theme.gap
                                            y: Theme.gap
                                            width: parent.width - 2 * Theme.gap
                                            spacing: Theme.gap
                                            KitText {
                                                text: Texts.cap("engine_graphics")
                                                font.pixelSize: Theme.sizeHeading
                                                font.weight: Font.Bold
                                            }
                                            Grid {
                                                width: parent.width
                                                columns: 2
                                                spacing: Theme.unit * 2
                                                Repeater {
                                                    model: screen.graphics
                                                    delegate: CreationChoiceCard {
                                                        required property var modelData
                                                        objectName: "engineGraphics_" + modelData.id
                                                        width: (parent.width - Theme.unit * 2) / 2
                                                        height: Theme.control * 1.5
                                                        preview: modelData.preview
                                                        title: modelData.title
                                                        subtitle: modelData.subtitle
                                                        isNew: modelData.isNew
                                                        chosen: modelData.selected
                                                        onClicked: screen.toggleGraphics(modelData.id)
                                                    }
                                                }
                                            }
                                        }
                                    }
                                    GlassPanel {
                                        x: graphicsCard.width + Theme.gap
                                        width: parent.width - x
                                        height: graphicsPanel.cardHeight
                                        Column {
                                            id: qualityColumn
                                            x: Theme.gap
                                            y: Theme.gap
                                            width: parent.width - 2 * Theme.gap
                                            spacing: Theme.unit * 2
                                            KitText {
                                                text: Texts.cap("engine_quality")
                                                font.pixelSize: Theme.sizeHeading
                                                font.weight: Font.Bold
                                            }
                                            Repeater {
                                                model: screen.qualities
                                                delegate: EngineQualityRow {
                                                    required property int index
                                                    required property var modelData
                                                    width: parent.width
                                                    prefix: "engineQuality" + index
                                                    title: modelData.title
                                                    level: modelData.level
                                                    canDown: modelData.canDown
                                                    canUp: modelData.canUp
                                                    onStep: direction => {
                                                        if (!screen.quality(index, direction))
                                                            Feedback.error();
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }

                                GlassPanel {
                                    id: featuresPanel
                                    objectName: "engineFeaturesPage"
                                    width: pages.width
                                    height: Math.min(pages.height, featuresTitle.height + Theme.gap * 3 + Math.ceil(featureGrid.count / 3) * featureGrid.cellHeight)
                                    visible: false

                                    Item {
                                        id: featureGroup
                                        anchors.fill: parent
                                        anchors.margins: Theme.gap

                                        KitText {
                                            id: featuresTitle
                                            text: screen.page === 2 ? Texts.cap("engine_prototyping_features") : Texts.cap("engine_production_features")
                                            font.pixelSize: Theme.sizeHeading
                                            font.weight: Font.Bold
                                        }
                                        KitButton {
                                            objectName: "engineSelectAll"
                                            anchors.right: parent.right
                                            anchors.verticalCenter: featuresTitle.verticalCenter
                                            icon: "done_all"
                                            text: Texts.cap("engine_select_all")
                                            onClicked: screen.selectAll()
                                        }
                                        GridView {
                                            id: featureGrid
                                            objectName: "engineFeatures"
                                            anchors.left: parent.left
                                            anchors.right: parent.right
                                            anchors.top: featuresTitle.bottom
                                            anchors.topMargin: Theme.gap
                                            anchors.bottom: parent.bottom
                                            clip: true
                                            cellWidth: width / 3
                                            cellHeight: Theme.control * 2
                                            model: screen.features
                                            delegate: Item {
                                                id: cell
                                                required property int index
                                                required property var modelData
                                                width: featureGrid.cellWidth
                                                height: featureGrid.cellHeight
                                                EngineFeatureTile {
                                                    objectName: "engineFeature_" + cell.modelData.key
                                                    anchors.fill: parent
                                                    anchors.rightMargin: Theme.unit * 2
                                                    anchors.bottomMargin: Theme.unit * 2
                                                    title: cell.modelData.title
                                                    icon: cell.modelData.icon
                                                    price: cell.modelData.price
                                                    days: cell.modelData.days
                                                    isNew: cell.modelData.isNew
                                                    chosen: cell.modelData.selected
                                                    onClicked: screen.toggleFeature(cell.index)
                                                }
                                            }
                                        }
                                    }
                                    // From one feature page to the other the tiles fade out and back in.
                                    SequentialAnimation {
                                        id: featureSwap
                                        NumberAnimation {
                                            target: featureGroup
                                            property: "opacity"
                                            from: 0.3
                                            to: 1
                                            duration: Theme.normal
                                            easing.type: Easing.OutQuad
                                        }
                                    }
                                }
                            }

                            // The price and the days, and the way on and back.
                            Item {
                                id: footer
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                height: Theme.control + Theme.unit * 2

                                Row {
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: Theme.gap * 2
                                    Column {
                                        spacing: Theme.unit
                                        Row {
                                            spacing: Theme.unit
                                            Icon {
                                                anchors.verticalCenter: parent.verticalCenter
                                                name: "payments"
                                                color: Theme.money
                                                font.pixelSize: Theme.sizeBody
                                            }
                                            KitText {
                                                id: moneyLabel
                                                objectName: "engineMoney"
                                                font.weight: Font.Bold
                                                color: screen.affordable ? Theme.text : Theme.bad
                                            }
                                        }
                                        CustomProgressBar {
                                            id: moneyBar
                                            width: Theme.unit * 50
                                            height: Theme.unit
                                            graphic: Theme.money
                                        }
                                    }
                                    Column {
                                        spacing: Theme.unit
                                        Row {
                                            spacing: Theme.unit
                                            Icon {
                                                anchors.verticalCenter: parent.verticalCenter
                                                name: "schedule"
                                                color: Theme.technology
                                                font.pixelSize: Theme.sizeBody
                                            }
                                            KitText {
                                                id: daysLabel
                                                objectName: "engineDays"
                                                font.weight: Font.Bold
                                            }
                                        }
                                        CustomProgressBar {
                                            id: daysBar
                                            width: Theme.unit * 30
                                            height: Theme.unit
                                            graphic: Theme.technology
                                        }
                                    }
                                }
                                Row {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: Theme.unit * 2
                                    KitButton {
                                        objectName: "engineBack"
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: "arrow_back"
                                        text: Texts.cap("engine_back")
                                        onClicked: screen.back()
                                    }
                                    CreationPriceButton {
                                        objectName: "engineNext"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: screen.finishNext ? Texts.cap("engine_finish") : Texts.cap("engine_next")
                                        icon: screen.finishNext ? "check" : "arrow_forward"
                                        ready: screen.nextReady
                                        affordable: screen.affordable
                                        onClicked: {
                                            const result = screen.next();
                                            if (result === "refused") {
                                                designer.refuse();
                                            } else if (result === "unaffordable") {
                                                designer.refuse();
                                                Animations.pulse(moneyLabel);
                                            } else if (result === "finished") {
                                                Feedback.success();
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // Covers the switch from the desktop to the designer and back.
    Rectangle {
        id: flash
        objectName: "engineDesignerFlash"
        anchors.fill: parent
        visible: false
        color: Theme.ground
    }
}
