import QtQuick
import Brannoch.Kit

// The caption before a row of the logo editor's controls.
KitText {
    width: Theme.control * 3
    height: Theme.control
    verticalAlignment: Text.AlignVCenter
    secondary: true
}
