import QtQuick
import Brannoch.Kit
import Brannoch.Desktop
import Brannoch.Market

// The marketing app: a dashboard of how well the campaigns work, what they cost each week and how far the channels
// are upgraded, with the project in the works and the products on sale; from it the project's announcement and
// budgets, the products' budgets and the channels' upgrades.
AppFrame {
    id: app
    objectName: "marketingApp"
    appKey: "Marketing"
    icon: "campaign"
    title: screen.title
    unlocked: screen.unlocked
    handlesClose: true

    MarketingAppScreen {
        id: screen
        onOpenedOnProject: app.showPage(1)
    }
    onVisibleChanged: {
        if (visible) {
            screen.open();
            app.showPage(screen.page);
        } else {
            screen.close();
        }
    }
    onCloseRequested: {
        if (screen.back())
            app.switchTo(0);
        else
            app.app.close();
    }

    readonly property var pages: [dashboard, projectPage, onSalePage, upgradesPage]
    property Item currentPage: dashboard
    // A page shown at once; the dashboard's panels then pop in one after another.
    function showPage(page) {
        for (let i = 0; i < app.pages.length; ++i) {
            Animations.stop(app.pages[i]);
            app.pages[i].opacity = 1;
            app.pages[i].visible = i === page;
        }
        app.currentPage = app.pages[page];
        if (page === 0)
            app.popPanels();
    }
    // From one page to another: the one in front fades out and the next fades in.
    function switchTo(page) {
        const next = app.pages[page];
        if (next === app.currentPage)
            return;
        Animations.switchCGs(app.currentPage, next, 0.25, 0.1);
        app.currentPage = next;
        if (page === 0)
            app.popPanels();
    }
    function openPage(page) {
        Feedback.click();
        screen.openPage(page);
        app.switchTo(page);
    }
    // Each panel is scaled and faded in from nothing, 0.05 s after the one before; the project's and the products'
    // blocks take part only while they show.
    function popPanels() {
        const panels = [effectivenessPanel, projectBlock, productsBlock, expensesPanel, progressPanel, pageButtons];
        let delay = 0.05;
        for (let i = 0; i < panels.length; ++i) {
            const panel = panels[i];
            if ((i === 1 || i === 2) && !panel.visible)
                continue;
            // Transparent rather than hidden, so that the columns keep their places while the panels wait.
            Animations.stop(panel);
            panel.opacity = 0;
            Animations.scaleAndFadeIn(panel, 0.25, delay);
            delay += 0.05;
        }
    }

    // A figure that counts from what it showed to its new value when it changes.
    component CountedText: KitText {
        id: counted
        property real value
        property string format
        property real time: 0.25
        property real shownValue: NaN
        onValueChanged: counted.update()
        onFormatChanged: counted.update()
        Component.onCompleted: counted.update()
        function update() {
            if (counted.format.length === 0)
                return;
            const from = isNaN(counted.shownValue) ? counted.value : counted.shownValue;
            Animations.countNumber(counted, counted.format, from, counted.value, from === counted.value ? 0 : counted.time);
            counted.shownValue = counted.value;
        }
    }
    // A group that fades out when its step is over and in, after `delayIn`, when its step comes.
    component StepGroup: Column {
        id: group
        property bool shown
        property int delayIn: 0
        opacity: shown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            SequentialAnimation {
                PauseAnimation {
                    duration: group.shown ? group.delayIn : 0
                }
                NumberAnimation {
                    duration: Theme.normal
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }

    // A payment the balance or the research points do not cover: the short figure flashes red.
    component Pulse: SequentialAnimation {
        id: pulse
        property Item label
        ColorAnimation {
            target: pulse.label
            property: "color"
            to: Theme.bad
            duration: 100
        }
        PauseAnimation {
            duration: 500
        }
        ColorAnimation {
            target: pulse.label
            property: "color"
            to: Theme.text
            duration: Theme.normal
        }
    }

    // The dashboard.
    Item {
        id: dashboard
        objectName: "marketingDashboard"
        anchors.fill: parent

        GlassPanel {
            id: effectivenessPanel
            width: parent.width * 0.3
            height: parent.height - Theme.control - Theme.gap * 2
            MarketingFigure {
                objectName: "marketingEffectiveness"
                anchors.centerIn: parent
                value: screen.effectiveness
                text: screen.effectivenessText
                caption: Texts.cap("marketing_effectiveness")
            }
        }
        Column {
            id: middle
            anchors.left: effectivenessPanel.right
            anchors.leftMargin: Theme.gap
            width: parent.width * 0.4 - Theme.gap * 2
            spacing: Theme.gap

            GlassPanel {
                id: projectBlock
                objectName: "marketingProjectBlock"
                width: parent.width
                height: Theme.control * 4
                Image {
                    id: projectPicture
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    source: "image://sprite/" + (screen.projectIsConsole ? "icon.console" : "icon.gameplay")
                    sourceSize.width: Theme.control * 2
                    sourceSize.height: Theme.control * 2
                    visible: screen.hasProject
                }
                Column {
                    anchors.left: projectPicture.right
                    anchors.leftMargin: Theme.gap
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.unit
                    KitText {
                        text: Texts.cap("marketing_current_project")
                        secondary: true
                    }
                    KitText {
                        objectName: "marketingProjectTitle"
                        width: parent.width
                        text: screen.hasProject ? screen.projectTitle : Texts.cap("marketing_no_project")
                        font.pixelSize: Theme.sizeHeading
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    KitText {
                        objectName: "marketingProjectHype"
                        text: screen.projectHypeText
                        visible: screen.hasProject
                    }
                }
            }
            GlassPanel {
                id: productsBlock
                objectName: "marketingProductsBlock"
                width: parent.width
                height: effectivenessPanel.height - Theme.control * 4 - Theme.gap
                clip: true
                RichLabel {
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - Theme.gap * 2
                    height: parent.height - Theme.gap * 2
                    markup: screen.productsText
                    visible: screen.hasProducts
                    elide: Text.ElideNone
                    wrapMode: Text.Wrap
                    verticalAlignment: Text.AlignTop
                }
                KitText {
                    anchors.centerIn: parent
                    text: Texts.cap("marketing_nothing_on_sale")
                    secondary: true
                    visible: !screen.hasProducts
                }
            }
        }
        Column {
            anchors.left: middle.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            spacing: Theme.gap

            GlassPanel {
                id: expensesPanel
                width: parent.width
                height: Theme.control * 2
                KitText {
                    objectName: "marketingWeeklyExpenses"
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.gap * 2
                    text: screen.weeklyExpensesText
                    font.pixelSize: Theme.sizeHeading
                    elide: Text.ElideRight
                }
            }
            GlassPanel {
                id: progressPanel
                width: parent.width
                height: Theme.control * 2 + Theme.gap
                Column {
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - Theme.gap * 2
                    spacing: Theme.unit * 2
                    KitText {
                        objectName: "marketingUpgradesProgress"
                        text: Texts.cap("marketing_upgrades_progress") + ": " + screen.upgradesProgressText
                    }
                    CustomProgressBar {
                        id: upgradesBar
                        width: parent.width
                        Component.onCompleted: setValue(screen.upgradesProgress)
                        Connections {
                            target: screen
                            function onChanged() {
                                upgradesBar.valueTransition(screen.upgradesProgress);
                            }
                        }
                    }
                }
            }
        }
        Row {
            id: pageButtons
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            spacing: Theme.gap
            KitButton {
                objectName: "marketingOpenProject"
                text: Texts.cap("marketing_current_project")
                icon: "campaign"
                enabled: screen.hasProject
                onClicked: app.openPage(1)
            }
            KitButton {
                objectName: "marketingOpenOnSale"
                text: Texts.cap("marketing_products_on_sale")
                icon: "storefront"
                onClicked: app.openPage(2)
            }
            KitButton {
                objectName: "marketingOpenUpgrades"
                text: Texts.cap("marketing_upgrades")
                icon: "upgrade"
                filled: true
                onClicked: app.openPage(3)
            }
        }
    }

    // The project's page: its announcement, then its weekly budgets.
    Item {
        id: projectPage
        objectName: "marketingProjectPage"
        anchors.fill: parent
        visible: false

        GlassPanel {
            id: hypePanel
            width: parent.width * 0.3
            height: parent.height
            Column {
                anchors.centerIn: parent
                spacing: Theme.gap
                MarketingFigure {
                    id: hypeFigure
                    objectName: "marketingHype"
                    anchors.horizontalCenter: parent.horizontalCenter
                    value: screen.hype
                    text: screen.hypeValue + "%"
                    caption: Texts.cap("hype")
                }
                CountedText {
                    id: projectBalance
                    objectName: "marketingBalance"
                    anchors.horizontalCenter: parent.horizontalCenter
                    value: screen.balance
                    format: screen.balanceFormat
                }
            }
        }
        Pulse {
            id: balancePulse
            label: projectBalance
        }
        GlassPanel {
            anchors.left: hypePanel.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            height: parent.height

            KitText {
                objectName: "marketingAnnouncementUnavailable"
                anchors.centerIn: parent
                width: parent.width - Theme.gap * 2
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Texts.cap(screen.announcementUnavailable ? "marketing_announcement_unavailable" : "marketing_nothing_to_announce")
                secondary: true
                visible: screen.projectState === 0
            }
            StepGroup {
                objectName: "marketingAnnouncementGroup"
                anchors.centerIn: parent
                width: parent.width - Theme.gap * 4
                spacing: Theme.gap
                shown: screen.projectState === 1
                KitText {
                    text: budgetSlider.text
                    objectName: "marketingBudgetText"
                }
                SmallSlider {
                    id: budgetSlider
                    objectName: "marketingBudgetSlider"
                    property string text: screen.budgetText(value)
                    width: parent.width
                    value: screen.budgetStart
                }
                KitText {
                    text: timeSlider.text
                    objectName: "marketingTimeText"
                }
                SmallSlider {
                    id: timeSlider
                    objectName: "marketingTimeSlider"
                    property string text: screen.timeText(value)
                    width: parent.width
                    value: screen.timeStart
                }
                KitButton {
                    objectName: "marketingStartPreparation"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.cap("marketing_start_preparation")
                    icon: "schedule"
                    filled: true
                    onClicked: {
                        if (screen.startPreparation(budgetSlider.value, timeSlider.value)) {
                            Feedback.click();
                        } else {
                            Feedback.error();
                            balancePulse.restart();
                        }
                    }
                }
            }
            StepGroup {
                objectName: "marketingPreparationGroup"
                anchors.centerIn: parent
                width: parent.width - Theme.gap * 4
                spacing: Theme.gap
                shown: screen.projectState === 2
                delayIn: 250
                KitText {
                    objectName: "marketingPreparationText"
                    text: screen.preparationText
                    font.pixelSize: Theme.sizeHeading
                }
                CustomProgressBar {
                    id: preparationBar
                    width: parent.width
                    Component.onCompleted: setValue(screen.preparationProgress)
                    Connections {
                        target: screen
                        function onChanged() {
                            preparationBar.valueTransition(screen.preparationProgress);
                        }
                    }
                }
            }
            KitButton {
                objectName: "marketingMakeAnnouncement"
                anchors.centerIn: parent
                opacity: screen.projectState === 3 ? 1 : 0
                visible: opacity > 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Theme.normal
                        easing.type: Easing.InOutQuad
                    }
                }
                text: Texts.cap("marketing_make_announcement")
                icon: "campaign"
                filled: true
                onClicked: {
                    if (screen.makeAnnouncement()) {
                        Feedback.success();
                        hypeFigure.count("{0}%", 0, screen.hypeValue, 0.5);
                    } else {
                        Feedback.error();
                    }
                }
            }
            StepGroup {
                objectName: "marketingProjectBudgets"
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.unit
                shown: screen.projectState === 4
                delayIn: 250
                KitText {
                    objectName: "marketingProjectExpenses"
                    text: screen.projectExpensesText
                    font.pixelSize: Theme.sizeHeading
                }
                Repeater {
                    model: screen.projectSliders
                    MarketingFundingRow {
                        required property var modelData
                        model: modelData
                        onMoved: value => screen.setFunding(false, modelData.key, value)
                    }
                }
            }
        }
    }

    // The products page: their popularity, and the budgets that market them all.
    Item {
        id: onSalePage
        objectName: "marketingOnSalePage"
        anchors.fill: parent
        visible: false

        GlassPanel {
            id: onSaleFigurePanel
            width: parent.width * 0.3
            height: parent.height
            Column {
                anchors.centerIn: parent
                spacing: Theme.gap
                MarketingFigure {
                    objectName: "marketingOnSaleEffectiveness"
                    anchors.horizontalCenter: parent.horizontalCenter
                    value: screen.onSaleEffectiveness
                    text: screen.onSaleEffectivenessText
                    caption: Texts.cap("marketing_effectiveness")
                }
                KitText {
                    objectName: "marketingOnSaleExpenses"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: screen.onSaleExpensesText
                }
            }
        }
        GlassPanel {
            id: productsPanel
            anchors.left: onSaleFigurePanel.right
            anchors.leftMargin: Theme.gap
            width: (parent.width - onSaleFigurePanel.width - Theme.gap * 2) / 2
            height: parent.height
            clip: true
            Column {
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.unit
                KitText {
                    text: Texts.cap("marketing_products_on_sale")
                    font.pixelSize: Theme.sizeHeading
                }
                KitText {
                    text: Texts.cap("marketing_nothing_on_sale")
                    secondary: true
                    visible: screen.products.length === 0
                }
                Repeater {
                    model: screen.products
                    MarketingProductRow {
                        required property var modelData
                        model: modelData
                    }
                }
            }
        }
        GlassPanel {
            anchors.left: productsPanel.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            height: parent.height
            Column {
                x: Theme.gap
                y: Theme.gap
                width: parent.width - Theme.gap * 2
                spacing: Theme.unit
                KitText {
                    text: Texts.cap("marketing_budgets")
                    font.pixelSize: Theme.sizeHeading
                }
                Repeater {
                    model: screen.onSaleSliders
                    MarketingFundingRow {
                        required property var modelData
                        model: modelData
                        onMoved: value => screen.setFunding(true, modelData.key, value)
                    }
                }
            }
        }
    }

    // The upgrades page.
    Item {
        id: upgradesPage
        objectName: "marketingUpgradesPage"
        anchors.fill: parent
        visible: false

        GlassPanel {
            id: upgradesFigurePanel
            width: parent.width * 0.3
            height: parent.height
            Column {
                anchors.centerIn: parent
                spacing: Theme.gap
                MarketingFigure {
                    anchors.horizontalCenter: parent.horizontalCenter
                    value: screen.upgradesProgress
                    text: screen.upgradesProgressText
                    caption: Texts.cap("marketing_upgrades_progress")
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.unit
                    CountedText {
                        id: upgradesBalance
                        objectName: "marketingUpgradesBalance"
                        value: screen.balance
                        format: screen.balanceFormat
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.unit
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: "image://sprite/icon.research"
                        sourceSize.width: Theme.sizeHeading
                        sourceSize.height: Theme.sizeHeading
                    }
                    CountedText {
                        id: upgradesPoints
                        objectName: "marketingUpgradesPoints"
                        value: screen.points
                        format: "{0}"
                    }
                }
            }
        }
        Pulse {
            id: moneyPulse
            label: upgradesBalance
        }
        Pulse {
            id: pointsPulse
            label: upgradesPoints
        }
        Column {
            anchors.left: upgradesFigurePanel.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            spacing: Theme.gap
            Repeater {
                model: screen.upgrades
                MarketingUpgradeRow {
                    required property var modelData
                    model: modelData
                    onClicked: {
                        const result = screen.upgradeClick(modelData.key);
                        if (result === 0) {
                            Feedback.click();
                        } else if (result === 1) {
                            Feedback.success();
                        } else {
                            Feedback.error();
                            if (result === 2)
                                moneyPulse.restart();
                            if (result === 3)
                                pointsPulse.restart();
                        }
                    }
                }
            }
        }
    }
}
