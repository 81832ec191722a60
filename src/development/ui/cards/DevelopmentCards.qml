import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The development cards of the main screen, one under the other in the HUD's column: the game project, the side
// process, the running contract and the console project. Each shows only while its work runs.
Column {
    id: cards
    objectName: "developmentCards"
    width: parent ? parent.width : 500
    spacing: Theme.gap

    GameProjectCard {}
    ConsoleProjectCard {}
    ProcessCard {}
    ContractCard {}
}
