#pragma once

#include "interface/graphics/AnimatedBackground.h"

#include <QColor>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// Tells a background whether it moves. It registers with the backgrounds' switch while it lives; with `useTint`
/// a still background also takes `disabledTint`.
class BackgroundMotion : public QObject, public QQmlParserStatus, public AnimatedBackground {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool animated READ animated NOTIFY animatedChanged)
    Q_PROPERTY(bool useTint MEMBER _useTint NOTIFY tintChanged)
    Q_PROPERTY(QColor defaultTint MEMBER _defaultTint NOTIFY tintChanged)
    Q_PROPERTY(QColor disabledTint MEMBER _disabledTint NOTIFY tintChanged)
    Q_PROPERTY(QColor tint READ tint NOTIFY animatedChanged)

public:
    explicit BackgroundMotion(QObject* parent = nullptr);
    ~BackgroundMotion() override;

    void classBegin() override { }
    void componentComplete() override;
    void ApplySetting(bool enabled) override;

    bool animated() const { return _animated; }
    QColor tint() const;

Q_SIGNALS:
    void animatedChanged();
    void tintChanged();

private:
    bool _animated = true;
    bool _useTint = false;
    QColor _defaultTint = Qt::white;
    QColor _disabledTint = Qt::white;
};

} // namespace brannoch
