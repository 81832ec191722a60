#pragma once

#include "chronicle/achievements/AchievementRows.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace brannoch {

/// The achievements app: every achievement with its icon, title, progress bar and text under the headings of its
/// category, the collected count on top, and the ways to the game service's own screens or to sign in. The rows are
/// laid out on the first opening in a scene and refreshed on every opening.
class AchievementsAppScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    /// The collected share of all achievements, 0 to 1.
    Q_PROPERTY(double share READ share NOTIFY changed)
    /// One map per category: "title", "text" ("5 / 30") and "share" (0 to 1).
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    /// The rows: "section" (the heading of its category) and "sectionStart" (the first row under it), "icon", "title",
    /// "bar", "progressText", "collected", "veiled", "multiStage", "stageText", "segments" (maps "start", "sweep",
    /// "active"; degrees clockwise from the top) and "overlay" (a map "start", "sweep").
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool signingIn READ signingIn NOTIFY signedInChanged)
    /// What the service panel tells the player: how to sign in, that no service is set up on this device, or that
    /// the last sign-in failed.
    Q_PROPERTY(QString serviceHint READ serviceHint NOTIFY signedInChanged)
    Q_PROPERTY(bool serviceAvailable READ serviceAvailable CONSTANT)
    /// The game service's mark on this kind of device.
    Q_PROPERTY(QString serviceIcon READ serviceIcon CONSTANT)

public:
    explicit AchievementsAppScreen(QObject* parent = nullptr);
    ~AchievementsAppScreen() override;

    bool unlocked() const;
    QString heading() const { return _heading; }
    QVariantList items() const { return _items; }
    double share() const { return _share; }
    QVariantList categories() const { return _categories; }
    bool signedIn() const { return _signedIn; }
    bool signingIn() const { return _signingIn; }
    QString serviceHint() const;
    bool serviceAvailable() const;
    QString serviceIcon() const;

    /// The app opened: the rows (built the first time), the heading and the service buttons.
    Q_INVOKABLE void open();
    Q_INVOKABLE void openAchievementsOverlay();
    Q_INVOKABLE void openLeaderboardsOverlay();
    Q_INVOKABLE void authenticate();

Q_SIGNALS:
    void changed();
    void signedInChanged();

private:
    void Refresh();

    std::optional<AchievementRows::Layout> _layout;
    QString _heading;
    QVariantList _items;
    double _share = 0;
    QVariantList _categories;
    bool _signedIn = false;
    bool _signingIn = false;
    bool _signInFailed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
