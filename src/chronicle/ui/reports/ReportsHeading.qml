import QtQuick
import Brannoch.Kit

// The heading of a panel of the reports app.
KitText {
    font.pixelSize: Theme.sizeHeading
    font.weight: Font.Bold
    elide: Text.ElideRight
}
