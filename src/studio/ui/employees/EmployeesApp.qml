import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Studio

// The employees app: on the left the card of one person of the staff (or one candidate), on the right the staff's
// figures, the automatic holidays and the candidate search. In a one-seat office there is nobody to browse, so the
// browsing row stays hidden.
AppFrame {
    id: frame
    objectName: "appEmployees"
    appKey: "Employees"
    icon: "groups"
    title: Texts.cap("app_employees")
    submenu: screen.tiredCount > 0 ? [
        { title: "app_employees", icon: "groups" },
        { title: Texts.format("send_x_employees_on_vacation", [screen.tiredCount]), icon: "beach_access", localize: false }
    ] : []
    onSubmenuChosen: index => {
        if (index === 1)
            screen.sendTiredOnHoliday();
        else
            frame.app.open();
    }
    onVisibleChanged: if (visible) {
        screen.opened();
        frame.builtPages?.showSection();
    }

    EmployeesScreen {
        id: screen
        onOpenRequested: {
            screen.openSearchResults();
            if (frame.visible) {
                screen.opened();
                frame.builtPages?.showSection();
            } else {
                frame.app.open();
            }
        }
    }

    openedPages: Item {
        anchors.fill: parent

        // The tab the screen holds, chosen without a slide.
        function showSection() {
            tabs.forceSelectSection(screen.section, false);
        }
        Component.onCompleted: showSection()

        Connections {
            target: screen
            function onRefused(what) {
                if (what === "occupancy")
                    occupancyPulse.restart();
                else if (what === "fire")
                    firePulse.restart();
            }
        }

        SectionMenu {
            id: tabs
            objectName: "employeesTabs"
            anchors.top: parent.top
            anchors.left: parent.left
            tabs: [
                { icon: "badge", text: Texts.cap("employees_staff") },
                { icon: "person_search", text: Texts.cap("employees_search") }
            ]
            onSectionSelected: section => screen.setSection(section)
        }

        GlassPanel {
            id: card
            objectName: "employeeCard"
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: 880
            visible: screen.section === 0 || screen.showingCandidates

            Column {
                x: Theme.gap * 1.5
                y: Theme.gap * 1.5
                width: card.width - 2 * x
                spacing: Theme.gap
                visible: !screen.studiesShown

                Row {
                    spacing: Theme.gap
                    Rectangle {
                        width: 144
                        height: width
                        radius: Theme.radiusInner
                        color: Theme.glassInner
                        Image {
                            objectName: "employeePortrait"
                            anchors.fill: parent
                            anchors.margins: Theme.unit
                            sourceSize.width: width
                            sourceSize.height: height
                            source: screen.portrait.length > 0 ? "image://sprite/" + screen.portrait : ""
                        }
                    }
                    Column {
                        spacing: Theme.unit
                        width: card.width - 144 - Theme.gap * 4
                        KitText {
                            objectName: "employeeName"
                            width: parent.width
                            text: screen.name
                            font.pixelSize: Theme.sizeHeading
                            font.weight: Font.Bold
                        }
                        KitText {
                            text: screen.ageText
                            secondary: true
                        }
                        KitText {
                            objectName: "employeeSalary"
                            text: screen.salaryText
                            color: Theme.money
                        }
                        Row {
                            visible: screen.showLevel
                            spacing: Theme.unit * 2
                            KitText {
                                text: Texts.cap("employees_level") + " " + screen.levelText
                            }
                            Rectangle {
                                width: 240
                                height: Theme.unit * 2
                                radius: height / 2
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.glassInner
                                Rectangle {
                                    width: Math.max(height, parent.width * screen.levelFraction)
                                    height: parent.height
                                    radius: height / 2
                                    color: Theme.research
                                }
                            }
                        }
                    }
                }

                Repeater {
                    model: [
                        { text: screen.technologyText, share: screen.technologyShare, colour: Theme.technology, name: "Technology" },
                        { text: screen.designText, share: screen.designShare, colour: Theme.design, name: "Design" }
                    ]
                    delegate: Column {
                        required property var modelData
                        width: card.width - Theme.gap * 3
                        spacing: Theme.unit
                        KitText {
                            objectName: "employee" + modelData.name
                            text: modelData.text
                        }
                        Rectangle {
                            width: parent.width
                            height: Theme.unit * 2
                            radius: height / 2
                            color: Theme.glassInner
                            Rectangle {
                                width: Math.max(height, parent.width * modelData.share)
                                height: parent.height
                                radius: height / 2
                                color: modelData.colour
                                Behavior on width {
                                    NumberAnimation {
                                        duration: Theme.normal
                                    }
                                }
                            }
                        }
                    }
                }

                Column {
                    visible: screen.showEnergy
                    width: card.width - Theme.gap * 3
                    spacing: Theme.unit
                    KitText {
                        text: screen.energyText
                        secondary: true
                    }
                    Rectangle {
                        width: parent.width
                        height: Theme.unit * 2
                        radius: height / 2
                        color: Theme.glassInner
                        Rectangle {
                            objectName: "employeeEnergy"
                            width: Math.max(height, parent.width * screen.energy)
                            height: parent.height
                            radius: height / 2
                            color: screen.energyColor
                            Behavior on width {
                                NumberAnimation {
                                    duration: Theme.normal
                                }
                            }
                        }
                    }
                }

                KitText {
                    visible: screen.onHoliday || screen.studying || screen.fired || screen.hired
                    objectName: "employeeMark"
                    text: screen.fired ? Texts.cap("employees_fired") : screen.hired ? Texts.cap("employees_hired") : screen.onHoliday ? Texts.cap("employees_on_holiday") : Texts.cap("employees_studying")
                    color: screen.fired ? Theme.bad : Theme.accent
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }

                Row {
                    spacing: Theme.gap
                    KitButton {
                        objectName: "hireButton"
                        visible: screen.showHire && !screen.hired
                        enabled: screen.hireEnabled
                        icon: "person_add"
                        text: screen.hireText
                        onClicked: screen.hire()
                    }
                    KitButton {
                        objectName: "approveButton"
                        visible: screen.approveShown
                        filled: true
                        icon: "check"
                        text: Texts.cap("employees_approve")
                        onClicked: screen.approve()
                    }
                    KitButton {
                        objectName: "studyButton"
                        visible: screen.showStudy
                        icon: "school"
                        text: Texts.cap("employees_study")
                        onClicked: screen.openStudies()
                    }
                    KitButton {
                        objectName: "holidayButton"
                        visible: screen.showHoliday
                        icon: "beach_access"
                        text: Texts.cap("employees_holiday")
                        onClicked: screen.holiday()
                    }
                    KitButton {
                        id: fireButton
                        objectName: "fireButton"
                        visible: screen.showFire
                        icon: "person_remove"
                        text: screen.fireText
                        filled: screen.fireArmed
                        onClicked: screen.fire()
                        SequentialAnimation on opacity {
                            id: firePulse
                            running: false
                            NumberAnimation {
                                to: 0.4
                                duration: 100
                            }
                            PauseAnimation {
                                duration: 500
                            }
                            NumberAnimation {
                                to: 1
                                duration: Theme.normal
                            }
                        }
                    }
                }
            }

            Item {
                objectName: "studiesPanel"
                anchors.fill: parent
                anchors.margins: Theme.gap * 1.5
                visible: screen.studiesShown

                KitText {
                    id: studiesTitle
                    width: parent.width
                    text: screen.name
                    font.pixelSize: Theme.sizeHeading
                    font.weight: Font.Bold
                }
                ListView {
                    id: studyList
                    anchors.top: studiesTitle.bottom
                    anchors.topMargin: Theme.gap
                    anchors.bottom: closeStudies.top
                    anchors.bottomMargin: Theme.gap
                    width: parent.width
                    clip: true
                    spacing: Theme.unit * 2
                    model: screen.studies
                    delegate: Rectangle {
                        id: row
                        required property var modelData
                        required property int index
                        objectName: "studyRow" + index
                        width: studyList.width
                        height: rowText.implicitHeight + Theme.gap
                        radius: Theme.radiusInner
                        color: modelData.armed ? Theme.accent : rowArea.pressed ? Theme.glassPressed : rowArea.containsMouse ? Theme.glassHover : Theme.glassInner
                        Column {
                            id: rowText
                            x: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 2 * Theme.gap
                            spacing: Theme.unit / 2
                            KitText {
                                width: parent.width
                                text: row.modelData.armed ? Texts.cap("confirm") + ": " + row.modelData.title : row.modelData.title
                                color: row.modelData.armed ? Theme.accentText : Theme.text
                                font.weight: Font.Bold
                            }
                            KitText {
                                width: parent.width
                                text: row.modelData.gains
                                color: row.modelData.armed ? Theme.accentText : Theme.textSecondary
                            }
                            KitText {
                                width: parent.width
                                text: row.modelData.costs
                                font.pixelSize: Theme.sizeSmall
                                color: row.modelData.armed ? Theme.accentText : row.modelData.affordable ? Theme.money : Theme.bad
                            }
                        }
                        MouseArea {
                            id: rowArea
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: screen.clickStudy(row.index)
                        }
                    }
                }
                KitButton {
                    id: closeStudies
                    objectName: "closeStudies"
                    anchors.bottom: parent.bottom
                    icon: "arrow_back"
                    text: Texts.cap("employees_studies_back")
                    onClicked: screen.closeStudies()
                }
            }

            KitButton {
                objectName: "backFromCandidates"
                visible: screen.showingCandidates
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: Theme.gap
                icon: "arrow_back"
                tooltip: Texts.cap("employees_back")
                onClicked: screen.setSection(1)
            }

            Row {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                visible: !screen.oneSeat || screen.showingCandidates
                KitButton {
                    objectName: "previousEmployee"
                    icon: "chevron_left"
                    tooltip: Texts.cap("employees_previous")
                    opacity: screen.canPrevious ? 1 : 0.2
                    onClicked: if (!screen.step(-1))
                                   Feedback.error()
                }
                KitText {
                    objectName: "employeePosition"
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.positionText
                }
                KitButton {
                    objectName: "nextEmployee"
                    icon: "chevron_right"
                    tooltip: Texts.cap("employees_next")
                    opacity: screen.canNext ? 1 : 0.2
                    onClicked: if (!screen.step(1))
                                   Feedback.error()
                }
            }
        }

        // The staff's figures beside the card, at a readable width however wide the canvas (a small interface scale).
        Column {
            id: side
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.gap
            anchors.left: card.right
            anchors.leftMargin: Theme.gap
            width: Math.min(parent.width - card.width - Theme.gap, Theme.unit * 100)
            spacing: Theme.gap

            GlassPanel {
                width: side.width
                height: figures.implicitHeight + Theme.gap * 3
                Column {
                    id: figures
                    x: Theme.gap * 1.5
                    y: Theme.gap * 1.5
                    width: parent.width - 2 * x
                    spacing: Theme.unit * 2
                    KitText {
                        id: occupancy
                        objectName: "employeesOccupancy"
                        text: Texts.cap("employees_seats") + ": " + screen.occupancyText
                        SequentialAnimation on color {
                            id: occupancyPulse
                            running: false
                            ColorAnimation {
                                to: Theme.bad
                                duration: 100
                            }
                            PauseAnimation {
                                duration: 500
                            }
                            ColorAnimation {
                                to: Theme.text
                                duration: Theme.normal
                            }
                        }
                    }
                    KitText {
                        text: Texts.cap("technology") + ": " + screen.averageTechnologyText + "     " + Texts.cap("design") + ": " + screen.averageDesignText
                        secondary: true
                    }
                    KitText {
                        objectName: "employeesTotalSalary"
                        text: Texts.cap("employees_total_salary") + ": " + screen.totalSalaryText
                        color: Theme.money
                    }
                    ButtonToggle {
                        objectName: "automaticHoliday"
                        text: Texts.cap("employees_automatic_holiday")
                        Component.onCompleted: setValueInstantly(screen.autoHoliday)
                        onToggled: on => screen.setAutoHoliday(on)
                    }
                    Row {
                        spacing: Theme.gap
                        // The threshold keeps its room within the panel, whatever the interface scale.
                        SmallSlider {
                            objectName: "holidaySlider"
                            width: Math.min(320, figures.width - threshold.implicitWidth - Theme.gap)
                            enabled: screen.autoHoliday
                            value: screen.autoHolidayFraction
                            onMoved: value => screen.setAutoHolidayFraction(value)
                        }
                        KitText {
                            id: threshold
                            objectName: "holidayThreshold"
                            anchors.verticalCenter: parent.verticalCenter
                            text: screen.autoHolidayText
                        }
                    }
                }
            }
        }

        GlassPanel {
            objectName: "searchPanel"
            anchors.top: tabs.bottom
            anchors.topMargin: Theme.gap
            anchors.left: parent.left
            width: card.width
            height: search.implicitHeight + Theme.gap * 3
            visible: screen.section === 1 && !screen.showingCandidates
            Column {
                id: search
                x: Theme.gap * 1.5
                y: Theme.gap * 1.5
                width: parent.width - 2 * x
                spacing: Theme.unit * 2
                KitText {
                    objectName: "searchingText"
                    visible: screen.searching
                    text: screen.searchingText
                    color: Theme.accent
                }
                KitText {
                    visible: !screen.searching
                    text: Texts.cap("employees_search_budget") + ": " + screen.budgetText
                    objectName: "searchBudget"
                }
                SmallSlider {
                    objectName: "budgetSlider"
                    visible: !screen.searching
                    width: 480
                    value: screen.budgetFraction
                    onMoved: value => screen.setBudgetFraction(value)
                }
                KitButton {
                    objectName: "startSearch"
                    visible: !screen.searching
                    filled: screen.canSearch
                    icon: "person_search"
                    text: Texts.cap("employees_start_search")
                    onClicked: screen.startSearch()
                }
                KitButton {
                    objectName: "viewFound"
                    visible: screen.hasCandidates && !screen.showingCandidates
                    icon: "groups"
                    text: screen.foundText
                    onClicked: screen.viewFound()
                }
            }
        }
    }
}
