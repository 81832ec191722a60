#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The awards ceremony on screen: the year's title card, then each category with its name, its winner and maker
/// and the winner's logo or, for the player's console, its design. `tap` completes a reveal or moves on; the page
/// animates and reports the ends of its title card (`titleCardEnded`) and reveals (`revealEnded`).
class GameAwardsPanelScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString yearTitle READ yearTitle NOTIFY changed)
    Q_PROPERTY(int currentAward READ currentAward NOTIFY changed)
    Q_PROPERTY(bool clickable READ clickable NOTIFY changed)
    Q_PROPERTY(bool animFinished READ animFinished NOTIFY changed)
    Q_PROPERTY(QString nominationTitle READ nominationTitle NOTIFY changed)
    Q_PROPERTY(QString winnerTitle READ winnerTitle NOTIFY changed)
    Q_PROPERTY(QString winnerMaker READ winnerMaker NOTIFY changed)
    Q_PROPERTY(QString winnerLogo READ winnerLogo NOTIFY changed)
    Q_PROPERTY(bool playerConsole READ playerConsole NOTIFY changed)
    Q_PROPERTY(QVariantList consoleLayers READ consoleLayers NOTIFY changed)
    Q_PROPERTY(bool playerWon READ playerWon NOTIFY changed)

public:
    explicit GameAwardsPanelScreen(QObject* parent = nullptr);
    ~GameAwardsPanelScreen() override;

    QString yearTitle() const;
    int currentAward() const;
    bool clickable() const;
    bool animFinished() const;
    QString nominationTitle() const { return _nominationTitle; }
    QString winnerTitle() const { return _winnerTitle; }
    QString winnerMaker() const { return _winnerMaker; }
    QString winnerLogo() const { return _winnerLogo; }
    bool playerConsole() const { return _playerConsole; }
    QVariantList consoleLayers() const { return _consoleLayers; }
    bool playerWon() const;

    /// The ceremony came to the front.
    Q_INVOKABLE void opened();
    /// The title card has run: the first category starts.
    Q_INVOKABLE void titleCardEnded();
    /// The current category's content is filled in (at the black of its reveal).
    Q_INVOKABLE void updateNominationInfo();
    Q_INVOKABLE void revealEnded();
    /// The continue button: 0 ignored, 1 complete the reveal, 2 next category, 3 close.
    Q_INVOKABLE int tap();
    Q_INVOKABLE void closed();

Q_SIGNALS:
    void changed();
    void showRequested();
    void closeRequested();
    /// A category's reveal starts.
    void revealStarted();

private:
    QString _nominationTitle;
    QString _winnerTitle;
    QString _winnerMaker;
    QString _winnerLogo;
    bool _playerConsole = false;
    QVariantList _consoleLayers;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
