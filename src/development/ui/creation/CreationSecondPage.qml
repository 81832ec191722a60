import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The second page of a new game: the engine it is built on, its graphics, its size and its audience, with how well
// the chosen themes and platforms suit that audience. The button prices the whole project.
Item {
    id: page
    property CreationScreen screen
    signal refused
    signal created

    readonly property real columnWidth: (group.width - Theme.gap) / 2
    readonly property real panelHeight: group.height - Theme.control - Theme.gap * 2

    component Heading: KitText {
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
    }

    // The two panels and the button keep to the first page's size, in the middle of a wide or tall canvas (a small
    // interface scale), so that the pages slide in the same frame.
    Item {
        id: group
        anchors.centerIn: parent
        width: Math.min(page.width, Theme.unit * 224)
        height: Math.min(page.height, Theme.control * 2 + Theme.gap + Theme.unit * 80 + Theme.control + Theme.gap * 2)

        GlassPanel {
            id: left
            width: page.columnWidth
            height: page.panelHeight
            Column {
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gap

                Heading {
                    visible: page.screen.engineShown
                    text: Texts.cap("creation_engine")
                }
                Grid {
                    visible: page.screen.engineShown
                    width: parent.width
                    columns: 2
                    spacing: Theme.unit * 2
                    Repeater {
                        model: page.screen.engines
                        delegate: CreationChoiceCard {
                            required property var modelData
                            objectName: "engine_" + modelData.id
                            width: (parent.width - Theme.unit * 2) / 2
                            height: Theme.control * 1.25
                            title: modelData.name
                            chosen: modelData.selected
                            onClicked: page.screen.toggleEngine(modelData.id)
                        }
                    }
                }
                Heading {
                    text: Texts.cap("creation_graphics")
                }
                KitText {
                    visible: page.screen.graphics.length === 0
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: Texts.cap("creation_graphics_need_engine")
                    secondary: true
                }
                Grid {
                    width: parent.width
                    columns: 2
                    spacing: Theme.unit * 2
                    Repeater {
                        model: page.screen.graphics
                        delegate: CreationChoiceCard {
                            required property var modelData
                            objectName: "graphics_" + modelData.id
                            width: (parent.width - Theme.unit * 2) / 2
                            height: Theme.control * 1.5
                            preview: modelData.preview
                            title: modelData.title
                            subtitle: modelData.price
                            chosen: modelData.selected
                            onClicked: page.screen.toggleGraphics(modelData.id)
                        }
                    }
                }
            }
        }

        GlassPanel {
            id: right
            x: page.columnWidth + Theme.gap
            width: page.columnWidth
            height: page.panelHeight
            Column {
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gap

                Column {
                    width: parent.width
                    spacing: Theme.unit / 2
                    KitText {
                        objectName: "summaryName"
                        width: parent.width
                        text: page.screen.name
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                    }
                    KitText {
                        width: parent.width
                        text: page.screen.summaryKinds
                        secondary: true
                    }
                    KitText {
                        width: parent.width
                        text: page.screen.summaryPlatforms
                        secondary: true
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.edgeBottom
                }
                Heading {
                    text: Texts.cap("creation_size")
                }
                ListButtonSelector {
                    id: sizes
                    objectName: "creationSize"
                    width: parent.width
                    model: page.screen.sizes
                    onSelected: item => page.screen.selectSize(item)
                    Connections {
                        target: page.screen
                        function onChanged() {
                            if (sizes.selectedItem !== page.screen.selectedSize)
                                sizes.selectItem(page.screen.selectedSize);
                        }
                    }
                }
                Heading {
                    visible: page.screen.audienceShown
                    text: Texts.cap("creation_audience")
                }
                KitButton {
                    objectName: "creationAudience"
                    visible: page.screen.audienceShown
                    width: parent.width
                    icon: page.screen.audience === 0 ? "groups" : page.screen.audience === 1 ? "child_care" : "no_adult_content"
                    text: page.screen.audienceLabel
                    onClicked: page.screen.nextAudience()
                }
                Row {
                    visible: page.screen.audienceShown && fits.count > 0
                    spacing: Theme.gap
                    Repeater {
                        id: fits
                        model: page.screen.audienceFits
                        delegate: Item {
                            id: fit
                            required property var modelData
                            width: Theme.control * 1.5
                            height: width
                            CreationFitCircle {
                                anchors.fill: parent
                                value: fit.modelData.value
                                tooltip: fit.modelData.tooltip
                            }
                            Rectangle {
                                anchors.right: parent.right
                                anchors.bottom: parent.bottom
                                anchors.margins: -Theme.unit / 2
                                width: Theme.unit * 5
                                height: width
                                radius: width / 2
                                color: Theme.ground
                                Image {
                                    anchors.centerIn: parent
                                    width: Theme.unit * 3.5
                                    height: width
                                    sourceSize.width: width
                                    sourceSize.height: height
                                    source: "image://sprite/" + fit.modelData.icon
                                }
                            }
                        }
                    }
                }
            }
        }

        CreationPriceButton {
            objectName: "creationCreate"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: Texts.cap("create")
            price: page.screen.createPrice
            affordable: page.screen.createAffordable
            ready: page.screen.canCreate
            onClicked: {
                if (page.screen.create())
                    page.created();
                else
                    page.refused();
            }
        }
    }
}
