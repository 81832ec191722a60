import QtQuick
import Brannoch.Kit
import Brannoch.Development

// Production: the prototype's features to keep, the production features by category, then the development
// timeline, on which every chosen feature is dragged into the order of its making. Each is a page of its own.
StagePanel {
    id: stage
    objectName: "productionStage"
    icon: "build"
    title: stage.screen.title
    onOpened: stage.screen.open()

    required property ProductionScreen screen

    // The colour of each port type: gameplay, visuals, narrative, polish.
    readonly property var portColours: [Theme.design, Theme.research, Theme.fans, Theme.money]

    ProductionChoosingPage {
        screen: stage.screen
    }

    ProductionTimelinePage {
        screen: stage.screen
        portColours: stage.portColours
    }
}
