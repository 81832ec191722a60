#pragma once

#include "ToolScreen.h"

namespace brannoch {

/// The platforms tool: the platforms of the table coming out and rising and fading over 150 quarters, each quarter
/// one stacked bar of their market shares. It runs once a visit; later openings show the same market.
class PlatformsPopularityScreen : public brannoch::ToolScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PlatformsPopularityScreen(QObject* parent = nullptr);

    QString title() const override { return QStringLiteral("Platforms popularity"); }
    QString icon() const override { return QStringLiteral("devices"); }

protected:
    void Simulate() override;

private:
    bool _initialized = false;
};

} // namespace brannoch
