import QtQuick
import Brannoch.Kit

// One owned company in an income report: its logo, its name, and the money and research points it brought. It
// shows at once, or fades in after a delay when `appear` is called.
Rectangle {
    id: row
    property string logo
    property string title
    property string revenue

    objectName: "companyRevenueRow"
    height: Theme.control + Theme.unit * 2
    radius: Theme.radiusInner
    color: Theme.glassInner
    // A row that has not begun to appear takes no place, so the list grows as the rows come in.
    visible: opacity > 0

    function appear(delay) {
        Animations.stop(row);
        row.opacity = 0;
        Animations.to(row, "opacity", 1, 0.25, "inOutQuad", delay);
    }

    Image {
        id: logoImage
        anchors.left: parent.left
        anchors.leftMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.unit * 6
        height: width
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        source: row.logo.length > 0 ? "image://sprite/" + row.logo : ""
    }
    KitText {
        anchors.left: logoImage.right
        anchors.leftMargin: Theme.unit * 2
        anchors.right: revenueLabel.left
        anchors.rightMargin: Theme.unit * 2
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        font.weight: Font.DemiBold
    }
    RichLabel {
        id: revenueLabel
        objectName: "companyRevenueRowRevenue"
        anchors.right: parent.right
        anchors.rightMargin: Theme.unit * 3
        anchors.verticalCenter: parent.verticalCenter
        markup: row.revenue
        color: Theme.money
        font.weight: Font.DemiBold
    }
}
