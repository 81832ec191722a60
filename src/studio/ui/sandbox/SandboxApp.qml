import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Studio

// The sandbox app of a sandbox save: values to type, speeds to slide, two shortcuts of the research tree, and the
// confirm that applies them all at once.
AppFrame {
    id: app
    objectName: "sandboxApp"
    appKey: "Sandbox"
    icon: "tune"
    title: Texts.cap("app_sandbox")
    unlocked: screen.unlocked

    SandboxAppScreen {
        id: screen
        onChanged: {
            balanceField.setValue(screen.balance);
            pointsField.setValue(screen.researchPoints);
            fansField.setValue(screen.fans);
            timeSlider.value = screen.timeSpeed;
            developmentSlider.value = screen.developmentSpeed;
        }
    }
    onVisibleChanged: if (visible)
                          screen.open()

    GlassPanel {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1100
        height: rows.implicitHeight + 2 * Theme.gap

        Column {
            id: rows
            x: Theme.gap
            y: Theme.gap
            width: panel.width - 2 * Theme.gap
            spacing: Theme.unit * 2

            component ValueRow: Item {
                id: row
                property string label
                default property alias control: slot.data
                width: rows.width
                height: Theme.control
                KitText {
                    text: row.label
                    anchors.verticalCenter: parent.verticalCenter
                }
                Item {
                    id: slot
                    anchors.right: parent.right
                    width: Theme.control * 8
                    height: parent.height
                }
            }

            ValueRow {
                label: Texts.cap("balance")
                NumberField {
                    id: balanceField
                    objectName: "sandboxBalance"
                    anchors.fill: parent
                }
            }
            ValueRow {
                label: Texts.cap("research_points")
                NumberField {
                    id: pointsField
                    objectName: "sandboxResearchPoints"
                    anchors.fill: parent
                }
            }
            ValueRow {
                label: Texts.cap("hud_fans")
                NumberField {
                    id: fansField
                    objectName: "sandboxFans"
                    anchors.fill: parent
                }
            }
            ValueRow {
                label: Texts.cap("sandbox_time_speed")
                SmallSlider {
                    id: timeSlider
                    objectName: "sandboxTimeSpeed"
                    width: parent.width - Theme.control * 2
                    anchors.verticalCenter: parent.verticalCenter
                }
                KitText {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.sliderText(timeSlider.value)
                }
            }
            ValueRow {
                label: Texts.cap("sandbox_development_speed")
                SmallSlider {
                    id: developmentSlider
                    objectName: "sandboxDevelopmentSpeed"
                    width: parent.width - Theme.control * 2
                    anchors.verticalCenter: parent.verticalCenter
                }
                KitText {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.sliderText(developmentSlider.value)
                }
            }
            Row {
                spacing: Theme.unit * 2
                KitButton {
                    objectName: "sandboxResearchAll"
                    text: Texts.cap("sandbox_research_all")
                    icon: "science"
                    onClicked: {
                        screen.researchAll();
                        Feedback.success();
                    }
                }
                KitButton {
                    objectName: "sandboxUnlockAll"
                    text: Texts.cap("sandbox_unlock_all")
                    icon: "lock_open"
                    onClicked: {
                        screen.unlockAll();
                        Feedback.success();
                    }
                }
            }
            KitButton {
                objectName: "sandboxConfirm"
                text: Texts.cap("confirm")
                icon: "check"
                filled: true
                onClicked: {
                    screen.confirm(balanceField.value, pointsField.value, fansField.value, timeSlider.value,
                                   developmentSlider.value);
                    app.app.close();
                }
            }
        }
    }
}
