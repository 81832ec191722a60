import QtQuick
import Brannoch.Kit
import Brannoch.Development

// One row of a results list: a feature's or graphics technology's level bar running from the old level to the
// new one, lit on a level-up with the research points it paid.
Item {
    id: row

    readonly property bool finished: progress.finished
    readonly property bool shown: progress.shown

    function animateFeature(feature, startProgress, endProgress, delay) {
        progress.animateFeature(feature, startProgress, endProgress, delay);
    }
    function animateTechnology(technology, startProgress, endProgress, delay) {
        progress.animateTechnology(technology, startProgress, endProgress, delay);
    }
    function hide() {
        progress.hide();
    }

    objectName: "featureLevelRow"
    implicitWidth: Theme.unit * 80
    implicitHeight: Theme.unit * 12
    visible: progress.shown
    opacity: progress.alpha

    FeatureLevelRowScreen {
        id: progress
    }

    GlassPanel {
        anchors.fill: parent

        Rectangle {
            // The highlight of a level-up.
            anchors.fill: parent
            radius: Theme.radiusInner
            color: Theme.glassHover
            border.width: 2
            border.color: Theme.accent
            opacity: progress.highlight
        }
        Image {
            id: pictogram
            anchors.left: parent.left
            anchors.leftMargin: Theme.unit * 3
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.unit * 5
            height: Theme.unit * 5
            source: progress.icon.length > 0 ? "image://sprite/" + progress.icon : ""
            sourceSize.width: width
            sourceSize.height: height
        }
        Column {
            anchors.left: pictogram.right
            anchors.leftMargin: Theme.unit * 2
            anchors.right: points.left
            anchors.rightMargin: Theme.unit * 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit

            Item {
                width: parent.width
                height: titleText.implicitHeight

                KitText {
                    id: titleText
                    objectName: "featureLevelTitle"
                    anchors.left: parent.left
                    anchors.right: level.left
                    anchors.rightMargin: Theme.unit * 2
                    text: progress.title
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                KitText {
                    id: level
                    objectName: "featureLevelText"
                    anchors.right: parent.right
                    text: progress.levelText
                    color: Theme.textSecondary
                    font.pixelSize: Theme.sizeSmall
                }
            }
            CustomProgressBar {
                id: bar
                objectName: "featureLevelBar"
                width: parent.width
                height: Theme.unit
                Component.onCompleted: setValue(progress.bar)

                Connections {
                    target: progress
                    function onChanged() {
                        bar.setValue(progress.bar);
                    }
                }
            }
        }
        Row {
            id: points
            objectName: "featureLevelPoints"
            anchors.right: parent.right
            anchors.rightMargin: Theme.unit * 3
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.unit * 10
            layoutDirection: Qt.RightToLeft
            spacing: Theme.unit
            opacity: progress.pointsAlpha

            Image {
                width: Theme.unit * 3
                height: Theme.unit * 3
                anchors.verticalCenter: parent.verticalCenter
                source: "image://sprite/icon.research"
                sourceSize.width: width
                sourceSize.height: height
            }
            KitText {
                anchors.verticalCenter: parent.verticalCenter
                text: progress.pointsText
                color: Theme.research
                font.pixelSize: Theme.sizeBody
                font.weight: Font.DemiBold
            }
        }
    }
}
