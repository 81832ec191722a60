#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The graphics and display settings as the player changes them: the presets, the six effect settings, the
/// interface scale, full screen and the frame-rate settings. Every change is stored and applied at once.
class GraphicsSettingsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int preset READ preset NOTIFY changed)
    Q_PROPERTY(int blurMode READ blurMode NOTIFY changed)
    Q_PROPERTY(int refraction READ refraction NOTIFY changed)
    Q_PROPERTY(bool animatedBackgrounds READ animatedBackgrounds NOTIFY changed)
    Q_PROPERTY(int downsample READ downsample NOTIFY changed)
    Q_PROPERTY(int blurUpdateRate READ blurUpdateRate NOTIFY changed)
    Q_PROPERTY(bool edgeGlint READ edgeGlint NOTIFY changed)
    Q_PROPERTY(int uiScaling READ uiScaling NOTIFY changed)
    Q_PROPERTY(bool canScaleDown READ canScaleDown NOTIFY changed)
    Q_PROPERTY(bool canScaleUp READ canScaleUp NOTIFY changed)
    Q_PROPERTY(bool scalingOffered READ scalingOffered CONSTANT)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY changed)
    Q_PROPERTY(int targetFps READ targetFps NOTIFY changed)
    Q_PROPERTY(bool vsync READ vsync NOTIFY changed)
    Q_PROPERTY(bool showFps READ showFps NOTIFY changed)
    Q_PROPERTY(int downsampleIndex READ downsampleIndex NOTIFY changed)
    Q_PROPERTY(int blurUpdateRateIndex READ blurUpdateRateIndex NOTIFY changed)
    Q_PROPERTY(int targetFpsIndex READ targetFpsIndex NOTIFY changed)
    Q_PROPERTY(QVariantList downsampleOptions READ downsampleOptions CONSTANT)
    Q_PROPERTY(QVariantList blurUpdateRateOptions READ blurUpdateRateOptions CONSTANT)
    Q_PROPERTY(QVariantList targetFpsOptions READ targetFpsOptions CONSTANT)

public:
    explicit GraphicsSettingsScreen(QObject* parent = nullptr);
    ~GraphicsSettingsScreen() override;

    int preset() const;
    int blurMode() const;
    int refraction() const;
    bool animatedBackgrounds() const;
    int downsample() const;
    int blurUpdateRate() const;
    bool edgeGlint() const;
    int uiScaling() const;
    bool canScaleDown() const;
    bool canScaleUp() const;
    bool scalingOffered() const;
    bool fullScreen() const;
    int targetFps() const;
    bool vsync() const;
    bool showFps() const;
    /// Where each stepper stands: a stored value that it does not offer leaves the blur rate on 60 and the frame
    /// rate on its first choice, while the stored value stays until the player chooses.
    int downsampleIndex() const;
    int blurUpdateRateIndex() const;
    int targetFpsIndex() const;
    QVariantList downsampleOptions() const;
    QVariantList blurUpdateRateOptions() const;
    QVariantList targetFpsOptions() const;

    /// Low, medium or high; custom (3) keeps the six values.
    Q_INVOKABLE void applyPreset(int index);
    Q_INVOKABLE void setBlurMode(int mode);
    Q_INVOKABLE void setRefraction(int refraction);
    Q_INVOKABLE void setAnimatedBackgrounds(bool animated);
    Q_INVOKABLE void setDownsample(int level);
    Q_INVOKABLE void setBlurUpdateRate(int rate);
    Q_INVOKABLE void setEdgeGlint(bool glint);
    /// One step of 5 % up (+1) or down (-1) on the interface scale.
    Q_INVOKABLE void stepUiScaling(int direction);
    Q_INVOKABLE void setFullScreen(bool fullScreen);
    Q_INVOKABLE void setTargetFps(int fps);
    Q_INVOKABLE void setVSync(bool vsync);
    Q_INVOKABLE void setShowFps(bool shown);

Q_SIGNALS:
    void changed();

private:
    void Write(const char* key, int value);
    void Write(const char* key, bool value);

    sigc::connection _settings;
};

} // namespace brannoch
