#pragma once

#include "ToolScreen.h"

namespace brannoch {

/// The companies tool: the rivals of the table founded and grown over 150 quarters, each quarter one stacked bar of
/// their shares of the market's value.
class CompaniesSimulationScreen : public brannoch::ToolScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CompaniesSimulationScreen(QObject* parent = nullptr);

    QString title() const override { return QStringLiteral("Companies simulation"); }
    QString icon() const override { return QStringLiteral("business"); }

protected:
    void Simulate() override;
};

} // namespace brannoch
