import QtQuick
import Brannoch.Development

// The development road's full-screen screens, stacked in the HUD's place for queued screens. Each screen listens
// to the development day and the cards all along; its stage is built only when the screen queues it, and let go
// once it has closed.
Item {
    id: root
    objectName: "developmentScreens"

    AnalysisResultsScreen {
        id: analysisScreen
        onShowRequested: analysis.show()
    }
    PrototypingSelectionScreen {
        id: prototypingSelectionScreen
        onQueued: prototypingSelection.show()
    }
    PrototypingResultsScreen {
        id: prototypingResultsScreen
        onQueued: prototypingResults.show()
    }
    PreProductionScreen {
        id: preProductionScreen
        onShowRequested: preProduction.show()
    }
    ProductionScreen {
        id: productionScreen
        onShowRequested: production.show()
    }
    PostProductionScreen {
        id: postProductionScreen
        onShowRequested: postProduction.show()
    }
    ReleaseScreen {
        id: gameReleaseScreen
        onShowRequested: release.show()
    }
    ConsoleReleaseScreen {
        id: consoleReleaseScreen
        objectName: "consoleReleaseScreen"
        onShowRequested: consoleRelease.show()
    }

    StageSlot {
        id: analysis
        anchors.fill: parent
        sourceComponent: AnalysisResults {
            screen: analysisScreen
        }
    }
    StageSlot {
        id: prototypingSelection
        anchors.fill: parent
        sourceComponent: PrototypingSelection {
            screen: prototypingSelectionScreen
        }
    }
    StageSlot {
        id: prototypingResults
        anchors.fill: parent
        sourceComponent: PrototypingResults {
            screen: prototypingResultsScreen
            handsOverTo: preProduction
        }
    }
    StageSlot {
        id: preProduction
        anchors.fill: parent
        sourceComponent: PreProductionStage {
            screen: preProductionScreen
        }
    }
    StageSlot {
        id: production
        anchors.fill: parent
        sourceComponent: ProductionStage {
            screen: productionScreen
        }
    }
    StageSlot {
        id: postProduction
        anchors.fill: parent
        sourceComponent: PostProductionStage {
            screen: postProductionScreen
        }
    }
    StageSlot {
        id: release
        anchors.fill: parent
        sourceComponent: ReleaseStage {
            releaseScreen: gameReleaseScreen
        }
    }
    StageSlot {
        id: consoleRelease
        anchors.fill: parent
        sourceComponent: ConsoleReleaseStage {
            consoleScreen: consoleReleaseScreen
        }
    }
}
