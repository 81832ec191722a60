import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The preview of a news item: its kind's gradient at its angle or its picture, cut to a rounded card, with the
// item's icon or the player's console in front.
Item {
    id: preview
    /// A row of the news app's screen: "usePicture", "picture", "color1", "color2", "angle", "showIcon", "icon",
    /// "console".
    property var style: ({})
    property real radius: Theme.radiusInner
    readonly property bool usePicture: style.usePicture === true
    readonly property string pictureSource: usePicture && style.picture !== "" ? "image://sprite/" + style.picture : ""
    readonly property bool showConsole: (style.console ?? []).length > 0

    // Tells the picture's own size, by which the card cuts it, while the preview shows.
    Image {
        id: probe
        visible: false
        source: preview.visible ? preview.pictureSource : ""
        onStatusChanged: (ground.item as Canvas)?.requestPaint()
    }
    // Painted only while the preview shows, so that hidden previews hold no picture.
    Loader {
        id: ground
        anchors.fill: parent
        active: preview.visible
        sourceComponent: Canvas {
            objectName: "newsPreviewGround"
            readonly property var style: preview.style
            readonly property string pictureSource: preview.pictureSource

            Component.onCompleted: {
                if (pictureSource !== "")
                    loadImage(pictureSource);
            }
            onStyleChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPictureSourceChanged: {
                if (pictureSource !== "")
                    loadImage(pictureSource);
                requestPaint();
            }
            onImageLoaded: requestPaint()
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                const w = width, h = height, r = Math.min(preview.radius, h / 2, w / 2);
                ctx.beginPath();
                ctx.moveTo(r, 0);
                ctx.arcTo(w, 0, w, h, r);
                ctx.arcTo(w, h, 0, h, r);
                ctx.arcTo(0, h, 0, 0, r);
                ctx.arcTo(0, 0, w, 0, r);
                ctx.closePath();
                ctx.clip();
                // The gradient runs along its angle through the card's centre.
                const turn = (preview.style.angle ?? 0) * Math.PI / 180;
                const reach = (Math.abs(Math.cos(turn)) * w + Math.abs(Math.sin(turn)) * h) / 2;
                const dx = Math.cos(turn) * reach, dy = Math.sin(turn) * reach;
                const fill = ctx.createLinearGradient(w / 2 - dx, h / 2 - dy, w / 2 + dx, h / 2 + dy);
                fill.addColorStop(0, preview.style.color1 ?? Theme.glass);
                fill.addColorStop(1, preview.style.color2 ?? Theme.glass);
                ctx.fillStyle = fill;
                ctx.fillRect(0, 0, w, h);
                if (preview.pictureSource !== "" && isImageLoaded(preview.pictureSource) && probe.implicitWidth > 0) {
                    // The picture covers the card, cut evenly at the longer sides.
                    const scale = Math.max(w / probe.implicitWidth, h / probe.implicitHeight);
                    const pw = probe.implicitWidth * scale, ph = probe.implicitHeight * scale;
                    ctx.drawImage(preview.pictureSource, (w - pw) / 2, (h - ph) / 2, pw, ph);
                }
            }
        }
    }
    // Over a picture the icon keeps to a corner, so that the picture shows.
    Image {
        objectName: "newsPreviewIcon"
        width: Math.min(parent.width, parent.height) * (preview.usePicture ? 0.3 : 0.55)
        height: width
        x: preview.usePicture ? Theme.unit * 1.5 : (parent.width - width) / 2
        y: preview.usePicture ? parent.height - height - Theme.unit * 1.5 : (parent.height - height) / 2
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        visible: !preview.showConsole && preview.style.showIcon === true && (preview.style.icon ?? "") !== ""
        source: visible ? "image://sprite/" + preview.style.icon : ""
    }
    ConsoleDesignPreview {
        objectName: "newsPreviewConsole"
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: parent.height * 0.8
        visible: preview.showConsole
        layers: preview.style.console ?? []
    }
}
