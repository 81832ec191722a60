import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The console designer: four steps from the type and name to the services, the live picture beside the looks
// and the hardware, and the summary of money, days and weekly upkeep. It is no app, but opens and closes with the
// apps' transition, which holds the clock while it shows.
Item {
    id: designer
    objectName: "consoleDesigner"
    visible: false

    ConsoleCreationScreen {
        id: screen
        objectName: "consoleCreationScreen"
        root: designer
        content: frame
    }

    readonly property int page: screen.page
    readonly property var stepKeys: ["console_step_name", "console_step_design", "console_step_hardware",
        "console_step_options"]

    PaintedGround {
        anchors.fill: parent
        moving: false
    }
    // The desktop below takes no taps, wheels or hovers while the designer is open.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    PageFrame {
        id: frame
        objectName: "consoleDesignerFrame"
        anchors.fill: parent
        anchors.leftMargin: Theme.unit * 15
        anchors.rightMargin: Theme.unit * 15
        anchors.topMargin: Theme.unit * 7
        anchors.bottomMargin: Theme.unit * 7
        icon: "videogame_asset"
        title: Texts.cap("console_designer") + "  ·  " + Texts.cap(designer.stepKeys[designer.page])
        onCloseClicked: screen.close()

        // The pages are built only while the designer shows; the screen keeps the type, the name and every choice.
        Loader {
            anchors.fill: parent
            active: designer.visible
            sourceComponent: pages
        }
    }

    Component {
        id: pages

        Item {
            id: body
            anchors.fill: parent

            readonly property var pages: [namePage, designPage, hardwarePage, optionsPage]
            readonly property var aspectKeys: ["console_cpu", "console_gpu", "console_ram", "console_storage"]
            /// True while two pages are on the move.
            property bool sliding: false
            property Item graphicsTitle: null
            property Item moneyLabel: null

            // Every page in its place at once, only the current one shown.
            function place() {
                for (let i = 0; i < body.pages.length; ++i) {
                    Animations.stop(body.pages[i]);
                    body.pages[i].x = 0;
                    body.pages[i].opacity = 1;
                    body.pages[i].visible = i === designer.page;
                }
                body.sliding = false;
            }
            // Opening: the type and the name the designer kept, on the page it stands on.
            function start() {
                typeMenu.forceSelectSection(screen.portable ? 1 : 0, false);
                nameInput.text = screen.name;
                body.place();
            }
            Component.onCompleted: body.start()

            Connections {
                target: screen
                function onShownChanged() {
                    if (screen.shown)
                        body.start();
                }
                function onPageMoved(from, to, back) {
                    // A step taken while the pages still move lands at once, so that no page is left half hidden.
                    if (from < 0 || from === to || body.sliding) {
                        body.place();
                        return;
                    }
                    body.sliding = true;
                    Animations.pageSwitch(body.pages[from], body.pages[to], back);
                }
                function onRefused(what) {
                    Feedback.error();
                    if (what === "namePlaceholder")
                        Animations.pulse(namePlaceholder);
                    else if (what === "nameText")
                        Animations.pulse(nameInput);
                    else if (what === "graphicsTitle")
                        Animations.pulse(body.graphicsTitle);
                    else
                        Animations.pulse(body.moneyLabel);
                }
                function onNameChanged() {
                    if (nameInput.text !== screen.name)
                        nameInput.text = screen.name;
                }
            }
            Connections {
                target: Animations
                function onPageSwitched(going, coming) {
                    // The last move has landed: whatever an interrupted one left, the current page stands alone.
                    if (coming === body.pages[designer.page])
                        body.place();
                }
            }

            // The picture stands right of the looks and the hardware, and steps aside for the services.
            ConsoleDesignPreview {
                id: preview
                objectName: "consolePreview"
                readonly property bool wanted: designer.page === 1 || designer.page === 2
                width: Theme.unit * 90
                height: Theme.unit * 56
                x: wanted ? body.width - width : body.width + Theme.unit * 50
                y: designer.page === 2 ? Theme.unit * 6 : 0
                opacity: wanted ? 1 : 0
                visible: opacity > 0
                layers: screen.previewLayers
                Behavior on x {
                    NumberAnimation {
                        duration: Theme.normal
                        easing.type: Easing.InOutQuad
                    }
                }
                Behavior on y {
                    NumberAnimation {
                        duration: Theme.normal
                        easing.type: Easing.InOutQuad
                    }
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
            }

            // The first page: home or portable, and the name.
            Item {
                id: namePage
                objectName: "consoleNamePage"
                width: body.width
                height: body.height - Theme.control * 2

                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.gap * 2
                    width: Theme.unit * 112
                    spacing: Theme.gap

                    KitText {
                        text: Texts.cap("console_type")
                        secondary: true
                    }
                    SectionMenu {
                        id: typeMenu
                        objectName: "consoleType"
                        tabWidth: Theme.unit * 30
                        tabs: [
                            { icon: "tv", text: Texts.cap("console_type_home") },
                            { icon: "smartphone", text: Texts.cap("console_type_portable") }
                        ]
                        onSectionSelected: section => screen.setType(section)
                    }
                    GlassPanel {
                        id: nameCard
                        width: parent.width
                        height: Theme.control * 2.25
                        KitText {
                            id: nameCaption
                            x: Theme.gap
                            y: Theme.unit * 2
                            text: Texts.cap("console_name")
                            secondary: true
                            font.pixelSize: Theme.sizeSmall
                        }
                        TextInput {
                            id: nameInput
                            objectName: "consoleName"
                            anchors.left: parent.left
                            anchors.leftMargin: Theme.gap
                            anchors.right: parent.right
                            anchors.rightMargin: Theme.gap
                            anchors.top: nameCaption.bottom
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: Theme.unit * 2
                            verticalAlignment: TextInput.AlignVCenter
                            color: Theme.text
                            selectionColor: Theme.glassHover
                            font.family: Theme.font
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.Bold
                            clip: true
                            selectByMouse: true
                            maximumLength: 40
                            onTextEdited: screen.setName(nameInput.text)
                            onAccepted: screen.next()

                            KitText {
                                id: namePlaceholder
                                anchors.fill: parent
                                verticalAlignment: Text.AlignVCenter
                                visible: nameInput.text === "" && !nameInput.activeFocus
                                text: Texts.cap("console_name_hint")
                                secondary: true
                                font.pixelSize: Theme.sizeHeading
                            }
                        }
                    }
                    KitText {
                        text: Texts.cap("console_name_suggestions")
                        secondary: true
                        font.pixelSize: Theme.sizeSmall
                    }
                    // Long names wrap to a second line rather than run off the page.
                    Flow {
                        width: parent.width
                        spacing: Theme.unit * 2
                        Repeater {
                            model: screen.suggestions
                            KitButton {
                                required property int index
                                required property string modelData
                                objectName: "consoleSuggestion" + index
                                icon: "auto_awesome"
                                text: modelData
                                onClicked: screen.suggestionClicked(index)
                            }
                        }
                    }
                }
            }

            // The second page: the body and the gamepad, each with its colours.
            Item {
                id: designPage
                objectName: "consoleDesignPage"
                visible: false
                width: body.width
                height: body.height - Theme.control * 2

                // The looks scroll where the tiles wrap past the page (a large interface scale), with a thin mark
                // at the side like the kit's long lists.
                Flickable {
                    id: looksArea
                    width: body.width - preview.width - Theme.gap * 2
                    height: parent.height
                    contentWidth: width
                    // Room below for the tooltip of the last colour button.
                    contentHeight: looks.height + Theme.unit * 6
                    interactive: contentHeight > height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Column {
                        id: looks
                        width: parent.width
                        spacing: Theme.gap

                        DesignRow {
                            objectName: "consoleBodies"
                            title: Texts.cap("console_body")
                            designs: screen.bodyDesigns
                            selected: screen.selectedBody
                            tilePrefix: "consoleBody"
                            onChosen: id => screen.selectBody(id)
                            firstColour: screen.colors[0]
                            secondColour: screen.colors[1]
                            secondShown: screen.additionalShown
                            pickerPrefix: "consoleColour"
                            onFirstPicked: c => screen.setColor(0, c)
                            onSecondPicked: c => screen.setColor(1, c)
                        }
                        DesignRow {
                            objectName: "consoleGamepads"
                            visible: !screen.portable
                            title: Texts.cap("console_gamepad")
                            designs: screen.gamepadDesigns
                            selected: screen.selectedGamepad
                            tilePrefix: "consoleGamepad"
                            onChosen: id => screen.selectGamepad(id)
                            firstColour: screen.colors[2]
                            secondColour: screen.colors[3]
                            secondShown: screen.gamepadAdditionalShown
                            pickerPrefix: "gamepadColour"
                            onFirstPicked: c => screen.setColor(2, c)
                            onSecondPicked: c => screen.setColor(3, c)
                        }
                    }
                }
                ScrollMark {
                    objectName: "consoleLooksScrollBar"
                    x: looksArea.width + Theme.unit
                    view: looksArea
                }
            }

            // The third page: how much goes into each part.
            Item {
                id: hardwarePage
                objectName: "consoleHardwarePage"
                visible: false
                width: body.width
                height: body.height - Theme.control * 2

                Column {
                    width: body.width - preview.width - Theme.gap * 2
                    spacing: Theme.gap

                    KitText {
                        width: parent.width
                        text: Texts.cap("console_hardware_hint")
                        secondary: true
                        wrapMode: Text.Wrap
                    }
                    Repeater {
                        model: 4
                        GlassPanel {
                            id: sliderCard
                            required property int index
                            width: parent.width
                            height: Theme.control * 1.75
                            KitText {
                                anchors.left: parent.left
                                anchors.leftMargin: Theme.gap
                                anchors.verticalCenter: parent.verticalCenter
                                width: Theme.unit * 28
                                elide: Text.ElideRight
                                text: Texts.cap(body.aspectKeys[sliderCard.index])
                                font.weight: Font.DemiBold
                            }
                            KitText {
                                id: sliderValue
                                objectName: "consoleSliderText" + sliderCard.index
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.gap
                                anchors.verticalCenter: parent.verticalCenter
                                width: Theme.unit * 9
                                horizontalAlignment: Text.AlignRight
                                text: screen.sliderTexts.length > sliderCard.index ? screen.sliderTexts[sliderCard.index] : ""
                                font.weight: Font.DemiBold
                            }
                            SmallSlider {
                                objectName: "consoleSlider" + sliderCard.index
                                anchors.right: sliderValue.left
                                anchors.rightMargin: Theme.unit * 2
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - Theme.unit * 45 - Theme.gap
                                value: screen.sliders.length > sliderCard.index ? screen.sliders[sliderCard.index] : 0
                                onMoved: value => screen.setSlider(sliderCard.index, value)
                            }
                        }
                    }
                }
            }

            // The fourth page: graphics technologies and services.
            Flickable {
                id: optionsPage
                objectName: "consoleOptionsPage"
                visible: false
                width: body.width
                height: body.height - Theme.control * 3.5
                contentHeight: optionsColumn.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: optionsColumn
                    width: optionsPage.width
                    spacing: Theme.gap

                    KitText {
                        width: parent.width
                        text: Texts.cap("console_options_hint")
                        secondary: true
                    }
                    OptionList {
                        title: Texts.cap("console_graphics")
                        tiles: screen.graphicsTiles
                        group: 0
                        tilePrefix: "consoleGraphics"
                        Component.onCompleted: body.graphicsTitle = titleItem
                    }
                    OptionList {
                        title: Texts.cap("sound_technologies")
                        tiles: screen.soundTiles
                        group: 1
                        tilePrefix: "consoleSound"
                    }
                    OptionList {
                        title: Texts.cap("anticheat_levels")
                        tiles: screen.anticheatTiles
                        group: 2
                        tilePrefix: "consoleAnticheat"
                    }
                    OptionList {
                        title: Texts.cap("multiplayer_levels")
                        tiles: screen.multiplayerTiles
                        group: 3
                        tilePrefix: "consoleMultiplayer"
                    }
                    OptionList {
                        title: Texts.cap("cloud_services")
                        tiles: screen.cloudTiles
                        group: 4
                        tilePrefix: "consoleCloud"
                    }
                }
            }

            // The summary: what the choices cost, from the hardware on.
            Row {
                id: summary
                objectName: "consoleSummary"
                readonly property bool wanted: designer.page >= 2
                anchors.left: parent.left
                y: wanted ? body.height - height : body.height + Theme.unit * 12
                opacity: wanted ? 1 : 0
                visible: opacity > 0
                height: Theme.control
                spacing: Theme.gap * 1.5
                // Where the buttons would meet the upkeep (a large interface scale), the time and the upkeep take
                // less room and the cost the rest.
                readonly property bool tight: buttons.x - Theme.gap < Theme.unit * 142 + spacing * 2
                Behavior on y {
                    NumberAnimation {
                        duration: Theme.normal
                        easing.type: Easing.InOutQuad
                    }
                }
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                    }
                }
                SummaryFigure {
                    width: summary.tight ? Theme.unit * 26 : Theme.unit * 34
                    icon: "schedule"
                    tint: Theme.technology
                    caption: Texts.cap("console_time")
                    value: screen.daysText
                    fill: screen.timeBar
                    objectName: "consoleDays"
                }
                SummaryFigure {
                    id: moneyFigure
                    width: summary.tight ? buttons.x - Theme.gap - Theme.unit * 52 - summary.spacing * 2 : Theme.unit * 74
                    icon: "payments"
                    tint: Theme.money
                    caption: Texts.cap("console_cost")
                    value: screen.moneyText
                    fill: screen.moneyBar
                    objectName: "consoleMoney"
                    Component.onCompleted: body.moneyLabel = valueItem
                }
                SummaryFigure {
                    width: summary.tight ? Theme.unit * 26 : Theme.unit * 34
                    icon: "autorenew"
                    tint: Theme.caution
                    caption: Texts.cap("console_upkeep")
                    value: screen.feeText
                    withBar: false
                    objectName: "consoleUpkeep"
                }
            }

            Row {
                id: buttons
                readonly property bool wanted: designer.page >= 1
                anchors.right: parent.right
                y: body.height - height
                spacing: Theme.unit * 2
                KitButton {
                    objectName: "consoleBack"
                    visible: buttons.wanted
                    icon: "arrow_back"
                    text: Texts.cap("back")
                    onClicked: screen.back()
                }
                KitButton {
                    objectName: "consoleNext"
                    filled: true
                    icon: designer.page === 3 ? "construction" : "arrow_forward"
                    text: designer.page === 3 ? Texts.cap("console_create") : Texts.cap("console_next")
                    onClicked: screen.next()
                }
            }
        }
    }
}
