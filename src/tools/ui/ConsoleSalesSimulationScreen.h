#pragma once

#include "ToolScreen.h"
#include "tools/ConsoleSalesSimulation.h"

namespace brannoch {

/// The console sales tool: one test console sold week after week until its popularity is spent, its weekly revenue,
/// popularity or copies as columns, its price set against its production cost.
class ConsoleSalesSimulationScreen : public brannoch::ToolScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The price slider's range, as multiples of the production cost.
    static constexpr float MinPriceMultiplier = 0.5f;
    static constexpr float MaxPriceMultiplier = 3.0f;

    explicit ConsoleSalesSimulationScreen(QObject* parent = nullptr);

    QString title() const override { return QStringLiteral("Console sales simulation"); }
    QString icon() const override { return QStringLiteral("videogame_asset"); }
    QVariantList sections() const override
    {
        return { Tab("payments", "Revenue"), Tab("trending_up", "Popularity"), Tab("inventory_2", "Copies") };
    }
    bool hasInputs() const override { return true; }

protected:
    void Simulate() override;
    void ShowSection(int section) override;
    std::vector<Field> Fields() const override;
    std::string InputsNote() const override;
    void StoreField(const std::string& key, const std::string& text) override;

private:
    PlayerConsole _console = ConsoleSalesSimulation::TestConsole();
    ConsoleSalesSimulation::Inputs _inputs;
    ConsoleSalesSimulation::Result _result;
};

} // namespace brannoch
