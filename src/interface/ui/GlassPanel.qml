import QtQuick
import Brannoch.Kit

// Frosted glass: white at 8 % over the blurred ground, with a hairline edge that is brighter on top. Its rim bends
// the ground behind it and can glint, as the graphics settings say. Without shaders it is plain translucent glass.
Item {
    id: panel
    property real radius: Theme.radius
    property color tint: Theme.glass
    /// How much whiter than `tint` the body is drawn (a pressed glass button brightens); shaders only.
    property real tintScale: 1
    property real brightness: 0
    property real vibrancy: 0.2
    property real elevation: 0
    /// A large panel that stays on screen, such as the HUD's cards, draws its depth apart from its rim: five more
    /// items for far less drawing at every frame.
    property bool splitDepth: false
    readonly property bool glass: GraphicsLook.backdrop !== null && GraphicsInfo.shaderType === GraphicsInfo.RhiShader

    // The rim's lens, hairline and glint lie within `inset` of the edge (the lens is as deep as the shader's `bevel`,
    // and a rounder corner reaches further in); deeper in, the body is plain frosted glass, drawn by its own shader
    // at a fraction of the rim's cost. A panel with little depth is drawn whole.
    readonly property int inset: {
        if (!panel.splitDepth)
            return 0;
        const bevel = Math.min(28, Math.min(width, height) * 0.2);
        const corner = Math.min(radius, Math.min(width, height) / 2);
        return Math.ceil(corner <= bevel ? bevel : corner - (corner - bevel) / Math.SQRT2) + 1;
    }
    readonly property bool split: panel.splitDepth && panel.glass && width - 2 * inset >= 48 && height - 2 * inset >= 16
        && (width - 2 * inset) * (height - 2 * inset) >= 10000

    // A piece of the glass: `origin` is where it lies in the panel.
    component Pane: ShaderEffect {
        property var source: GraphicsLook.backdrop
        property size size: Qt.size(panel.width, panel.height)
        property point origin: Qt.point(x, y)
        property size piece: Qt.size(width, height)
        property size viewport: Qt.size(Math.max(1, Window.width), Math.max(1, Window.height))
        property real radius: panel.radius
        property real tint: panel.tint.a * panel.tintScale
        property real brightness: panel.brightness
        property real vibrancy: panel.vibrancy
        property real refraction: GraphicsLook.refraction
        property real glint: GraphicsLook.edgeGlint ? 1 : 0
        property real elevation: panel.elevation
        property color edgeTop: Theme.edgeTop
        property color edgeBottom: Theme.edgeBottom
        vertexShader: Qt.resolvedUrl("glass/glass.vert.qsb")
        fragmentShader: Qt.resolvedUrl("glass/glass.frag.qsb")
    }

    Component {
        id: wholeGlass
        Pane {}
    }
    Component {
        id: splitGlass
        Item {
            // The rim: a strip along the top and the bottom, and the sides between them.
            Pane {
                width: panel.width
                height: panel.inset
            }
            Pane {
                y: panel.height - panel.inset
                width: panel.width
                height: panel.inset
            }
            Pane {
                y: panel.inset
                width: panel.inset
                height: panel.height - 2 * panel.inset
            }
            Pane {
                x: panel.width - panel.inset
                y: panel.inset
                width: panel.inset
                height: panel.height - 2 * panel.inset
            }
            Pane {
                x: panel.inset
                y: panel.inset
                width: panel.width - 2 * panel.inset
                height: panel.height - 2 * panel.inset
                fragmentShader: Qt.resolvedUrl("glass/glassbody.frag.qsb")
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: panel.glass
        sourceComponent: panel.split ? splitGlass : wholeGlass
    }

    Loader {
        anchors.fill: parent
        active: !panel.glass
        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                radius: panel.radius
                color: panel.tint
                border.width: 1.5
                border.color: Theme.edgeBottom
            }
            Item {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                // The bright edge runs along the top and round its corners, and stops where the sides go straight.
                height: panel.radius
                clip: true
                Rectangle {
                    width: panel.width
                    height: panel.height
                    radius: panel.radius
                    color: "transparent"
                    border.width: 1.5
                    border.color: Theme.edgeTop
                }
            }
        }
    }
}
