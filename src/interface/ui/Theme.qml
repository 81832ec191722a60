pragma Singleton
import QtQuick

// The look of every screen: colours, lettering, spacing and radii on the 1920 x 1080 canvas.
QtObject {
    readonly property color ground: "#10142b"
    readonly property color glowIndigo: "#3b3f9e"
    readonly property color glowViolet: "#6a3a9a"
    readonly property color glowTeal: "#1b6b78"
    readonly property color glowSpark: Qt.rgba(0.69, 0.94, 1.0, 0.34)

    readonly property color text: "#f4f7ff"
    readonly property color textSecondary: Qt.rgba(0.957, 0.969, 1.0, 0.62)
    readonly property color textDisabled: Qt.rgba(0.957, 0.969, 1.0, 0.35)
    readonly property color accent: "#aff0ff"
    readonly property color accentText: "#10142b"

    readonly property color money: "#7ee0b0"
    readonly property color caution: "#ffd166"
    readonly property color bad: "#ff7b7b"
    readonly property color design: "#ffb15c"
    readonly property color technology: "#6cc4ff"
    readonly property color research: "#c3a6ff"
    readonly property color fans: "#ff8fa3"

    readonly property color glass: Qt.rgba(1, 1, 1, 0.08)
    readonly property color glassHover: Qt.rgba(1, 1, 1, 0.13)
    readonly property color glassPressed: Qt.rgba(1, 1, 1, 0.05)
    // The ground at 72 %, under small marks over the office.
    readonly property color groundVeil: "#b810142b"
    readonly property color glassInner: Qt.rgba(1, 1, 1, 0.06)
    readonly property color edgeTop: Qt.rgba(1, 1, 1, 0.30)
    readonly property color edgeBottom: Qt.rgba(1, 1, 1, 0.08)
    readonly property color scrim: Qt.rgba(0.03, 0.04, 0.09, 0.55)

    readonly property int radius: 32
    readonly property int radiusInner: 20
    readonly property int unit: 8
    readonly property int gap: 24
    readonly property int control: 56
    /// The smallest target a control offers the pointer, in the window's pixels rather than the canvas's units.
    readonly property int minimumHit: 24

    readonly property string font: "Inter"
    readonly property string icons: "Material Icons"
    readonly property string fontMono: "DejaVu Sans Mono"
    readonly property int sizeTitle: 48
    readonly property int sizeHeading: 30
    readonly property int sizeBody: 24
    readonly property int sizeSmall: 20

    readonly property int fast: 150
    readonly property int normal: 250
}
