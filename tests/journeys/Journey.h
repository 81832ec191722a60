#pragma once

#include "app/GameProgram.h"

#include <QPointF>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sigc++/connection.h>
#include <string>
#include <vector>

class QAnimationDriver;

namespace brannoch::testing {

/// A journey: the real game in its real window, driven like a player would, on virtual time.
///
/// Each test gets a fresh data folder and a fresh game. Time moves only when the test says so. Any QML warning,
/// missing text key or missing picture fails the test at its end.
class Journey : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Ends the game and starts it again on the same data folder, as a player who quits and comes back.
    void Restart();

    /// Runs frames of 1/60 s until `seconds` of virtual time have passed.
    void Advance(double seconds);
    /// Advances frame by frame until `done` holds, for at most `seconds`. False when it never held.
    bool AdvanceUntil(const std::function<bool()>& done, double seconds = 10);

    /// The visible item with this object name, searched through every item of the window (also list delegates).
    QQuickItem* Find(const QString& name, bool visibleOnly = true) const;
    QQuickItem* Get(const QString& name) const; // fails the test when absent
    QList<QQuickItem*> FindAll(const QString& name) const;

    void Click(const QString& name);
    void ClickAt(QPointF windowPoint);
    void Drag(const QString& name, QPointF by);
    void Type(const QString& text);
    void Key(int key);
    /// Presses on the item for `seconds` of virtual time, then lets go.
    void Hold(const QString& name, double seconds);
    /// Opens the list behind `slot` and picks `choice` from it.
    void Choose(const QString& slot, const QString& choice);
    QPointF CentreOf(QQuickItem* item) const;

    /// Makes `qml` (QtQuick and the kit are imported) and shows it above everything on the canvas until the test
    /// ends; with `alone` the current scene is hidden behind it.
    QQuickItem* ShowQml(const QString& qml, bool alone = true)
    {
        return qobject_cast<QQuickItem*>(MakeQml(qml, alone));
    }
    /// The same for any QML object; one that is no item is only kept alive.
    QObject* MakeQml(const QString& qml, bool alone = true);

    /// Clicks the menu's play button; when no company is loaded, founds one through the new company wizard with
    /// these names and the wizard's other first choices. Returns once the game scene is up.
    void PlayNewCompany(const QString& studio = "Your company", const QString& character = "You");
    /// True once the game scene shows with no loading overlay over it.
    bool GameSceneUp();
    /// Founds a company as `PlayNewCompany` does, waits for its game scene and lets it settle `settle` seconds;
    /// false when the scene did not come up.
    bool EnterNewGame(double settle = 0.5);

    /// Writes what the window shows now to a PNG file.
    void Screenshot(const QString& path);

    QQuickWindow* Window() const { return _game->Window(); }
    GameProgram& TheGame() { return *_game; }

    /// Warnings that a test expects, matched as substrings; they do not fail it.
    QStringList allowedWarnings;
    /// The scene the game opens with; journeys through start-up set "Startup" before SetUp.
    std::string firstScene = "SampleScene";
    /// Whether a company of this journey gets the tutorial; without it the device has finished the tutorial, seen
    /// its tips and chosen the ring layout when a game scene opens, unless the journey set the tutorial's end itself.
    bool tutorial = false;
    /// Whether the device has chosen its language before; without it the menu opens the language picker by itself.
    bool languageChosen = true;
    /// Whether random events may strike on their own in this journey; without it their cool-down never ends, so no
    /// dialog comes between a journey and what it clicks.
    bool randomEvents = false;
    /// Whether the program installs its own outside services (the real web and mail clients, the browser, the
    /// remote values), as it does for the player; without it the journey's fakes stay and nothing leaves the machine.
    bool programServices = false;

private:
    void StartGame();

    std::unique_ptr<QTemporaryDir> _data;
    std::unique_ptr<GameProgram> _game;
    std::vector<std::unique_ptr<QObject>> _shown;
    sigc::connection _sceneLoads;
    sigc::connection _dataLoads;
};

/// What the harness gathered that must fail a journey: QML warnings, missing text keys and missing pictures.
QStringList& Complaints();

} // namespace brannoch::testing
