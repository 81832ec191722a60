#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

class FeatureLevelProgress;

/// A row of a results list that shows how far the studio's experience with one feature or graphics technology
/// grew: the level bar runs from the old level to the new one and a level-up pays research points.
class FeatureLevelRowScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// The sprite key of the feature or technology.
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(qreal alpha READ alpha NOTIFY changed)
    Q_PROPERTY(qreal bar READ bar NOTIFY changed)
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed)
    Q_PROPERTY(qreal highlight READ highlight NOTIFY changed)
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    Q_PROPERTY(qreal pointsAlpha READ pointsAlpha NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)

public:
    explicit FeatureLevelRowScreen(QObject* parent = nullptr);
    ~FeatureLevelRowScreen() override;

    QString title() const { return _title; }
    QString icon() const { return _icon; }
    bool shown() const;
    qreal alpha() const;
    qreal bar() const;
    QString levelText() const;
    qreal highlight() const;
    QString pointsText() const;
    qreal pointsAlpha() const;
    bool finished() const;

    /// Fills the row for a catalogue feature and starts its animation after `delay` seconds.
    Q_INVOKABLE void animateFeature(const QString& feature, qreal startProgress, qreal endProgress, qreal delay);
    /// The same for a graphics technology key ("text", "2d_level_1", ...).
    Q_INVOKABLE void animateTechnology(const QString& technology, qreal startProgress, qreal endProgress, qreal delay);
    Q_INVOKABLE void hide();

Q_SIGNALS:
    void changed();

private:
    void Run(float startProgress, float endProgress, float delay);

    std::unique_ptr<FeatureLevelProgress> _progress;
    QString _title;
    QString _icon;
};

} // namespace brannoch
