import QtQuick
import Brannoch.Kit
import Brannoch.Studio

// The studio's office in the middle of the main screen: the picture of the office the studio occupies, its people
// at their desks, and the bubbles of points that rise from the seats. Bubbles fly in `bubbleLayer`, so that they
// can cross into the cards over the office.
Item {
    id: view
    objectName: "officeView"

    property Item bubbleLayer: ownBubbles
    readonly property alias screen: office
    readonly property int flying: pool.flying

    OfficeScreen {
        id: office
        // Every property is set on its own: an object of them for each bubble would leave garbage at every point.
        onBubbleLeft: (x, y, counter, value, ticket, text, colour, appear, rise, wait, speed, swayThirdX, swayThirdY,
                       swayTwoThirdsX, swayTwoThirdsY) => {
            const seat = view.mapToItem(view.bubbleLayer, picture.x + picture.width / 2 + x * picture.zoom,
                picture.y + picture.height / 2 + y * picture.zoom);
            const bubble = pool.take();
            bubble.seatX = seat.x;
            bubble.seatY = seat.y;
            bubble.target = counter < 0 ? null : office.targetOf(counter);
            bubble.research = counter < 0;
            bubble.label = text;
            bubble.colour = colour;
            bubble.appear = appear;
            bubble.rise = rise;
            bubble.wait = wait;
            bubble.speed = speed;
            bubble.swayThirdX = swayThirdX;
            bubble.swayThirdY = swayThirdY;
            bubble.swayTwoThirdsX = swayTwoThirdsX;
            bubble.swayTwoThirdsY = swayTwoThirdsY;
            bubble.counter = counter;
            bubble.value = value;
            bubble.ticket = ticket;
            bubble.launch();
        }
    }

    // The bubbles that have landed wait here for the next points: a bubble is made once and flies again and again,
    // so that the points of a busy studio make and drop no objects.
    QtObject {
        id: pool
        property int flying: 0
        property var resting: []
        property var made: []

        function take() {
            pool.flying += 1;
            if (pool.resting.length > 0)
                return pool.resting.pop();
            const bubble = bubbleTemplate.createObject(view.bubbleLayer);
            bubble.arrived.connect(() => office.arrived(bubble.counter, bubble.value, bubble.ticket));
            bubble.finished.connect(() => {
                bubble.visible = false;
                pool.resting.push(bubble);
                pool.flying -= 1;
            });
            pool.made.push(bubble);
            return bubble;
        }
    }
    // They fly in a layer of the scene's, which outlives the office.
    Component.onDestruction: {
        for (const bubble of pool.made)
            bubble.destroy();
    }

    Component {
        id: bubbleTemplate
        Bubble {}
    }

    Image {
        id: picture
        objectName: "officePicture"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.unit * 4
        visible: office.available
        source: office.picture
        // The office keeps its proportions and leaves the edges of the screen to the cards; the pictures are
        // vectors, drawn sharp at the size shown.
        readonly property real zoom: office.pictureScale * Math.min(1, view.width / 1400, view.height / 900)
        width: 1120 * zoom
        height: 760 * zoom
        sourceSize.width: width
        sourceSize.height: height

        Repeater {
            model: office.occupied
            Image {
                required property int index
                readonly property point seat: office.seats[index]
                source: "image://sprite/office.person_" + (index % 8)
                width: 112 * picture.zoom
                height: 160 * picture.zoom
                sourceSize.width: width
                sourceSize.height: height
                x: picture.width / 2 + (seat.x - 56) * picture.zoom
                y: picture.height / 2 + (seat.y - 76) * picture.zoom
            }
        }
        // Each desk's status bar, over every person.
        Repeater {
            model: office.occupied
            SeatBar {
                required property int index
                readonly property point place: office.seats[index]
                seat: index
                seatScale: office.seatScale
                x: picture.width / 2 + place.x * picture.zoom - width / 2
                y: picture.height / 2 + (place.y - 50) * picture.zoom - height / 2
            }
        }
    }

    Item {
        id: ownBubbles
        anchors.fill: parent
    }
}
