import QtQuick
import Brannoch.Time

// The clock's panels over the game: the developer tools and, above everything, the update-error panel. The HUD's
// overlay queue takes them over once it stands.
Item {
    DevelopmentToolsPanel {
        anchors.fill: parent
    }
    UpdateErrorPanel {
        anchors.fill: parent
    }
}
