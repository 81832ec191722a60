#pragma once

#include "interface/screen/CanvasScaleController.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

/// The interface scale and display mode for QML. It keeps the canvas scale controller for the whole program; the
/// canvas takes its reference size from here.
class ScreenScale : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double factor READ factor NOTIFY factorChanged)
    Q_PROPERTY(double referenceWidth READ referenceWidth NOTIFY factorChanged)
    Q_PROPERTY(double referenceHeight READ referenceHeight NOTIFY factorChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY fullScreenChanged)

public:
    explicit ScreenScale(QObject* parent = nullptr);
    ~ScreenScale() override;

    double factor() const { return _factor; }
    double referenceWidth() const;
    double referenceHeight() const;
    bool fullScreen() const { return _fullScreen; }

Q_SIGNALS:
    void factorChanged();
    void fullScreenChanged();

private:
    std::unique_ptr<CanvasScaleController> _controller;
    double _factor = 1;
    bool _fullScreen = false;
    sigc::connection _scale;
    sigc::connection _display;
};

} // namespace brannoch
