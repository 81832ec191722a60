/*
 * Runs a game's sales from typed inputs and charts weekly revenue or popularity. Fields and
 * StoreField are two halves of one mapping between text and the stored game, fans and platform
 * popularity, and must use the same keys. Simulate keeps its result, so ShowSection can switch
 * charts without another run.
 */
#include "SalesSimulationScreen.h"

#include "market/sales/SalesController.h"
#include "tools/InvariantNumber.h"

#include <algorithm>

namespace brannoch {

SalesSimulationScreen::SalesSimulationScreen(QObject* parent)
    : ToolScreen(SalesSimulation::TunableKeys(), parent)
{ }

void SalesSimulationScreen::Simulate()
{
    _result = SalesSimulation::Run(_game, _platformsPopularity, _fans);
}

void SalesSimulationScreen::ShowSection(int section)
{
    // Section 1 is popularity, copied into the list type the chart takes; any other section falls
    // through to revenue.
    if (section == 1) {
        ShowChart({ _result.weeklyPopularity.begin(), _result.weeklyPopularity.end() },
            SalesSimulation::PopularitySummary(_result));
        return;
    }
    ShowChart(_result.weeklyRevenue, SalesSimulation::RevenueSummary(_result));
}

std::vector<ToolScreen::Field> SalesSimulationScreen::Fields() const
{
    const auto& sizes = SalesSimulation::GameSizes();
    // The size field holds a position in the sizes list, not the size itself: the third size is
    // shown as 2. A size missing from the list is shown as 0, the first choice.
    const auto size = std::find(sizes.begin(), sizes.end(), _game.gameSize);
    return {
        { "technology", "Technology", std::to_string(_game.technology), {}, false },
        { "design", "Design", std::to_string(_game.design), {}, false },
        { "rating", "Rating", InvariantNumber::FormatReal(_game.rating), {}, false },
        { "platformsPopularity", "Platforms' popularity", InvariantNumber::FormatReal(_platformsPopularity), {},
            false },
        { "fans", "Fans", std::to_string(_fans), {}, false },
        { "size", "Size", std::to_string(size == sizes.end() ? 0 : size - sizes.begin()), sizes, false },
    };
}

std::string SalesSimulationScreen::InputsNote() const
{
    // Worked out from the game as it stands, so the note follows edits without a new run.
    return "Recommended price: " + InvariantNumber::FormatReal(SalesController::GetGameRecommendedPrice(_game), 1)
        + "$";
}

// Text that does not parse keeps the previous value, and an unknown key changes nothing.
void SalesSimulationScreen::StoreField(const std::string& key, const std::string& text)
{
    if (key == "technology")
        _game.technology = InvariantNumber::ParseInt(text).value_or(_game.technology);
    else if (key == "design")
        _game.design = InvariantNumber::ParseInt(text).value_or(_game.design);
    else if (key == "fans")
        _fans = InvariantNumber::ParseWhole(text).value_or(_fans);
    else if (key == "rating")
        _game.rating = static_cast<float>(InvariantNumber::ParseReal(text).value_or(_game.rating));
    else if (key == "platformsPopularity")
        _platformsPopularity = static_cast<float>(InvariantNumber::ParseReal(text).value_or(_platformsPopularity));
    else if (key == "size") {
        const auto index = InvariantNumber::ParseInt(text);
        const auto& sizes = SalesSimulation::GameSizes();
        // Turns the position from Fields back into a size. With three sizes, 0 to 2 are accepted,
        // while -1 and 3 leave the size alone. The sign is tested before the cast to an unsigned
        // type.
        if (index && *index >= 0 && static_cast<std::size_t>(*index) < sizes.size())
            _game.gameSize = sizes[static_cast<std::size_t>(*index)];
    }
}

} // namespace brannoch
