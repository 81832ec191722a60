import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Chronicle

// The news app: the feed newest first, one item with its text and, for a quarter's releases, a button per game,
// and the card of such a game. From the launcher it opens on the list, from a news notification on its item; the
// close button steps back one view at a time.
AppFrame {
    id: app
    objectName: "newsApp"
    appKey: "News"
    icon: "newspaper"
    title: Texts.cap("app_news")
    handlesClose: true

    NewsAppScreen {
        id: newsScreen
    }
    onVisibleChanged: {
        if (visible)
            newsScreen.open();
    }
    onCloseRequested: {
        Feedback.click();
        if (!newsScreen.back())
            app.app.close();
    }

    readonly property var head: newsScreen.itemHead

    openedPages: Item {
        id: body
        readonly property var pages: [listPage, itemPage, cardPage]
        property Item currentPage: listPage
        function showView(instantly) {
            const next = body.pages[newsScreen.view];
            if (instantly) {
                for (let i = 0; i < body.pages.length; ++i) {
                    Animations.stop(body.pages[i]);
                    body.pages[i].opacity = 1;
                    body.pages[i].visible = body.pages[i] === next;
                }
                body.currentPage = next;
                if (next === listPage)
                    list.contentY = 0;
                return;
            }
            if (next === body.currentPage)
                return;
            // Into an item the list first fades away; the card follows the item closely.
            const delay = body.currentPage === listPage ? 0.25 : 0.1;
            Animations.switchCGs(body.currentPage, next, 0.25, delay);
            body.currentPage = next;
        }
        Component.onCompleted: body.showView(true)

        Connections {
            target: newsScreen
            function onViewChanged() {
                body.showView(false);
            }
            function onViewReset() {
                body.showView(true);
            }
            function onCountChanged() {
                list.refresh();
            }
        }

        Item {
            id: listPage
            objectName: "newsList"
            anchors.fill: parent

            ButtonToggle {
                id: themeToggle
                objectName: "newsThemeToggle"
                anchors.right: parent.right
                anchors.top: parent.top
                text: Texts.cap("news_light_theme")
                Component.onCompleted: setValueInstantly(newsScreen.lightTheme)
                onToggled: newsScreen.changeTheme()
            }
            GlassPanel {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: themeToggle.bottom
                anchors.topMargin: Theme.gap
                anchors.bottom: parent.bottom

                RecyclingList {
                    id: list
                    objectName: "newsRows"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    count: newsScreen.count
                    columns: 2
                    rowsVisible: Math.max(1, Math.ceil(height / (cellHeight + spacingY)) + 1)
                    spacingX: Theme.gap
                    spacingY: Theme.gap
                    // Clear of the scroll bar at the right edge.
                    cellWidth: (width - spacingX - Theme.unit * 2) / 2
                    cellHeight: Theme.unit * 19
                    delegate: NewsRow {
                        screen: newsScreen
                        onChosen: item => newsScreen.openNew(item)
                    }
                }
                KitText {
                    objectName: "newsEmpty"
                    anchors.centerIn: parent
                    visible: newsScreen.count === 0
                    text: Texts.cap("news_empty")
                    secondary: true
                }
            }
        }

        Item {
            id: itemPage
            objectName: "newsItem"
            anchors.fill: parent
            visible: false

            GlassPanel {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, Theme.unit * 150)
                height: Math.min(parent.height, Math.max(itemPreview.height, itemColumn.implicitHeight) + Theme.gap * 3)

                NewsPreview {
                    id: itemPreview
                    objectName: "newsItemPreview"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.margins: Theme.gap * 1.5
                    width: Theme.unit * 52
                    height: Theme.unit * 30
                    style: {
                        const head = Object.assign({}, newsScreen.itemHead);
                        head.showIcon = newsScreen.itemIcon !== "";
                        head.icon = newsScreen.itemIcon;
                        head.console = newsScreen.itemConsole;
                        return head;
                    }
                }
                Column {
                    id: itemColumn
                    anchors.left: itemPreview.right
                    anchors.leftMargin: Theme.gap * 1.5
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap * 1.5
                    anchors.top: parent.top
                    anchors.topMargin: Theme.gap * 1.5
                    spacing: Theme.gap

                    KitText {
                        objectName: "newsItemTitle"
                        width: parent.width
                        text: app.head.title ?? ""
                        font.pixelSize: Theme.sizeHeading
                        font.weight: Font.Bold
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                    }
                    Row {
                        spacing: Theme.unit
                        Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "event"
                            font.pixelSize: Theme.sizeBody
                            color: Theme.textSecondary
                        }
                        KitText {
                            objectName: "newsItemDate"
                            anchors.verticalCenter: parent.verticalCenter
                            text: newsScreen.itemDate
                            secondary: true
                        }
                    }
                    KitText {
                        objectName: "newsItemText"
                        width: parent.width
                        text: newsScreen.itemText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 10
                    }
                    Column {
                        objectName: "newsItemProducts"
                        width: parent.width
                        spacing: Theme.unit
                        visible: newsScreen.products.length > 0
                        KitText {
                            text: Texts.cap("news_releases")
                            font.pixelSize: Theme.sizeSmall
                            secondary: true
                        }
                        Repeater {
                            model: newsScreen.products
                            NewsProductButton {
                                required property var modelData
                                required property int index
                                objectName: "newsProduct" + index
                                width: parent.width
                                markup: modelData
                                onClicked: newsScreen.productClick(index)
                            }
                        }
                    }
                    // Without products the text keeps some air below it.
                    Item {
                        objectName: "newsItemDateSpacer"
                        width: 1
                        height: Theme.unit * 2
                        visible: newsScreen.showDateSpacer
                    }
                }
            }
        }

        NewsGameCard {
            id: cardPage
            objectName: "newsGameCard"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, Theme.unit * 190)
            height: Math.min(parent.height, implicitHeight)
            visible: false
            game: newsScreen.card
        }
    }
}
