#pragma once

#include "core/balance/GameBalanceAlgorithms.h"
#include "core/utility/SoleInstance.h"
#include "development/production/DevelopmentTimeline.h"

#include <array>
#include <cstdint>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

struct GameFeature;
struct GameProject;

/// Production: which of the prototype's features the game keeps, which mechanics and features it gets by category,
/// and in which order the studio builds them on the development timeline. Its confirm pays the production, writes
/// the game's features and their effects into the project and starts the stage's work. One lives in the game scene.
class ProductionStageController : public SoleInstance<ProductionStageController, "a production stage"> {
public:
    enum class Page { PrototypingFeatures, Features, Timeline, Closed };
    /// Why a step was refused: the count of chosen features or the cost is out of bounds.
    enum class Refusal { None, Count, Cost };

    /// What the chosen features of a page cost and whether the page may move on.
    struct Quote {
        std::int32_t days = 0;
        std::int32_t money = 0;
        std::int32_t count = 0;
        std::int32_t max = 0;
        Refusal refusal = Refusal::None;
    };

    /// A full days bar stands for this many days.
    static constexpr float DaysBarScale = 50;

    ProductionStageController();
    ~ProductionStageController();

    /// The tabs of the features page, in order.
    std::vector<std::string> featureCategoryKeys { "feature_category_graphics", "feature_category_audio",
        "feature_category_interface", "feature_category_systems", "feature_category_online" };

    /// The day's hand-over at the end of pre-production's work: the screen queues itself, unless the studio could
    /// not pay even the cheapest production it may choose; then the project waits (false).
    bool StartProductionStage();
    /// The screen is in front: saving stops and page 1 opens with nothing chosen.
    void OpenProductionStage();

    // Page 1: the prototype's features.
    const std::vector<const GameFeature*>& PrototypingFeatures() const { return _prototypingFeatures; }
    /// Refuses (Count) when every prototyping slot is taken; None when chosen or already chosen.
    Refusal SelectPrototypingFeature(const std::string& key);
    void DeselectPrototypingFeature(const std::string& key);
    Quote PrototypingQuote() const;
    /// The rate of the chosen prototyping features; 0 with none.
    std::int32_t Compatibility() const;
    Refusal PrototypingFeaturesIntegrationContinueClick();
    void BackToPrototypingFeaturesSelection();

    // Page 2: production features by category.
    /// The features a category offers.
    std::vector<const GameFeature*> CategoryFeatures(int id) const;
    void ChangeCategory(int id);
    Refusal SelectFeature(const std::string& key);
    void DeselectFeature(const std::string& key);
    Quote FeaturesQuote() const;
    Refusal ConfirmButtonClick();
    void BackToFeaturesSelection();

    // Page 3: the timeline.
    void InitializeTimelineFeatures();
    void UpdateTimelineCompactView(bool fullView);
    /// Recounts the links of the strip into the timeline's aspect effects.
    void UpdateTimelineValues();
    /// False while a block is still off the timeline.
    bool TimelineConfirmButtonClick();

    /// The features' shares of their weighted aspect effects, in whole percent; all 0 when they have none.
    static std::array<std::int32_t, 4> ProductionFeaturesEffect(const std::vector<const GameFeature*>& features);
    /// The studio and the current project as the formulas see them.
    static GameBalanceAlgorithms::Studio CurrentStudio();

    Page CurrentPage() const { return _page; }
    int SelectedCategory() const { return _selCategory; }
    bool IsSelected(const std::string& key) const;
    const std::vector<const GameFeature*>& SelectedFeatures() const { return _selectedFeatures; }
    /// The prototyping slots and feature slots the company upgrade adds.
    std::int32_t ExtraPrototypingSlots() const { return _maxPrototypingFeatures - _baseMaxPrototypingFeatures; }
    std::int32_t ExtraFeatureSlots() const { return _maxFeatures - _baseMaxFeatures; }
    std::int32_t MaxFeatures() const { return _maxFeatures; }
    std::int32_t AvailableFeatures() const { return _availableFeatures; }
    const std::array<std::int32_t, 4>& TimelineValues() const { return _timelineGameAspectValues; }
    DevelopmentTimeline& Timeline() { return _timeline; }
    const DevelopmentTimeline& Timeline() const { return _timeline; }
    bool TimelineCompactView() const { return _timelineCompact; }
    /// "Title | Production".
    std::string Title() const;

    /// The screen should queue itself.
    sigc::signal<void()> onStarted;

private:
    struct Limits {
        std::vector<const GameFeature*> prototyping;
        std::vector<const GameFeature*> production;
        std::int32_t baseMaxPrototyping = 0;
        std::int32_t maxPrototyping = 0;
        std::int32_t minPrototyping = 0;
        std::int32_t baseMaxFeatures = 0;
        std::int32_t maxFeatures = 0;
        std::int32_t available = 0;
        std::int32_t minFeatures = 0;
    };
    /// The slots, the bounds and the features on offer for the current project.
    static Limits Measure(const GameProject& project, const GameBalanceAlgorithms::Studio& studio);
    static bool Affordable(std::int64_t cost);
    std::int32_t ChosenPrototypingCount() const;
    Quote QuoteFor(const std::vector<const GameFeature*>& features, std::int32_t cap) const;

    std::vector<const GameFeature*> _selectedFeatures;
    std::vector<std::string> _prototypingFeatureKeys;
    std::vector<const GameFeature*> _prototypingFeatures;
    std::vector<const GameFeature*> _productionFeatures;
    std::int32_t _baseMaxPrototypingFeatures = 0;
    std::int32_t _maxPrototypingFeatures = 0;
    std::int32_t _minPrototypingFeatures = 0;
    std::int32_t _baseMaxFeatures = 0;
    std::int32_t _maxFeatures = 0;
    std::int32_t _minFeatures = 0;
    std::int32_t _availableFeatures = 0;
    std::int32_t _daysRequired = 0;
    std::int32_t _moneyRequired = 0;
    int _selCategory = 0;
    std::array<std::int32_t, 4> _timelineGameAspectValues {};
    Page _page = Page::Closed;
    bool _queued = false;
    bool _timelineCompact = true;
    DevelopmentTimeline _timeline;
};

} // namespace brannoch
