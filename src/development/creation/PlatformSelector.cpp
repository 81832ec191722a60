/*
 * Ranks the available platforms by popularity and guards the choice among them.
 * UpdatePlatformsList is the step to run first: it raises the limit that SelectPlatform tests and
 * starts from an empty choice. Each change to the choice goes out through onPlatformSelectedEvent
 * after the list is updated, so a listener that reads the selector sees the new state.
 */
#include "PlatformSelector.h"

#include "core/market/GameStateController.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <string>

namespace brannoch {

void PlatformSelector::UpdatePlatformsList()
{
    // Each step of the research needs the one before it.
    while (Researches::CheckTechnologyResearched("platforms_number_" + std::to_string(maxNumberOfPlatforms + 1)))
        ++maxNumberOfPlatforms;
    selectedPlatforms.clear();

    _platforms = GameStateController::GetAvailablePlatforms();
    std::vector<float> popularity;
    popularity.reserve(_platforms.size());
    for (const std::string& key : _platforms)
        popularity.push_back(GameStateController::GetPlatformPopularity(key));
    // Indices are sorted instead of keys, so popularity is read once per platform and not on each
    // comparison. The stable sort keeps equally popular platforms in the order they arrived:
    // popularities 5, 9, 5 give the indices 1, 0, 2.
    std::vector<std::size_t> order(_platforms.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
        [&popularity](std::size_t a, std::size_t b) { return popularity.at(a) > popularity.at(b); });
    std::vector<std::string> sorted;
    sorted.reserve(order.size());
    for (const std::size_t index : order)
        sorted.push_back(_platforms.at(index));
    _platforms = std::move(sorted);
    onPlatformSelectedEvent.emit(0);
}

int PlatformSelector::SelectPlatform(const std::string& key)
{
    if (IsSelected(key))
        return -1;
    if (static_cast<int>(selectedPlatforms.size()) >= maxNumberOfPlatforms) {
        if (maxNumberOfPlatforms > 1)
            return -1;
        // With a limit of one the old choice gives way silently: listeners get a single event with
        // count 1, not a 0 in between.
        selectedPlatforms.clear();
    }
    selectedPlatforms.push_back(key);
    const int count = static_cast<int>(selectedPlatforms.size());
    onPlatformSelectedEvent.emit(count);
    return count;
}

void PlatformSelector::DeselectPlatform(const std::string& key)
{
    const auto it = std::find(selectedPlatforms.begin(), selectedPlatforms.end(), key);
    if (it == selectedPlatforms.end())
        return;
    selectedPlatforms.erase(it);
    onPlatformSelectedEvent.emit(static_cast<int>(selectedPlatforms.size()));
}

bool PlatformSelector::IsSelected(const std::string& key) const
{
    return std::find(selectedPlatforms.begin(), selectedPlatforms.end(), key) != selectedPlatforms.end();
}

std::string PlatformSelector::SelectedPlatformsText() const
{
    return std::to_string(selectedPlatforms.size()) + "/" + std::to_string(maxNumberOfPlatforms);
}

} // namespace brannoch
