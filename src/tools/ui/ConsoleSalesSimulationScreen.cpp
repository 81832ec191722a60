/*
 * Feeds typed inputs into a weekly console sales run and charts one of its three results. Fields
 * writes the console and the inputs out as text, and StoreField parses an edited text back into
 * them. Both spell the same keys, so a key renamed in one must be renamed in the other. The
 * production cost is worked out again at construction, before a run and after a stored field,
 * which keeps the figures in InputsNote in step.
 */
#include "ConsoleSalesSimulationScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "tools/InvariantNumber.h"

#include <algorithm>
#include <array>

namespace brannoch {

namespace {

constexpr std::array<const char*, 4> AspectNames { "CPU", "GPU", "RAM", "Storage" };

} // namespace

ConsoleSalesSimulationScreen::ConsoleSalesSimulationScreen(QObject* parent)
    : ToolScreen(ConsoleSalesSimulation::TunableKeys(), parent)
{
    // InputsNote reads the cost and price from the console, so both are set before any run or
    // edit.
    Guarded("Pricing the test console",
        [this] { ConsoleSalesSimulation::UpdateProductionCost(_console, _inputs.priceMultiplier); });
}

void ConsoleSalesSimulationScreen::Simulate()
{
    // The tunable values may have changed the production cost since the last run.
    ConsoleSalesSimulation::UpdateProductionCost(_console, _inputs.priceMultiplier);
    _result = ConsoleSalesSimulation::Run(_console, _inputs);
}

// Reads the result kept by the last Simulate, so changing tabs does not run the sales again. The
// numbers follow the tab order of sections(), and any value other than 1 or 2 shows revenue.
void ConsoleSalesSimulationScreen::ShowSection(int section)
{
    if (section == 1)
        ShowChart({ _result.weeklyPopularity.begin(), _result.weeklyPopularity.end() },
            ConsoleSalesSimulation::PopularitySummary(_result));
    else if (section == 2)
        ShowChart(_result.weeklyCopies, ConsoleSalesSimulation::CopiesSummary(_result));
    else
        ShowChart(_result.weeklyRevenue, ConsoleSalesSimulation::RevenueSummary(_result));
}

std::vector<ToolScreen::Field> ConsoleSalesSimulationScreen::Fields() const
{
    std::vector<Field> fields;
    for (std::size_t i = 0; i < AspectNames.size(); ++i) {
        // The index in the key is what StoreField uses to find the entry again. The at() call
        // throws if the console has fewer than four aspects.
        fields.push_back(
            { "aspect" + std::to_string(i), AspectNames[i], std::to_string(_console.consoleAspects.at(i)), {}, false });
    }
    for (std::size_t i = 0; i < AspectNames.size(); ++i) {
        fields.push_back({ "delta" + std::to_string(i), std::string(AspectNames[i]) + " finance delta",
            std::to_string(_console.consoleFinancesDeltas.at(i)), {}, false });
    }
    fields.push_back({ "technology", "Technology", std::to_string(_console.technology), {}, false });
    fields.push_back({ "design", "Design", std::to_string(_console.design), {}, false });
    fields.push_back({ "rating", "Rating", InvariantNumber::FormatReal(_console.rating), {}, false });
    fields.push_back({ "fans", "Fans", std::to_string(_inputs.fans), {}, false });
    fields.push_back({ "marketingEffectiveness", "Marketing effectiveness",
        std::to_string(_inputs.marketingEffectiveness), {}, false });
    fields.push_back({ "hype", "Hype", std::to_string(_inputs.hype), {}, false });
    // The slider works on a place from 0 to 1, not on the multiplier: a multiplier of 1.0 gives
    // (1.0 - 0.5) / 2.5 = 0.2.
    const float place = (_inputs.priceMultiplier - MinPriceMultiplier) / (MaxPriceMultiplier - MinPriceMultiplier);
    fields.push_back({ "price", "Price", InvariantNumber::FormatReal(place), {}, true });
    return fields;
}

std::string ConsoleSalesSimulationScreen::InputsNote() const
{
    return "Production cost: " + std::to_string(_console.productionCost)
        + "$  /  Price: " + std::to_string(_console.price) + "$";
}

void ConsoleSalesSimulationScreen::StoreField(const std::string& key, const std::string& text)
{
    // Parsed once for the whole-number branches below; text that does not parse leaves the old
    // value in place.
    const auto whole = InvariantNumber::ParseInt(text);
    if (key.rfind("aspect", 0) == 0 || key.rfind("delta", 0) == 0) {
        const bool aspect = key.rfind("aspect", 0) == 0;
        // Drops the prefix, 6 letters for "aspect" and 5 for "delta", so "delta2" gives index 2.
        // std::stoul throws when no number follows the prefix.
        const std::size_t index = std::stoul(key.substr(aspect ? 6 : 5));
        std::vector<std::int32_t>& list = aspect ? _console.consoleAspects : _console.consoleFinancesDeltas;
        if (whole && index < list.size())
            list[index] = *whole;
    } else if (key == "technology") {
        _console.technology = whole.value_or(_console.technology);
    } else if (key == "design") {
        _console.design = whole.value_or(_console.design);
    } else if (key == "rating") {
        _console.rating = static_cast<float>(InvariantNumber::ParseReal(text).value_or(_console.rating));
    } else if (key == "fans") {
        _inputs.fans = InvariantNumber::ParseWhole(text).value_or(_inputs.fans);
    } else if (key == "marketingEffectiveness") {
        _inputs.marketingEffectiveness = whole.value_or(_inputs.marketingEffectiveness);
    } else if (key == "hype") {
        _inputs.hype = whole.value_or(_inputs.hype);
    } else if (key == "price") {
        if (const auto place = InvariantNumber::ParseReal(text)) {
            // The reverse of the place in Fields: 0.2 gives 0.5 + 0.2 * 2.5 = 1.0. A place outside
            // the range is clamped first, so 1.4 counts as 1 and gives 3.0.
            _inputs.priceMultiplier = MinPriceMultiplier
                + static_cast<float>(std::clamp(*place, 0.0, 1.0)) * (MaxPriceMultiplier - MinPriceMultiplier);
        }
    }
    // Every hardware input recomputes the production cost, and the price follows it.
    ConsoleSalesSimulation::UpdateProductionCost(_console, _inputs.priceMultiplier);
}

} // namespace brannoch
