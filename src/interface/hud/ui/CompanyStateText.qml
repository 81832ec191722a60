import QtQuick
import Brannoch.Kit
import Brannoch.Hud

// A label that shows the studio's balance, fans or research points and follows every change at once.
RichLabel {
    id: label
    property alias type: value.type
    property alias formattingType: value.formattingType
    property alias formatString: value.formatString

    markup: value.text

    CompanyStateValue {
        id: value
    }
}
