#pragma once

#include "development/ui/cards/ProjectCardScreen.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The game project's card in the HUD's column: besides what every project card shows, the stage bars, the
/// finishing and done states and the pause (a rebuild sets everything at once).
class DevelopmentPanelScreen : public brannoch::ProjectCardScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool finishing READ finishing NOTIFY stateChanged)
    Q_PROPERTY(bool done READ done NOTIFY stateChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY textsChanged)
    Q_PROPERTY(QVariantList bars READ bars NOTIFY stateChanged)
    Q_PROPERTY(int barSlots READ barSlots NOTIFY stateChanged)
    Q_PROPERTY(bool aspectsShown READ aspectsShown NOTIFY stateChanged)

public:
    explicit DevelopmentPanelScreen(QObject* parent = nullptr);

    bool finishing() const;
    bool done() const;
    bool paused() const;
    QVariantList bars() const;
    int barSlots() const;
    bool aspectsShown() const;
};

} // namespace brannoch
