#pragma once

#include "interface/graphics/FpsCounter.h"
#include "interface/graphics/GraphicsPerformanceController.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The graphics settings as the glass and the backgrounds draw them, and the frame counter. It keeps the graphics
/// controller for the whole program and holds the one blurred ground that every glass panel samples.
class GraphicsLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool balancedBlur READ balancedBlur NOTIFY appliedChanged)
    Q_PROPERTY(int refraction READ refraction NOTIFY appliedChanged)
    Q_PROPERTY(bool edgeGlint READ edgeGlint NOTIFY appliedChanged)
    Q_PROPERTY(int downsample READ downsample NOTIFY appliedChanged)
    Q_PROPERTY(int blurUpdateRate READ blurUpdateRate NOTIFY appliedChanged)
    Q_PROPERTY(bool showFps READ showFps NOTIFY showFpsChanged)
    Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
    Q_PROPERTY(QObject* backdrop READ backdrop WRITE setBackdrop NOTIFY backdropChanged)

public:
    explicit GraphicsLook(QObject* parent = nullptr);
    ~GraphicsLook() override;

    bool balancedBlur() const;
    int refraction() const;
    bool edgeGlint() const;
    int downsample() const;
    int blurUpdateRate() const;
    bool showFps() const { return _showFps; }
    int fps() const { return _fps; }
    /// The blurred ground (a texture provider item), or null while there is none.
    QObject* backdrop() const { return _backdrop; }
    void setBackdrop(QObject* backdrop);
    /// A shown ground offers its blur; the newest offer still standing is the backdrop, so that a ground that hides
    /// hands the glass back to the one beneath it.
    Q_INVOKABLE void claimBackdrop(QObject* backdrop);
    Q_INVOKABLE void releaseBackdrop(QObject* backdrop);

    /// The frame clock's seconds (tests drive it on virtual time).
    Q_INVOKABLE double now() const;

    /// Reads "show_fps" again (the settings screen calls it after changing the setting).
    void RefreshFrameCounter();

Q_SIGNALS:
    void appliedChanged();
    void showFpsChanged();
    void fpsChanged();
    void backdropChanged();

private:
    std::unique_ptr<GraphicsPerformanceController> _controller;
    FpsCounter _counter;
    bool _showFps = false;
    int _fps = 0;
    QPointer<QObject> _backdrop;
    std::vector<QPointer<QObject>> _claims;
    sigc::connection _applied;
    sigc::connection _frames;
    sigc::connection _settings;
    sigc::connection _scenes;
};

} // namespace brannoch
