import QtQuick
import Brannoch.Kit
import Brannoch.Tools

// The companies page: each rival's texts, value and fans beside its logo, its twelve monthly revenues on a panel
// that can draw them as a straight line, a remove that takes two clicks, and a new company under the last row.
EditorPage {
    id: page
    required property CompaniesEditorScreen editor
    objectName: "companiesPage"
    icon: "domain"
    title: Texts.cap("editor_companies")
    emptyText: Texts.cap("editor_no_rows")
    rows: editor.rows
    canAdd: true
    onAddClicked: editor.addCompany()
    onSaveClicked: editor.save()
    onCloseClicked: editor.close()

    delegate: GlassPanel {
        id: row
        width: ListView.view.width
        height: fields.height + Theme.gap * 2
        radius: Theme.radiusInner
        // Two lines of four, so that long texts and values show whole.
        readonly property real fieldWidth: (width - logo.width - buttons.width - Theme.gap * 7) / 4
        readonly property int rowIndex: index
        readonly property var values: ({
                "title": model.title,
                "key": model.key,
                "logo": model.logo,
                "country": model.country,
                "establishmentDate": model.establishmentDate,
                "companyPrice": model.companyPrice,
                "fans": model.fans
            })

        Rectangle {
            id: logo
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.control * 2
            height: width
            radius: Theme.radiusInner
            color: Theme.glassInner
            Image {
                anchors.fill: parent
                anchors.margins: Theme.unit
                visible: model.logoImage !== ""
                source: model.logoImage
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
            }
            Icon {
                anchors.centerIn: parent
                visible: model.logoImage === ""
                name: "image_not_supported"
                color: Theme.textSecondary
                font.pixelSize: Theme.sizeHeading
            }
        }
        Grid {
            id: fields
            anchors.left: logo.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            columns: 4
            columnSpacing: Theme.gap
            rowSpacing: Theme.unit * 2
            Repeater {
                model: [["title", "editor_title"], ["key", "editor_key"], ["logo", "editor_logo"], ["country", "editor_country"], ["establishmentDate", "editor_establishment_date"]]
                EditorField {
                    required property var modelData
                    width: row.fieldWidth
                    inputName: "company_" + modelData[0] + "_" + row.rowIndex
                    caption: Texts.cap(modelData[1])
                    text: row.values[modelData[0]]
                    onEdited: typed => page.editor.setField(row.rowIndex, modelData[0], typed)
                }
            }
            // The value and the fans show their thousands separators as they are typed.
            Repeater {
                model: [["companyPrice", "editor_company_value"], ["fans", "editor_fans"]]
                Column {
                    id: numberCell
                    required property var modelData
                    width: row.fieldWidth
                    spacing: Theme.unit
                    KitText {
                        width: parent.width
                        text: Texts.cap(numberCell.modelData[1])
                        secondary: true
                        elide: Text.ElideRight
                        font.pixelSize: Theme.sizeSmall
                    }
                    NumberField {
                        objectName: "company_" + numberCell.modelData[0] + "_" + row.rowIndex
                        width: parent.width
                        Component.onCompleted: setValue(Number(row.values[numberCell.modelData[0]]))
                        onValueChanged: if (editing)
                                            page.editor.setField(row.rowIndex, numberCell.modelData[0], String(value))
                    }
                }
            }
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.unit * 2
            KitButton {
                objectName: "companyRevenues_" + index
                width: height
                icon: "bar_chart"
                tooltip: Texts.cap("editor_revenues")
                onClicked: page.editor.openRevenues(index)
            }
            DoubleClickButton {
                objectName: "companyRemove_" + index
                width: height
                icon: "delete"
                tooltip: Texts.cap("editor_remove")
                tooltipEndsAtRight: true
                onConfirmed: page.editor.remove(index)
            }
        }
    }

    // The twelve monthly revenues of one company, over the list until it is closed; each edit is kept at once.
    Item {
        objectName: "companyRevenuesPanel"
        anchors.fill: parent
        visible: page.editor.revenueRow >= 0
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
        }
        GlassPanel {
            anchors.centerIn: parent
            width: Theme.control * 16
            height: revenueColumn.height + Theme.gap * 2
            Column {
                id: revenueColumn
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.unit * 2
                KitText {
                    text: Texts.cap("editor_revenues")
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                ButtonToggle {
                    objectName: "companyRevenueChart"
                    text: Texts.cap("editor_revenue_line")
                    selected: page.editor.chart
                    onToggled: on => page.editor.setChart(on)
                }
                Grid {
                    id: monthGrid
                    columns: 4
                    spacing: Theme.gap
                    readonly property real cellWidth: (revenueColumn.width - spacing * (columns - 1)) / columns
                    Repeater {
                        model: page.editor.months
                        EditorField {
                            required property int index
                            width: monthGrid.cellWidth
                            inputName: "companyRevenue_" + index
                            caption: Texts.format("editor_month_number", [index + 1])
                            text: page.editor.revenues[index] ?? ""
                            enabled: !page.editor.chart || index === 0 || index === 11
                            opacity: enabled ? 1 : 0.5
                            onEdited: typed => page.editor.setRevenue(index, typed)
                        }
                    }
                }
                Item {
                    width: revenueColumn.width
                    height: Theme.control
                    KitText {
                        objectName: "companyAnnualRevenue"
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.editor.annualRevenue
                    }
                    KitButton {
                        objectName: "companyRevenuesDone"
                        anchors.right: parent.right
                        filled: true
                        icon: "check"
                        text: Texts.cap("editor_apply")
                        onClicked: page.editor.closeRevenues()
                    }
                }
            }
        }
    }
}
