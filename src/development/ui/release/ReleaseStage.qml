import QtQuick
import Brannoch.Kit
import Brannoch.Development

// The release of a finished game, a ceremony of pages: the preview, the results against the studio's best with
// the price, the experience gained, the four reviews and the rating (with its analysis), and the rating's
// categories, whose close releases the game.
CeremonyStage {
    id: stage
    objectName: "releaseStage"
    icon: "rocket_launch"
    title: Texts.cap("release_game")
    screen: stage.releaseScreen

    required property ReleaseScreen releaseScreen

    onOpened: {
        stage.releaseScreen.opened();
        stage.hidePages([previewPage, aspectsPage, experiencePage, ratingPage, analysisPage, categoriesPage]);
        stage.current = previewPage;
        previewPage.start();
        Animations.stop(backdrop);
        backdrop.opacity = 0;
        if (backdrop.shown)
            Animations.to(backdrop, "opacity", 1, 0.5, "inOutQuad", 5);
    }

    // The game's picture behind the whole ceremony from the fifth second on, dimmed so that the pages stay easy to
    // read; a text game has none.
    Item {
        id: backdrop
        objectName: "releaseBackdrop"
        readonly property bool shown: stage.releaseScreen.previewPicture !== "" && !stage.releaseScreen.previewIsText
        parent: stage.sheet
        z: -1
        anchors.fill: parent
        opacity: 0
        visible: opacity > 0
        Image {
            anchors.fill: parent
            source: backdrop.shown ? "image://preview/" + stage.releaseScreen.previewPicture : ""
            sourceSize.width: 1920
            sourceSize.height: 1200
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.ground
            opacity: 0.7
        }
    }

    ReleasePreviewPage {
        id: previewPage
        screen: stage.releaseScreen
        onContinued: {
            stage.go(aspectsPage);
            aspectsPage.start();
        }
    }

    ReleaseAspectsPage {
        id: aspectsPage
        screen: stage.releaseScreen
        onContinued: {
            stage.go(experiencePage);
            experiencePage.start();
        }
    }

    ReleaseExperiencePage {
        id: experiencePage
        screen: stage.releaseScreen
        onContinued: {
            stage.go(ratingPage);
            ratingPage.start();
        }
    }

    ReleaseRatingPage {
        id: ratingPage
        screen: stage.releaseScreen
        onAnalysisOpened: stage.go(analysisPage)
        onContinued: {
            stage.go(categoriesPage);
            categoriesPage.start();
        }
    }

    ReleaseAnalysisPage {
        id: analysisPage
        screen: stage.releaseScreen
        onClosed: stage.back(ratingPage)
    }

    ReleaseCategoriesPage {
        id: categoriesPage
        screen: stage.releaseScreen
    }
}
