import QtQuick
import Brannoch.Tutorial

// The tutorial over the game scene: its canvas is made when the tutorial first needs it and stays until the scene
// ends. It holds the twenty cards of the main sequence, the staff cards, the tip cards and the layer in which the
// timeline demonstration moves its copies.
Item {
    id: layer
    objectName: "tutorialCanvasLayer"

    /// The main sequence has ended: skipped or completed.
    signal finished(bool skipped)

    // Hands the made canvas's cards to the tutorial.
    function canvasMade(canvas: var) {
        canvas.attachAll();
    }

    TutorialScreen {
        id: tutorialScreen
        onFinished: skipped => layer.finished(skipped)
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: tutorialScreen.available && tutorialScreen.canvasWanted
        asynchronous: true
        sourceComponent: canvasComponent
        onLoaded: layer.canvasMade(item)
    }

    Component {
        id: canvasComponent

        Item {
            id: canvas
            objectName: "tutorialCanvas"

            // Each page: its text key, the control it points at, whether it holds back everything else, where it
            // rests without a control, and its buttons. The pages that explain while the days run rest at the bottom,
            // clear of the notifications under the top row.
            readonly property var pageSpecs: [
                { target: "", modal: true, rest: 1, buttons: [{ id: "skip", text: "tutorial_skip" }, { id: "next", text: "tutorial_next", filled: true, icon: "arrow_forward" }] },
                { target: "", rest: 0, buttons: [] },
                { target: "ringTap0", buttons: [] },
                { target: "themeSlot0", alongside: "genreSlot0", modal: true, buttons: [{ id: "theme", text: "tutorial_choose_theme", filled: true }] },
                { target: "genreSlot0", alongside: "themeSlot0", modal: true, buttons: [{ id: "genre", text: "tutorial_choose_genre", filled: true }] },
                { target: "creationContinue", buttons: [] },
                { target: "creationCreate", buttons: [] },
                { target: "timeControls", buttons: [{ id: "start", text: "tutorial_start_clock", filled: true, icon: "play_arrow" }] },
                { target: "prototypingConfirm", buttons: [] },
                { target: "keyFeaturesConfirm", sideways: true, buttons: [] },
                { target: "aspectsContinue", sideways: true, rest: 0, buttons: [] },
                { target: "productionContinue", buttons: [] },
                { target: "timelineStrip", pinned: true, rest: 0, closable: true, buttons: [] },
                { target: "releaseButton", rest: 0, buttons: [] },
                { target: "", rest: 2, buttons: [{ id: "next", text: "tutorial_next", filled: true, icon: "arrow_forward" }] },
                { target: "", rest: 2, buttons: [] },
                { target: "ringTap1", rest: 0, buttons: [] },
                { target: "", rest: 2, buttons: [{ id: "next", text: "tutorial_next", filled: true, icon: "arrow_forward" }] },
                { target: "", rest: 2, buttons: [{ id: "next", text: "tutorial_next", filled: true, icon: "arrow_forward" }] },
                { target: "", rest: 2, buttons: [{ id: "close", text: "tutorial_finish", filled: true, icon: "check" }] }
            ]
            readonly property var staffSpecs: [
                [{ id: "next", text: "tutorial_next", filled: true, icon: "arrow_forward" }],
                [{ id: "search", text: "tutorial_show_search", filled: true, icon: "person_search" }],
                [{ id: "close", text: "tutorial_got_it", filled: true, icon: "check" }]
            ]
            readonly property var tipKeys: ["companies", "marketing", "engine_feature_support", "employees_responsibility"]

            function pageAction(id) {
                if (id === "next")
                    tutorialScreen.next();
                else if (id === "skip")
                    tutorialScreen.skip();
                else if (id === "close")
                    tutorialScreen.closePage();
                else if (id === "start")
                    tutorialScreen.startGame();
                else if (id === "theme")
                    tutorialScreen.themeSelection();
                else if (id === "genre")
                    tutorialScreen.genreSelection();
            }
            function staffAction(id) {
                if (id === "next")
                    tutorialScreen.staffNext();
                else if (id === "search")
                    tutorialScreen.staffSearch();
                else
                    tutorialScreen.staffClose();
            }
            function entries(repeater, prefix, keys) {
                const list = [];
                for (let i = 0; i < repeater.count; ++i) {
                    const card = repeater.itemAt(i);
                    list.push({ group: card, text: card.label, key: keys ? keys[i] : prefix + i });
                }
                return list;
            }
            function attachAll() {
                tutorialScreen.attach(canvas, entries(pages, "page_"), entries(staff, "staff_"), entries(tips, "", tipKeys), copies);
            }
            /// A copy of a timeline feature at its place, which hides the feature while the copy lives.
            function makeCopy(feature) {
                const place = feature.mapToItem(copies, 0, 0);
                return copyComponent.createObject(copies, { sourceItem: feature, x: place.x, y: place.y,
                    width: feature.width, height: feature.height });
            }

            anchors.fill: parent

            Item {
                id: copies
                objectName: "tutorialCopies"
                anchors.fill: parent
            }
            Component {
                id: copyComponent
                ShaderEffectSource {
                    objectName: "tutorialFeatureCopy"
                    hideSource: true
                    live: true
                    transformOrigin: Item.Center
                }
            }

            Repeater {
                id: pages
                model: canvas.pageSpecs.length
                delegate: TutorialCard {
                    required property int index
                    screen: tutorialScreen
                    key: "page_" + index
                    target: canvas.pageSpecs[index].target
                    modal: canvas.pageSpecs[index].modal === true
                    rest: canvas.pageSpecs[index].rest || 0
                    closable: canvas.pageSpecs[index].closable === true
                    alongside: canvas.pageSpecs[index].alongside || ""
                    sideways: canvas.pageSpecs[index].sideways === true
                    pinned: canvas.pageSpecs[index].pinned === true
                    buttons: canvas.pageSpecs[index].buttons
                    onAction: id => canvas.pageAction(id)
                }
            }
            Repeater {
                id: staff
                model: canvas.staffSpecs.length
                delegate: TutorialCard {
                    required property int index
                    screen: tutorialScreen
                    key: "staff_" + index
                    // The second page points at the tab of the candidate search. They all rest in the empty corner
                    // under the office's figures, clear of the staff list and the search they talk about.
                    target: index === 1 ? "employeesTabs" : ""
                    pinned: true
                    modal: true
                    rest: 2
                    restRight: true
                    buttons: canvas.staffSpecs[index]
                    onAction: id => canvas.staffAction(id)
                }
            }
            Repeater {
                id: tips
                model: canvas.tipKeys.length
                delegate: TutorialCard {
                    required property int index
                    screen: tutorialScreen
                    key: "tip_" + canvas.tipKeys[index]
                    modal: true
                    rest: 1
                    buttons: [{ id: "close", text: "tutorial_got_it", filled: true, icon: "check" }]
                    onAction: tutorialScreen.closeTip(canvas.tipKeys[index])
                }
            }
        }
    }
}
