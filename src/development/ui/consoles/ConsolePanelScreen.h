#pragma once

#include "development/ui/cards/ProjectCardScreen.h"

#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The console project's card in the HUD's column: besides what every project card shows, the build bar and the
/// moment the release button takes its place.
class ConsolePanelScreen : public brannoch::ProjectCardScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY stateChanged)

public:
    explicit ConsolePanelScreen(QObject* parent = nullptr);

    bool ready() const;
    qreal progress() const;

Q_SIGNALS:
    /// The bar and the status fade out and the release button fades in.
    void becameReady();
};

} // namespace brannoch
