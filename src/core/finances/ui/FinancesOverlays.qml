import QtQuick
import Brannoch.Finances

// The books' panels over the game: the loan notice and, above it, the bankruptcy screen. The HUD's overlay queue
// takes them over once it stands.
Item {
    LoanNoticePanel {
        anchors.fill: parent
    }
    BankruptcyPanel {
        anchors.fill: parent
    }
}
