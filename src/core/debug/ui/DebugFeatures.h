#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The developers' switch for QML: every developer object binds its visibility to `enabled`, which follows the
/// "debug" setting at once.
class DebugFeatures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    explicit DebugFeatures(QObject* parent = nullptr);
    ~DebugFeatures() override;

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void enabledChanged();

private:
    void UpdateFeatures();

    bool _enabled = false;
    sigc::connection _setting;
};

} // namespace brannoch
