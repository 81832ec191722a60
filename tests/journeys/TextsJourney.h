#pragma once

#include "journeys/Journey.h"

namespace brannoch::testing {

/// Shows a piece of QML above the main menu, for the kit's lettering.
class TextsJourney : public Journey {
protected:
    QQuickItem* Show(const QString& qml);
    int InkIn(QQuickItem* item);
};

} // namespace brannoch::testing
