import QtQuick
import Brannoch.Kit
import Brannoch.Market

// The purchase panel in the card's right part: the balance, what the company would yield, the chance the player
// sets and the offer it costs. One offer to a showing; a refusal keeps the company from selling for a while.
GlassPanel {
    id: view
    objectName: "companyBuyPanel"

    function open(key) {
        panel.initCompanyBuyPanel(key);
        slider.value = panel.chance;
        offerLabel.opacity = 1;
        offerIcon.opacity = 1;
        offerIcon.name = "shopping_cart";
        balanceLabel.text = panel.balanceText;
    }

    CompanyBuyPanel {
        id: panel
    }

    Column {
        x: Theme.gap * 2
        y: Theme.gap * 2
        width: parent.width - Theme.gap * 4
        spacing: Theme.gap * 2

        KitText {
            text: Texts.cap("companies_purchase")
            font.pixelSize: Theme.sizeHeading
            font.bold: true
        }
        KitText {
            id: balanceLabel
            objectName: "companyBuyBalance"
            width: parent.width
            elide: Text.ElideRight
        }
        RichLabel {
            objectName: "companyBuyIncome"
            width: parent.width
            markup: panel.monthlyIncomeText
        }
        KitText {
            objectName: "companyBuyChance"
            text: panel.successChanceText
            secondary: true
        }
        SmallSlider {
            id: slider
            objectName: "companyBuySlider"
            width: parent.width
            onMoved: value => panel.offerSliderChanged(value)
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap * 2
        spacing: Theme.gap
        KitText {
            id: offerLabel
            objectName: "companyBuyOffer"
            anchors.verticalCenter: parent.verticalCenter
            text: panel.offerText
            color: panel.offerRed ? Theme.bad : Theme.text
            font.pixelSize: Theme.sizeHeading
            font.bold: true
            Behavior on color {
                ColorAnimation {
                    duration: 100
                }
            }
        }
        KitButton {
            id: offerButton
            objectName: "companyBuyOfferButton"
            width: Theme.control * 2
            height: Theme.control * 2
            filled: true
            enabled: panel.result === 0
            tooltip: Texts.cap("companies_make_offer")
            tooltipEndsAtRight: true
            onClicked: {
                const from = panel.balance;
                const outcome = panel.offerButtonClicked();
                if (outcome === 2) {
                    Animations.pulse(balanceLabel);
                } else if (outcome === 0 || outcome === 1) {
                    offerIcon.name = outcome === 0 ? "check" : "close";
                    if (outcome === 0)
                        Animations.countNumber(balanceLabel, panel.balanceFormat, from, panel.balance, 0.25);
                }
            }
            Icon {
                id: offerIcon
                anchors.centerIn: parent
                name: "shopping_cart"
                color: Theme.accentText
                font.pixelSize: Theme.sizeTitle
            }
        }
    }
}
