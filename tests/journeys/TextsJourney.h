#pragma once

#include "journeys/Journey.h"

#include <QQmlEngine>
#include <memory>

namespace brannoch::testing {

/// Plain squares for the "sprite" pictograms while the game registers no picture provider of its own.
void ProvideSpritesIfMissing(QQmlEngine& engine);

/// Makes `qml` (imports of QtQuick and the kit included) and puts it above everything in `parent`.
std::unique_ptr<QQuickItem> ShowQml(QQmlEngine& engine, QQuickItem* parent, const QString& qml);

/// Shows a piece of QML above the main menu, for the kit's lettering.
class TextsJourney : public Journey {
protected:
    void TearDown() override
    {
        _shown.reset();
        Journey::TearDown();
    }
    QQuickItem* Show(const QString& qml);
    int InkIn(QQuickItem* item);

private:
    std::unique_ptr<QQuickItem> _shown;
};

} // namespace brannoch::testing
