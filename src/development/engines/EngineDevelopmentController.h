#pragma once

#include "core/utility/SoleInstance.h"

#include <array>
#include <cstdint>
#include <sigc++/signal.h>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

struct GameFeature;

/// The engine designer's rules: the player names an engine of the studio's own, picks the graphics technologies it
/// supports, its four quality levels and the prototyping and production features that need an engine's support,
/// and sees its price and development days; finishing adds the engine at once, starts its development as the
/// studio's side work and pays. Whatever an earlier engine of the studio already had is cheaper and quicker to
/// build again. Nothing here is saved: each opening starts afresh. One lives in the game scene.
class EngineDevelopmentController : public SoleInstance<EngineDevelopmentController, "an engine designer"> {
public:
    enum class Page { Name = 0, Graphics = 1, PrototypingFeatures = 2, ProductionFeatures = 3 };
    enum class FinishResult { InvalidName, Unaffordable, Created };
    enum class NextResult { Refused, Moved, Finished, FinishRefused };

    /// By graphics index, in the catalogue's order of graphics technologies.
    static constexpr std::array<std::int64_t, 9> GraphicsTechnologiesPrices { 25'000, 50'000, 100'000, 250'000, 100'000,
        250'000, 1'000'000, 2'500'000, 10'000'000 };
    static constexpr std::array<std::int32_t, 9> GraphicsTechnologiesDays { 3, 5, 10, 15, 10, 15, 20, 25, 30 };
    static constexpr std::int64_t BasePrice = 25'000;
    static constexpr std::int32_t BaseDays = 5;
    static constexpr float DaysExponent = 0.95f;
    static constexpr std::int32_t MinDays = 5;
    static constexpr std::int32_t MaxDays = 200;
    /// The four quality selectors, in the designer's order.
    static constexpr std::array<std::string_view, 4> QualityKeys { "coding", "graphics", "optimization", "usability" };
    static constexpr std::size_t NameSuggestionsCount = 3;

    EngineDevelopmentController();
    ~EngineDevelopmentController();

    /// Opens the scene's designer on its name page; nothing without one.
    static void StartEngineCreation();
    /// Raised when the designer opens, for its screen to show itself.
    sigc::signal<void()> onStarted;

    // The costs.
    static std::int64_t GetMinimumFirstEngineCost();
    static std::int64_t CalculateFeaturePrice(const GameFeature& feature);
    static std::int32_t CalculateFeatureDays(const GameFeature& feature);
    static std::int64_t CalculateGraphicsTechnologyPrice(std::size_t index);
    static std::int32_t CalculateGraphicsTechnologyDays(std::size_t index);
    /// The highest level of a quality that the studio may build into an engine, at least 1.
    static std::int32_t GetEngineTechnologyLevelWithFallback(std::string_view qualityKey);
    static std::int64_t GetEngineTechnologyMoneyForLevel(std::string_view qualityKey, std::int32_t level);
    static std::int32_t GetEngineTechnologyDaysForLevel(std::string_view qualityKey, std::int32_t level);
    std::int64_t CalculatePrice() const;
    std::int32_t CalculateDays() const;
    /// What was last shown and what the finish pays and takes.
    std::int64_t Price() const { return _price; }
    std::int32_t Days() const { return _days; }

    // The name page.
    void Open();
    Page CurrentPage() const { return _page; }
    const std::array<std::string, NameSuggestionsCount>& NameSuggestions() const { return _suggestions; }
    void NameSuggestionClick(std::size_t id);
    const std::string& Name() const { return _name; }
    void OnNameInputChanged(std::string text) { _name = std::move(text); }
    /// Not blank, and no game, engine, console or platform has it.
    static bool CheckName(const std::string& text);
    bool CheckName() const { return CheckName(_name); }
    /// To the graphics and quality page, with every choice reset; refused for an invalid name.
    bool CreateButtonClick();

    // The graphics and quality page.
    /// Text and the first 2D level always; the others once researched.
    static bool GraphicsTechnologyShown(std::size_t index);
    void SelectGraphicsTechnology(std::int32_t id);
    void DeselectGraphicsTechnology(std::int32_t id);
    const std::vector<std::int32_t>& SelectedGraphicsTechnologies() const { return _selectedGraphicsTechnologies; }
    bool IsGraphicsTechnologySelected(std::int32_t id) const;
    /// Moves selector `id` by `step`; false when the level stays where it is.
    bool ClickQualitySettingButton(std::size_t id, int step);
    /// The chosen level index of selector `id`: 0 is level 1.
    std::int32_t QualityLevel(std::size_t id) const { return _qualitySettingLevels.at(id); }
    /// The highest level index selector `id` may reach.
    static std::int32_t QualityTop(std::size_t id);

    // The feature pages.
    /// The features that need an engine's support, with those that an upgrade in the list stands in for left out.
    static std::vector<const GameFeature*> PrototypingList();
    static std::vector<const GameFeature*> ProductionList();
    const std::vector<const GameFeature*>& ShownFeatures() const { return _shownFeatures; }
    void SelectFeature(const GameFeature& feature);
    void DeselectFeature(const GameFeature& feature);
    bool IsFeatureSelected(const std::string& key) const;
    const std::vector<const GameFeature*>& SelectedFeatures() const { return _selectedFeatures; }
    /// Chooses every shown feature not chosen yet.
    void SelectAllButtonClick();

    /// On, past empty feature pages, to the finish.
    NextResult NextButtonClick();
    /// One page back; false on the name page.
    bool BackButtonClick();
    FinishResult FinishCreation();

private:
    void UpdateBottomPanel();

    Page _page = Page::Name;
    std::string _name;
    std::array<std::string, NameSuggestionsCount> _suggestions;
    std::vector<std::int32_t> _selectedGraphicsTechnologies;
    std::array<std::int32_t, QualityKeys.size()> _qualitySettingLevels {};
    std::vector<const GameFeature*> _selectedFeatures;
    std::vector<const GameFeature*> _shownFeatures;
    std::int64_t _price = 0;
    std::int32_t _days = 0;
};

} // namespace brannoch
