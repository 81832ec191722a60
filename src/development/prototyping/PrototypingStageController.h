#pragma once

#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

class DevelopmentServices;
struct GameFeature;

/// The prototype of a game: once the project has started, the player picks the prototyping features within the
/// slots the game's size, the staff and the company upgrades allow, watching the days and money it will take and
/// how well the set might fit together; when the prototype is done, the results show how well it did fit, teach
/// the studio every pairing it tried, and raise the studio's level with each feature. One lives in the game
/// scene; its screens follow its signals.
class PrototypingStageController
    : public SoleInstance<PrototypingStageController, "a prototyping stage", SecondInstance::TakesOver> {
public:
    /// One compared combination: two features, or a feature and a genre.
    struct Comparison {
        std::int32_t Compatibility = 60;
        const GameFeature* Feature1 = nullptr;
        const GameFeature* Feature2 = nullptr;
        std::string Genre;
        bool IsGenre = false;
    };
    struct CompatibilityRate {
        std::int32_t rate = 0;
        std::vector<Comparison> comparisons;
    };
    /// The range bar of the possible rate on its 250-unit track: the window's width and centre, and where the
    /// fill inside it sits so that its colours stay in place.
    struct RangeBar {
        float maskWidth = 250;
        float maskX = 125;
        float fillX = 0;
    };
    /// The totals of the current choice.
    struct Totals {
        std::int32_t days = 0;
        std::int64_t money = 0;
        std::int32_t minRate = 10;
        std::int32_t maxRate = 100;
    };
    enum class ConfirmResult { TooFewFeatures, TooExpensive, Confirmed };
    enum class ContinueResult { NotYet, LevelsRaised, Waiting, PreProduction };
    /// One raised feature level for the results' level rows.
    struct LevelStep {
        std::string feature;
        float oldLevel = 1;
        float newLevel = 1;
        float delay = 0;
    };

    static constexpr float DefaultCompatibility = 60;

    explicit PrototypingStageController(DevelopmentServices& services);
    ~PrototypingStageController();

    /// The category keys of the selection's sections, in section order.
    static const std::vector<std::string>& FeatureCategoryKeys();

    // The selection.
    /// The day's call once the project has started: queues the selection, or pauses the project when even the
    /// cheapest permitted prototype is beyond the loan limit.
    void StartPrototypingMiniGame();
    /// The selection's screen is in front: a fresh choice, opening on the incremental step when one is
    /// researched. True when the incremental step opened first.
    bool OpenSelection();
    /// Shows the feature selection with fresh totals (the set-up, and the incremental step's confirm).
    void ShowPrototypingFeaturesSelection();
    void ChangeCategory(std::int32_t id);
    /// The features the project may prototype, of one category or, with an empty key, of all.
    static std::vector<const GameFeature*> AvailableFeatures(const std::string& categoryKey = {});
    const std::vector<const GameFeature*>& CategoryFeatures() const { return _categoryFeatures; }
    bool IsSelected(const GameFeature& feature) const;
    bool SelectFeature(const GameFeature& feature);
    void DeselectFeature(const GameFeature& feature);
    /// Works out the days, money and possible rate of the current choice.
    void UpdateStateTexts();
    void BackToIncrementalFeaturesClick();
    ConfirmResult ConfirmButtonClick();

    const std::vector<const GameFeature*>& SelectedFeatures() const { return _selectedFeatures; }
    std::int32_t MinFeaturesNumber() const;
    std::int32_t MaxFeaturesNumber() const { return _maxFeaturesNumber; }
    std::int32_t BaseMaxFeaturesNumber() const { return _baseMaxFeaturesNumber; }
    /// The level of the "prototyping_slots" company upgrade.
    static std::int32_t ExpansionSlots();
    std::int32_t SelectedCategory() const { return _selCategory; }
    bool IncrementalStepShown() const { return _incrementalStepShown; }
    const Totals& CurrentTotals() const { return _totals; }
    bool SelectionOpen() const { return _selectionOpen; }

    static std::int32_t CalculatePossibleCompatibilityRate(const std::vector<const GameFeature*>& features,
        const std::vector<std::string>& genres, std::int32_t defaultCompatibility);
    static std::int32_t GetFeatureCompatibility(const GameFeature& featureA, const GameFeature& featureB);
    static std::int32_t GetGenreCompatibility(const GameFeature& feature, const std::string& genre);
    static bool HasGenreCompatibilityDefined(const GameFeature& feature, const std::string& genre);
    static RangeBar UpdateCompatibilityRate(std::int32_t min, std::int32_t max);
    /// The colour step of a tile's time or money bar for its value, 0 (light) to 4 (heavy).
    static std::int32_t CostColorStep(std::int32_t value);

    // The results.
    /// The day's call once the prototype is done: queues the results.
    void FinishPrototypingStage();
    /// The results' screen is in front: saving is locked, the rate worked out and every pairing learnt.
    void OpenResults();
    static CompatibilityRate CalculateFeatureCompatibilityRate(
        const std::vector<const GameFeature*>& features, const std::vector<std::string>& genres);
    static std::vector<Comparison> SortAndRandomizeByDistanceTo55(std::vector<Comparison> comparisons);
    /// How many comparisons the results show for `features` prototyped and `comparisons` made.
    static std::size_t InsightsCount(std::size_t features, std::size_t comparisons);
    /// The colour step of an insight's value: 0 red to 4 green.
    static std::int32_t InsightColorStep(std::int32_t value);
    ContinueResult ResultsContinueButtonClick();
    /// Raises each prototyped feature's level in the company record at once; the steps are for the level rows.
    std::vector<LevelStep> AnimateFeaturesProgress();

    std::int32_t ResultRate() const { return _result.rate; }
    const std::vector<Comparison>& ResultComparisons() const { return _result.comparisons; }
    std::size_t ShownInsights() const { return _insights; }
    const std::vector<LevelStep>& LevelSteps() const { return _levelSteps; }
    bool CompatibilityResultsShown() const { return _compatibilityResultsShown; }
    bool ProgressAnimationStarted() const { return _progressAnimationStarted; }
    bool ProgressShown() const { return _progressShown; }
    /// Seconds after the opening at which the overall rate starts counting.
    static float RateDelay(std::size_t insights);

    /// The selection should be queued.
    sigc::signal<void()>& OnSelectionQueued() { return _selectionQueued; }
    /// The results should be queued.
    sigc::signal<void()>& OnResultsQueued() { return _resultsQueued; }
    /// Something the screens show changed.
    sigc::signal<void()>& OnChanged() { return _changed; }
    /// The selection (with the incremental step) has closed.
    sigc::signal<void()>& OnSelectionClosed() { return _selectionClosed; }
    /// The results hand over to pre-production, which closes the overlay.
    sigc::signal<void()>& OnResultsDone() { return _resultsDone; }

private:
    void ComputeSlots(float timeMultiplier);
    void Close();

    DevelopmentServices& _services;
    std::vector<const GameFeature*> _selectedFeatures;
    std::vector<const GameFeature*> _categoryFeatures;
    std::int32_t _availableFeatures = 0;
    std::int32_t _selCategory = 0;
    std::int32_t _maxFeaturesNumber = 2;
    std::int32_t _baseMaxFeaturesNumber = 2;
    bool _incrementalStepShown = false;
    bool _selectionPending = false;
    bool _selectionOpen = false;
    Totals _totals;

    bool _resultsPending = false;
    bool _resultsOpen = false;
    CompatibilityRate _result;
    std::size_t _insights = 0;
    std::vector<LevelStep> _levelSteps;
    bool _compatibilityResultsShown = false;
    bool _progressAnimationStarted = false;
    bool _progressShown = false;

    sigc::signal<void()> _selectionQueued;
    sigc::signal<void()> _resultsQueued;
    sigc::signal<void()> _changed;
    sigc::signal<void()> _selectionClosed;
    sigc::signal<void()> _resultsDone;
};

} // namespace brannoch
