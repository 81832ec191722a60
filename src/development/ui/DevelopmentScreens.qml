import QtQuick
import Brannoch.Development

// The development road's full-screen screens, stacked in the HUD's place for queued screens: each waits there,
// hidden, until the development day or a card queues it.
Item {
    id: root
    objectName: "developmentScreens"

    AnalysisResults {
        anchors.fill: parent
    }
    PrototypingSelection {
        anchors.fill: parent
    }
    PrototypingResults {
        anchors.fill: parent
        handsOverTo: preProductionStage
    }
    PreProductionStage {
        id: preProductionStage
        anchors.fill: parent
    }
    ProductionStage {
        anchors.fill: parent
    }
    PostProductionStage {
        anchors.fill: parent
    }
    ReleaseStage {
        anchors.fill: parent
    }
    ConsoleReleaseStage {
        anchors.fill: parent
    }
}
