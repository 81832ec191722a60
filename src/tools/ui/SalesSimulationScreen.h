#pragma once

#include "ToolScreen.h"
#include "tools/SalesSimulation.h"

namespace brannoch {

/// The sales tool: one test game sold week after week until its popularity is spent, its weekly revenue or
/// popularity as columns.
class SalesSimulationScreen : public brannoch::ToolScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SalesSimulationScreen(QObject* parent = nullptr);

    QString title() const override { return QStringLiteral("Sales simulation"); }
    QString icon() const override { return QStringLiteral("sell"); }
    QVariantList sections() const override { return { Tab("payments", "Revenue"), Tab("trending_up", "Popularity") }; }
    bool hasInputs() const override { return true; }

protected:
    void Simulate() override;
    void ShowSection(int section) override;
    std::vector<Field> Fields() const override;
    std::string InputsNote() const override;
    void StoreField(const std::string& key, const std::string& text) override;

private:
    Game _game = SalesSimulation::TestGame();
    float _platformsPopularity = 50;
    std::int64_t _fans = 0;
    SalesSimulation::Result _result;
};

} // namespace brannoch
