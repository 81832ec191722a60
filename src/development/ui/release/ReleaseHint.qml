import QtQuick
import Brannoch.Kit

// The faint hint beside a page's continue button, for a player who waits on a page.
KitText {
    text: Texts.cap("continue_hint")
    secondary: true
    opacity: 0
}
