import QtQuick
import Brannoch.Kit

// A button that reports when a press starts and ends, for actions that repeat while held. Leaving the button ends
// the hold too, so a press that leaves and is then released ends twice.
KitButton {
    id: button
    signal holdStart
    signal holdEnd

    onDownChanged: down ? button.holdStart() : button.holdEnd()
    onHoveredChanged: if (!hovered && down)
                          button.holdEnd()
}
