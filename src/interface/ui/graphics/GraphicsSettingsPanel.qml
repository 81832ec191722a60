import QtQuick
import Brannoch.Kit

// The graphics and display settings: a preset, the six effect settings, the interface scale, full screen and the
// frame rate. Every choice applies at once; the settings page hosts this panel.
GlassPanel {
    id: panel
    objectName: "graphicsSettingsPanel"
    implicitWidth: effects.implicitWidth + display.implicitWidth + Theme.gap * 2 + 4 * Theme.gap
    implicitHeight: sides.implicitHeight + 2 * Theme.gap * 2
    // Set, not bound: the panel's height follows the stacking, and a host may size the panel from its height.
    function restack() {
        sides.stacked = width < implicitWidth
    }
    onWidthChanged: restack()
    onImplicitWidthChanged: restack()
    Component.onCompleted: restack()

    GraphicsSettingsScreen {
        id: screen
    }

    function numbers(list) {
        return list.map(function (value) { return String(value) })
    }
    function onOff() {
        return [Texts.cap("off"), Texts.cap("on")]
    }

    Grid {
        id: sides
        // The same margins as the other settings panels; a wider panel spreads its two columns apart, and one too
        // narrow for both (a large interface scale) puts the display settings below the effects.
        property bool stacked: false
        x: 2 * Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        columns: stacked ? 1 : 2
        rowSpacing: Theme.gap * 1.5
        columnSpacing: Math.max(Theme.gap * 2, panel.width - 4 * Theme.gap - effects.implicitWidth - display.implicitWidth)

        Column {
            id: effects
            spacing: Theme.unit * 2
            KitText {
                text: Texts.cap("graphics")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
            }
            ChoiceRow {
                objectName: "graphicsPreset"
                label: Texts.cap("graphics_preset")
                options: [Texts.cap("low"), Texts.cap("medium"), Texts.cap("high"), Texts.cap("custom")]
                current: screen.preset
                onChosen: index => screen.applyPreset(index)
            }
            ChoiceRow {
                objectName: "graphicsBlurMode"
                label: Texts.cap("blur_mode")
                options: [Texts.cap("performance"), Texts.cap("balanced")]
                current: screen.blurMode
                onChosen: index => screen.setBlurMode(index)
            }
            ChoiceRow {
                objectName: "graphicsRefraction"
                label: Texts.cap("refraction")
                options: [Texts.cap("off"), Texts.cap("on"), Texts.cap("chromatic")]
                current: screen.refraction
                onChosen: index => screen.setRefraction(index)
            }
            ChoiceRow {
                objectName: "graphicsAnimatedBackgrounds"
                label: Texts.cap("animated_backgrounds")
                options: panel.onOff()
                current: screen.animatedBackgrounds ? 1 : 0
                onChosen: index => screen.setAnimatedBackgrounds(index === 1)
            }
            ChoiceRow {
                objectName: "graphicsDownsample"
                label: Texts.cap("blur_downsampling")
                options: panel.numbers(screen.downsampleOptions)
                current: screen.downsampleIndex
                onChosen: index => screen.setDownsample(screen.downsampleOptions[index])
            }
            ChoiceRow {
                objectName: "graphicsBlurUpdateRate"
                label: Texts.cap("blur_update_rate")
                options: panel.numbers(screen.blurUpdateRateOptions)
                current: screen.blurUpdateRateIndex
                onChosen: index => screen.setBlurUpdateRate(screen.blurUpdateRateOptions[index])
            }
            ChoiceRow {
                objectName: "graphicsEdgeGlint"
                label: Texts.cap("edge_glint")
                options: panel.onOff()
                current: screen.edgeGlint ? 1 : 0
                onChosen: index => screen.setEdgeGlint(index === 1)
            }
        }

        Column {
            id: display
            spacing: Theme.unit * 2
            KitText {
                text: Texts.cap("display")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.DemiBold
            }
            Item {
                visible: screen.scalingOffered
                width: 640
                height: Theme.control
                KitText {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.cap("interface_scale")
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.unit * 2
                    GlassButton {
                        objectName: "interfaceScaleDown"
                        icon: "remove"
                        tooltip: Texts.cap("interface_scale_down")
                        enabled: screen.canScaleDown
                        onClicked: screen.stepUiScaling(-1)
                    }
                    KitText {
                        objectName: "interfaceScaleValue"
                        width: 104
                        anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignHCenter
                        font.weight: Font.DemiBold
                        text: Texts.format("per_cent", [screen.uiScaling])
                    }
                    GlassButton {
                        objectName: "interfaceScaleUp"
                        icon: "add"
                        tooltip: Texts.cap("interface_scale_up")
                        enabled: screen.canScaleUp
                        onClicked: screen.stepUiScaling(1)
                    }
                }
            }
            ChoiceRow {
                objectName: "displayFullScreen"
                width: 640
                label: Texts.cap("full_screen")
                options: panel.onOff()
                current: screen.fullScreen ? 1 : 0
                onChosen: index => screen.setFullScreen(index === 1)
            }
            ChoiceRow {
                objectName: "displayTargetFps"
                width: 640
                label: Texts.cap("target_fps")
                options: panel.numbers(screen.targetFpsOptions)
                current: screen.targetFpsIndex
                onChosen: index => screen.setTargetFps(screen.targetFpsOptions[index])
            }
            ChoiceRow {
                objectName: "displayVSync"
                width: 640
                label: Texts.cap("vsync")
                options: panel.onOff()
                current: screen.vsync ? 1 : 0
                onChosen: index => screen.setVSync(index === 1)
            }
            ChoiceRow {
                objectName: "displayShowFps"
                width: 640
                label: Texts.cap("frame_counter")
                options: panel.onOff()
                current: screen.showFps ? 1 : 0
                onChosen: index => screen.setShowFps(index === 1)
            }
        }
    }
}
