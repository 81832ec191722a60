import QtQuick
import Brannoch.Kit

// The charts and the recycling list for the journeys: two sale cards as the HUD shows them, a yearly column
// chart with labels, a line graph of ratings, a ring of expenses and a long grid.
Item {
    id: root
    anchors.fill: parent
    property alias yearly: yearly
    property alias weeks: weeksCard.chart
    property alias ratings: ratings
    property alias ring: ring
    property alias grid: grid

    component Card: GlassPanel {
        property alias title: heading.text
        default property alias content: body.data
        KitText {
            id: heading
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * Theme.gap
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.DemiBold
        }
        Item {
            id: body
            x: Theme.gap
            y: heading.y + heading.height + Theme.unit * 2
            width: parent.width - 2 * Theme.gap
            height: parent.height - y - Theme.gap
        }
    }

    component SaleCard: GlassPanel {
        id: sale
        property string name
        property string copies
        property string revenue
        property color badge
        property int columns: 11
        property real columnWidth: (width - 2 * Theme.gap - 10 * Theme.unit) / 11
        property alias chart: chart
        width: 440
        height: 256
        Rectangle {
            id: icon
            x: Theme.gap
            y: Theme.gap
            width: 64
            height: 64
            radius: Theme.radiusInner
            color: sale.badge
        }
        Column {
            anchors.left: icon.right
            anchors.leftMargin: Theme.unit * 2
            anchors.verticalCenter: icon.verticalCenter
            KitText { text: sale.name; font.weight: Font.DemiBold }
            KitText { text: sale.copies; secondary: true; font.pixelSize: Theme.sizeSmall }
        }
        FixedColumnChart {
            id: chart
            objectName: sale.objectName + "Chart"
            x: Theme.gap
            y: icon.y + icon.height + Theme.unit * 2
            width: sale.width - 2 * Theme.gap
            height: 88
            columns: sale.columns
            elementWidth: sale.columnWidth
            spacing: Theme.unit
        }
        KitText {
            x: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            text: "Revenue"
            secondary: true
            font.pixelSize: Theme.sizeSmall
        }
        KitText {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            text: sale.revenue
            color: Theme.money
            font.weight: Font.DemiBold
        }
    }

    Column {
        id: sales
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 48
        spacing: Theme.gap
        SaleCard {
            id: orbit
            objectName: "orbitCard"
            name: "Orbit Courier"
            copies: "388,580 copies"
            revenue: "1,204,600$"
            badge: Theme.technology
            columns: 6
            Component.onCompleted: chart.setValues([52, 90, 120, 112, 78, 30], false)
        }
        SaleCard {
            id: weeksCard
            objectName: "weeksCard"
            name: "Hollow Keep 2"
            copies: "912,000 copies"
            revenue: "2,918,400$"
            badge: Theme.bad
            Component.onCompleted: chart.setValues([120, 112, 100, 88, 76, 60, 48, 36, 28, 20, 6], false)
        }
    }

    Card {
        id: yearlyCard
        title: "Revenue by year"
        x: 48
        y: 48
        width: 800
        height: 460
        ColumnChart {
            id: yearly
            objectName: "yearlyChart"
            anchors.fill: parent
            useTexts: true
            minTextSize: 56
            values: [180000, 420000, 1250000, 2900000, 2100000, 3600000, 5100000, 4700000, 6482000]
        }
    }

    Card {
        title: "Ratings"
        anchors.left: yearlyCard.right
        anchors.leftMargin: Theme.gap
        y: 48
        width: 512
        height: 460
        LineGraph {
            id: ratings
            objectName: "ratingsGraph"
            anchors.fill: parent
            // Room for half a label beyond the first and the last dot.
            anchors.leftMargin: textWidth / 2
            anchors.rightMargin: textWidth / 2
            pointsToStrings: false
            texts: ["1995", "1996", "1997", "1998", "1999", "2000"]
            values: [4.5, 6.1, 5.4, 7.8, 8.6, 7.2]
            useCustomYRange: true
            customMinY: 1
            customMaxY: 10
            textWidth: 80
            textHeight: 24
            lineColor: Theme.technology
        }
    }

    Card {
        title: "Expenses"
        x: 48
        anchors.top: yearlyCard.bottom
        anchors.topMargin: Theme.gap
        width: 560
        height: 500
        RadialChart {
            id: ring
            objectName: "expensesRing"
            width: 300
            height: 300
            anchors.verticalCenter: parent.verticalCenter
            Component.onCompleted: setLongValues([420000, 260000, 180000, 90000])
        }
        Column {
            anchors.left: ring.right
            anchors.leftMargin: Theme.gap * 2
            anchors.verticalCenter: ring.verticalCenter
            spacing: Theme.unit * 2
            Repeater {
                model: ["Salaries", "Office", "Marketing", "Loans"]
                Row {
                    required property int index
                    required property string modelData
                    spacing: Theme.unit * 2
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.unit * 2
                        height: width
                        radius: width / 2
                        color: ring.colors[parent.index]
                    }
                    KitText { text: parent.modelData }
                }
            }
        }
    }

    Card {
        title: "All titles"
        x: 632
        anchors.top: yearlyCard.bottom
        anchors.topMargin: Theme.gap
        width: 752
        height: 500
        RecyclingList {
            id: grid
            objectName: "titlesGrid"
            anchors.fill: parent
            count: 1000
            columns: 4
            rowsVisible: 5
            cellWidth: (width - 3 * spacingX) / 4
            cellHeight: 112
            spacingX: Theme.unit * 2
            spacingY: Theme.unit * 2
            delegate: Rectangle {
                property int dataIndex: -1
                objectName: "titleCell"
                radius: Theme.radiusInner
                color: Theme.glassInner
                KitText {
                    objectName: "titleCellText"
                    anchors.centerIn: parent
                    text: "Title " + (parent.dataIndex + 1)
                }
            }
        }
    }
}
