#pragma once

#include "core/data/ResearchTechnology.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// What the player picked in the research app before confirming: technologies (each at its next level) and locked
/// themes, with what is left of the money and the research points. The confirm pays for all of it at once, marks it
/// researched and keeps the staff busy for the summed research days.
class ResearchSelection {
public:
    /// What one item costs: research points, money, and research days before the staff's speed.
    struct Costs {
        std::int32_t points = 0;
        std::int64_t money = 0;
        std::int32_t days = 0;
        bool operator==(const Costs&) const = default;
    };

    /// What a confirm did, for the screen and the studio's recent actions.
    struct Confirmed {
        std::int64_t money = 0;
        std::int32_t points = 0;
        std::int32_t days = 0;
        /// The keys reported as the recent action: every key when fewer than 4, else the three heaviest and the count.
        std::vector<std::string> reportParameters;
        /// The first technology that needs its engine's support, for the one tip a confirm may show; empty for none.
        std::string engineSupportTechnology;
        bool ownEngineResearched = false;
    };

    /// During the own-engine focus nothing but the own engine may be chosen.
    explicit ResearchSelection(bool ownEngineFocus = false);

    static Costs NextLevelCosts(const ResearchTechnology& technology);
    static Costs ThemeCosts();
    /// Research days at the staff's speed, rounded up.
    static std::int32_t Days(std::int32_t days, float speed);

    /// Adds the technology if it has a level left and the money and points left cover it.
    bool SelectTechnology(const std::string& key);
    void DeselectTechnology(const std::string& key);
    /// Adds a locked theme if the money and points left cover it.
    bool SelectTheme(const std::string& key);
    void DeselectTheme(const std::string& key);
    void Clear();

    bool Empty() const { return _technologies.empty() && _themes.empty(); }
    bool IsSelected(const std::string& key) const;
    bool IsThemeSelected(const std::string& key) const;
    const std::vector<std::string>& Technologies() const { return _technologies; }
    const std::vector<std::string>& Themes() const { return _themes; }
    std::int32_t GetAvailableResearchPoints() const;
    std::int64_t GetAvailableMoney() const;
    /// The research days of the whole selection at the staff's speed, each item rounded up by itself.
    std::int32_t TotalDays(float speed) const;

    /// Whether the confirm would go ahead: something is chosen, and during the focus the own engine is among it.
    bool CanConfirm() const;
    /// Pays, marks everything researched, starts the research process and empties the selection, so that a second
    /// confirm finds nothing to pay for. Nothing happens when CanConfirm is false.
    bool Confirm(float speed, Confirmed& confirmed);

private:
    Costs Selected() const;

    bool _ownEngineFocus;
    std::vector<std::string> _technologies;
    std::vector<std::string> _themes;
};

} // namespace brannoch
