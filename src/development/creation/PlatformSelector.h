#pragma once

#include <cstdint>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The platforms a new game is made for, chosen among those on the market and the studio's own released consoles.
/// How many may be chosen at once grows with research; with room for one only, choosing another swaps the choice.
class PlatformSelector {
public:
    /// Brings the maximum up to the research, lists the platforms on the market by popularity and clears the choice.
    void UpdatePlatformsList();

    /// The new number of chosen platforms, or -1 when refused (chosen already, or no room left).
    int SelectPlatform(const std::string& key);
    void DeselectPlatform(const std::string& key);
    bool IsSelected(const std::string& key) const;

    /// Platform keys of the catalogue or titles of the studio's consoles, most popular first.
    const std::vector<std::string>& Platforms() const { return _platforms; }
    /// In the order chosen.
    const std::vector<std::string>& SelectedPlatforms() const { return selectedPlatforms; }
    int MaxNumberOfPlatforms() const { return maxNumberOfPlatforms; }
    /// "2/3" on every chosen tile.
    std::string SelectedPlatformsText() const;

    /// Raised with the new number of chosen platforms.
    sigc::signal<void(int)> onPlatformSelectedEvent;

private:
    std::vector<std::string> _platforms;
    std::vector<std::string> selectedPlatforms;
    int maxNumberOfPlatforms = 1;
};

} // namespace brannoch
