import QtQuick
import QtQuick.Dialogs
import Brannoch.Kit

// The scene's crop dialog for a picture of the player's own, above everything else: the gallery opens first, then
// the chosen picture shows in a square frame to drag and zoom, beside a preview of the logo it makes. It takes all
// input while open and fades in and out.
Item {
    id: root
    objectName: "imageImport"
    readonly property alias controller: importer

    visible: importer.fade > 0

    ImageLoadingController {
        id: importer
    }

    FileDialogGalleryPicker {
        id: picker
        onOpenRequested: gallery.open()
    }

    FileDialog {
        id: gallery
        objectName: "imageImportGallery"
        title: picker.title
        fileMode: FileDialog.OpenFile
        currentFolder: picker.startFolder
        nameFilters: [Texts.cap("import_image_files") + " (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"]
        onAccepted: picker.choose(gallery.selectedFile)
        onRejected: picker.cancel()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        opacity: importer.fade
    }

    MouseArea {
        objectName: "imageImportBlocker"
        anchors.fill: parent
        hoverEnabled: true
        onWheel: event => event.accepted = true
    }

    GlassPanel {
        id: dialog
        objectName: "imageImportDialog"
        anchors.centerIn: parent
        width: 1200
        height: cropArea.y + cropArea.height + Theme.gap * 2
        elevation: 1
        opacity: importer.fade
        scale: 0.96 + 0.04 * importer.fade

        Row {
            id: heading
            x: Theme.gap * 2
            y: Theme.gap * 2
            height: Theme.control
            spacing: Theme.unit * 2
            Rectangle {
                width: Theme.control * 0.85
                height: width
                radius: width / 2
                color: Theme.accent
                anchors.verticalCenter: parent.verticalCenter
                Icon {
                    anchors.centerIn: parent
                    name: "crop"
                    color: Theme.accentText
                    font.pixelSize: Theme.sizeHeading
                }
            }
            KitText {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.cap("import_title")
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
            }
        }

        // The frame: what lies inside it becomes the picture.
        Rectangle {
            id: cropArea
            objectName: "imageImportFrame"
            x: Theme.gap * 2
            anchors.top: heading.bottom
            anchors.topMargin: Theme.gap
            width: importer.frameSide
            height: importer.frameSide
            color: Theme.ground
            clip: true

            Grid {
                anchors.fill: parent
                columns: 8
                opacity: 0.5
                Repeater {
                    model: 64
                    delegate: Rectangle {
                        required property int index
                        width: cropArea.width / 8
                        height: cropArea.height / 8
                        color: (index + Math.floor(index / 8)) % 2 === 0 ? Theme.glass : "transparent"
                    }
                }
            }

            Item {
                id: pictureLayer
                anchors.fill: parent
                Image {
                    objectName: "imageImportPicture"
                    x: (cropArea.width - width) / 2 + importer.imageX
                    y: (cropArea.height - height) / 2 + importer.imageY
                    width: importer.imageWidth
                    height: importer.imageHeight
                    scale: importer.imageScale
                    opacity: importer.imageOpacity
                    source: importer.imageSource
                    fillMode: Image.Stretch
                    smooth: true
                    mipmap: true
                    cache: false
                }
            }

            PinchArea {
                anchors.fill: parent
                onPinchStarted: event => {
                                    if (event.pointCount === 2)
                                        importer.beginPinch(1);
                                }
                onPinchUpdated: event => {
                                    if (event.pointCount === 2)
                                        importer.movePinch(event.scale);
                                }
                MouseArea {
                    id: pan
                    objectName: "imageImportPan"
                    property point last
                    anchors.fill: parent
                    enabled: importer.hasImage
                    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                    onPressed: mouse => pan.last = Qt.point(mouse.x, mouse.y)
                    onPositionChanged: mouse => {
                                           importer.drag(mouse.x - pan.last.x, mouse.y - pan.last.y);
                                           pan.last = Qt.point(mouse.x, mouse.y);
                                       }
                    onWheel: wheel => importer.scroll(wheel.angleDelta.y / 120)
                }
            }

            // Thirds help to place a face or a mark.
            Repeater {
                model: 2
                delegate: Item {
                    id: third
                    required property int index
                    anchors.fill: parent
                    Rectangle {
                        x: cropArea.width * (third.index + 1) / 3
                        width: 1
                        height: cropArea.height
                        color: Theme.edgeTop
                    }
                    Rectangle {
                        y: cropArea.height * (third.index + 1) / 3
                        width: cropArea.width
                        height: 1
                        color: Theme.edgeTop
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"
                border.width: 3
                border.color: Theme.accent
            }

            Icon {
                objectName: "imageImportSpinner"
                anchors.centerIn: parent
                visible: importer.spinnerShown
                name: "autorenew"
                font.pixelSize: Theme.sizeTitle * 2
                color: Theme.accent
                rotation: importer.spinnerAngle
            }
        }

        Column {
            id: side
            anchors.left: cropArea.right
            anchors.leftMargin: Theme.gap * 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap * 2
            anchors.top: cropArea.top
            spacing: Theme.gap

            KitText {
                width: parent.width
                text: Texts.cap("import_preview")
                secondary: true
            }
            // The logo as the studio will wear it.
            Rectangle {
                width: 240
                height: 240
                radius: Theme.radiusInner
                color: Theme.glassInner
                border.width: 1
                border.color: Theme.edgeBottom
                ShaderEffectSource {
                    anchors.centerIn: parent
                    width: 192
                    height: 192
                    sourceItem: pictureLayer
                }
            }
            KitText {
                width: parent.width
                text: Texts.cap("import_hint")
                secondary: true
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.sizeSmall
            }
            Row {
                spacing: Theme.unit * 2
                KitButton {
                    objectName: "imageImportZoomOut"
                    width: Theme.control
                    icon: "remove"
                    tooltip: Texts.cap("import_zoom_out")
                    enabled: importer.hasImage && importer.zoom > importer.minZoom
                    onClicked: importer.zoomOut()
                }
                KitText {
                    objectName: "imageImportZoom"
                    width: 112
                    height: Theme.control
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: importer.zoomText
                    font.weight: Font.DemiBold
                }
                KitButton {
                    objectName: "imageImportZoomIn"
                    width: Theme.control
                    icon: "add"
                    tooltip: Texts.cap("import_zoom_in")
                    enabled: importer.hasImage && importer.zoom < importer.maxZoom
                    onClicked: importer.zoomIn()
                }
            }
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap * 2
            anchors.bottom: cropArea.bottom
            spacing: Theme.unit * 2
            KitButton {
                objectName: "imageImportCancel"
                icon: "close"
                text: Texts.cap("import_cancel")
                onClicked: importer.hide()
                KeyboardListener {
                    eventType: KeyboardListener.Cancel
                }
            }
            KitButton {
                objectName: "imageImportConfirm"
                filled: true
                icon: "check"
                text: Texts.cap("import_confirm")
                enabled: importer.hasImage && !importer.loading
                onClicked: importer.confirmCrop()
                KeyboardListener {
                    eventType: KeyboardListener.Submit
                }
            }
        }
    }
}
