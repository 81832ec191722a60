import QtQuick
import Brannoch.Kit
import Brannoch.Hud
import Brannoch.Desktop
import Brannoch.Tutorial
import Brannoch.Studio
import Brannoch.Development
import Brannoch.Market
import Brannoch.Chronicle
import Brannoch.App

// The game scene: the studio's desktop. Back to front: the office, the HUD, the launcher, the apps and the
// overlays, the tutorial; the moving ground behind it all belongs to the window. The world is made and loaded
// before anything else of the scene, so every screen below finds the game ready.
Item {
    id: scene
    objectName: "gameScene"

    GameSceneScreen {
        id: game
    }

    Item {
        id: office
        objectName: "officeLayer"
        anchors.fill: parent

        // Over the empty desk's tap area: only the seats' bars take clicks there.
        Loader {
            z: 1
            anchors.fill: parent
            active: game.loaded
            sourceComponent: OfficeView {
                bubbleLayer: officeBubbles
            }
        }
        DesktopTapArea {
            anchors.fill: parent
            target: desktopView
        }
    }

    Item {
        id: hud
        objectName: "hudLayer"
        anchors.fill: parent
        visible: game.loaded

        Loader {
            id: hudLoader
            anchors.fill: parent
            active: game.loaded
            sourceComponent: Hud {
                appBar: desktopView.appBar
                deskHint: desktopView.hint
            }
        }
        // The development cards stand in the HUD's column of project cards.
        Loader {
            parent: hudLoader.item ? (hudLoader.item as Hud).projectColumn : hud
            width: parent ? parent.width : 0
            active: game.loaded && hudLoader.item !== null
            sourceComponent: DevelopmentCards {}
        }
        // The sale cards stand in the HUD's column of sale cards.
        Loader {
            parent: hudLoader.item ? (hudLoader.item as Hud).saleColumn : hud
            width: parent ? parent.width : 0
            active: game.loaded && hudLoader.item !== null
            sourceComponent: SaleCards {
                sightTop: hudLoader.item ? (hudLoader.item as Hud).saleView.contentY : 0
                sightHeight: hudLoader.item ? (hudLoader.item as Hud).saleView.height : height
            }
        }
    }

    // The first ring that a session draws sets up the drawing of its smooth layer, which with software rendering
    // costs one frame some 50 ms. A ring drawn out of sight for the scene's first frames takes that cost as the scene
    // loads, not in the first app or card that shows one.
    Loader {
        id: ringWarmUp
        objectName: "ringWarmUp"
        x: -Theme.control * 4
        active: game.loaded
        sourceComponent: CircularProgressBar {
            width: Theme.control
            height: Theme.control
            Component.onCompleted: setValue(0.5)
        }
        FrameAnimation {
            running: ringWarmUp.item !== null
            onTriggered: if (currentFrame >= 3)
                             ringWarmUp.active = false
        }
    }

    // The office's bubbles fly over the HUD into the counters of its cards.
    Item {
        id: officeBubbles
        objectName: "officeBubbles"
        anchors.fill: parent
    }

    Item {
        id: launcher
        objectName: "launcherLayer"
        anchors.fill: parent
        visible: game.loaded

        Desktop {
            id: desktopView
            anchors.fill: parent
            ownTapArea: false
        }
    }

    Item {
        id: apps
        objectName: "appsLayer"
        anchors.fill: parent
        visible: game.loaded

        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: EmployeesApp {}
        }
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: ResearchApp {}
        }
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: Item {
                FinancesApp {
                    anchors.fill: parent
                }
                UpgradesApp {
                    anchors.fill: parent
                }
                SandboxApp {
                    anchors.fill: parent
                }
                MarketingApp {
                    anchors.fill: parent
                }
                CompaniesApp {
                    anchors.fill: parent
                }
            }
        }
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: CreationApp {}
        }
        // The console designer is no app; it opens from the creation app's menu over the desktop.
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: ConsoleDesigner {}
        }
        // So is the engine designer.
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: EngineDesigner {}
        }
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: NewsApp {}
        }
        // The history app leads into the engines and consoles histories, which open over the apps.
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: Item {
                HistoryApp {
                    anchors.fill: parent
                    onEnginesChosen: enginesHistory.history.open()
                    onConsolesChosen: consolesHistory.history.open()
                }
                EnginesHistoryView {
                    id: enginesHistory
                    anchors.fill: parent
                }
                ConsolesHistoryView {
                    id: consolesHistory
                    anchors.fill: parent
                }
            }
        }
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: AchievementsApp {}
        }
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: ReportsApp {}
        }
    }

    Item {
        id: overlays
        objectName: "overlayLayer"
        anchors.fill: parent
        visible: game.loaded

        HudOverlays {
            id: hudOverlays
            anchors.fill: parent
        }
        // The development screens wait in the HUD's place for queued screens, under its own dialogs.
        Loader {
            parent: hudOverlays.queuedScreens
            anchors.fill: parent
            active: game.loaded
            sourceComponent: DevelopmentScreens {}
        }
        Loader {
            parent: hudOverlays.queuedScreens
            anchors.fill: parent
            active: game.loaded
            sourceComponent: WelcomeBack {}
        }
        Loader {
            parent: hudOverlays.queuedScreens
            anchors.fill: parent
            active: game.loaded
            sourceComponent: CompaniesRevenuePanel {}
        }
        Loader {
            parent: hudOverlays.queuedScreens
            anchors.fill: parent
            active: game.loaded
            sourceComponent: RandomEventDialog {}
        }
        Loader {
            parent: hudOverlays.queuedScreens
            anchors.fill: parent
            active: game.loaded
            sourceComponent: GameAwardsPanel {}
        }
        Loader {
            parent: hudOverlays.queuedScreens
            anchors.fill: parent
            active: game.loaded
            sourceComponent: EndYearPanel {}
        }
        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: LogoEditor {}
        }
        ColourPickerDialog {
            anchors.fill: parent
        }
        // The rebranding takes a logo from the player's own pictures through the same crop dialog as the wizard.
        ImageImportDialog {
            anchors.fill: parent
        }
    }

    Item {
        id: tutorial
        objectName: "tutorialLayer"
        anchors.fill: parent
        visible: game.loaded

        Loader {
            anchors.fill: parent
            active: game.loaded
            sourceComponent: TutorialLayer {
                onFinished: desktopView.tutorialFinished()
            }
        }
    }

    LoadFailedPanel {
        anchors.fill: parent
        shown: game.failed
        text: game.failureText
        onSupport: game.contactSupport()
        onMenu: game.backToMenu()
    }
}
