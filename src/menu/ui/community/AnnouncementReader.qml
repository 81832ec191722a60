import QtQuick
import Brannoch.Kit
import Brannoch.Menu

// The reader beside a list: the item's picture, title, date and author, its text, its views and likes with the
// like button, and its link.
GlassPanel {
    id: reader
    property var item
    property string prefix
    signal liked
    signal linkClicked

    KitText {
        anchors.centerIn: parent
        visible: !reader.item.shown
        text: Texts.cap("community_no_selection")
        secondary: true
    }

    Item {
        id: picture
        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        height: reader.item.previewShown ? 280 : 0
        visible: reader.item.previewShown
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusInner
            color: Theme.glassInner
        }
        Image {
            anchors.fill: parent
            source: reader.item.picture
            opacity: reader.item.pictureOpacity
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: width
            sourceSize.height: height
            asynchronous: true
        }
        LoadingBar {
            anchors.centerIn: parent
            spin: reader.item.spinnerRotation
            opacity: reader.item.spinnerOpacity
        }
    }

    Flickable {
        id: scroller
        objectName: reader.prefix + "ReaderScroller"
        visible: reader.item.shown
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: picture.bottom
        anchors.bottom: footer.top
        anchors.margins: Theme.gap
        contentWidth: width
        contentHeight: body.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: body
            width: scroller.width
            spacing: Theme.unit
            KitText {
                objectName: reader.prefix + "ReaderTitle"
                width: parent.width
                text: reader.item.title
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Bold
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
            KitText {
                width: parent.width
                text: reader.item.dateAndAuthor
                secondary: true
                font.pixelSize: Theme.sizeSmall
            }
            Item {
                width: 1
                height: Theme.unit
            }
            KitText {
                objectName: reader.prefix + "ReaderText"
                width: parent.width
                text: reader.item.text
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                lineHeight: 1.15
            }
        }
    }

    Row {
        id: footer
        visible: reader.item.shown
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        spacing: Theme.gap
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit
            Icon {
                name: "visibility"
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeHeading
            }
            KitText {
                objectName: reader.prefix + "ReaderViews"
                anchors.verticalCenter: parent.verticalCenter
                text: reader.item.views
                secondary: true
            }
        }
        KitButton {
            id: likeButton
            objectName: reader.prefix + "LikeButton"
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.control
            icon: "favorite_border"
            tooltip: Texts.cap("community_like")
            onClicked: reader.liked()
            Icon {
                objectName: reader.prefix + "LikedHeart"
                anchors.centerIn: parent
                name: "favorite"
                color: Theme.fans
                opacity: reader.item.likedOpacity
                font.pixelSize: 32
            }
        }
        KitText {
            objectName: reader.prefix + "ReaderLikes"
            anchors.verticalCenter: parent.verticalCenter
            text: reader.item.likes
            secondary: true
        }
    }
    KitButton {
        objectName: reader.prefix + "LinkButton"
        visible: reader.item.shown && reader.item.linkShown
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        filled: true
        icon: "open_in_new"
        text: reader.item.linkText
        onClicked: reader.linkClicked()
    }
}
