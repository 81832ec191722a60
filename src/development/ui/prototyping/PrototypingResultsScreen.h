#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The prototype's results: the most telling comparisons of its features with each other and with the game's
/// genres, one after another, then the set's overall rate; a continue raises the feature levels and shows their
/// bars, and the next hands over to pre-production.
class PrototypingResultsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString genreText READ genreText NOTIFY changed)
    Q_PROPERTY(QVariantList insights READ insights NOTIFY changed)
    Q_PROPERTY(int rate READ rate NOTIFY changed)
    Q_PROPERTY(qreal rateDelay READ rateDelay NOTIFY changed)
    Q_PROPERTY(bool rateShown READ rateShown NOTIFY changed)
    Q_PROPERTY(bool levelsStarted READ levelsStarted NOTIFY changed)
    Q_PROPERTY(bool levelsShown READ levelsShown NOTIFY changed)
    Q_PROPERTY(QVariantList levelSteps READ levelSteps NOTIFY changed)

public:
    explicit PrototypingResultsScreen(QObject* parent = nullptr);
    ~PrototypingResultsScreen() override;

    QString genreText() const;
    QVariantList insights() const;
    int rate() const;
    qreal rateDelay() const;
    bool rateShown() const;
    bool levelsStarted() const;
    bool levelsShown() const;
    QVariantList levelSteps() const;

    /// The screen is in front: the rate is worked out, every pairing learnt and saving locked.
    Q_INVOKABLE void open();
    /// The continue button: 0 not yet (error haptic), 1 the levels rise, 2 still running, 3 pre-production.
    Q_INVOKABLE int continueClicked();

Q_SIGNALS:
    void changed();
    void queued();
    /// The results hand over to pre-production.
    void finished();

private:
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
