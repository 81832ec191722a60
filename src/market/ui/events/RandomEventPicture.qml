import QtQuick
import Brannoch.Kit

// The event's picture with rounded corners, laid over a wash of the event's colour. It holds its picture only while
// it shows.
Item {
    id: picture
    property string sprite
    property color wash
    readonly property string source: sprite.length > 0 ? "image://sprite/" + sprite : ""

    Loader {
        anchors.fill: parent
        active: picture.visible
        sourceComponent: Canvas {
            readonly property string source: picture.source
            readonly property color wash: picture.wash

            Component.onCompleted: {
                if (source.length > 0)
                    loadImage(source);
            }
            onSourceChanged: {
                if (source.length > 0 && !isImageLoaded(source))
                    loadImage(source);
                requestPaint();
            }
            onWashChanged: requestPaint()
            onImageLoaded: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()

            onPaint: {
                const context = getContext("2d");
                context.reset();
                context.beginPath();
                context.roundedRect(0, 0, width, height, Theme.radiusInner, Theme.radiusInner);
                context.closePath();
                context.clip();
                context.fillStyle = wash;
                context.fillRect(0, 0, width, height);
                if (source.length > 0 && isImageLoaded(source)) {
                    context.globalAlpha = 0.88;
                    context.drawImage(source, 0, 0, width, height);
                }
            }
        }
    }
}
