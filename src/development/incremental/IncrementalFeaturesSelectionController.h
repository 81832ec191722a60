#pragma once

#include "core/utility/SoleInstance.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brannoch {

class DevelopmentServices;
struct GameIncrementalFeature;

/// The step before a prototype where the player decides how far to push each incremental feature the studio has
/// researched: every level above the first adds its percentages of points and aspects, and makes the game take
/// longer and cost more. The prototype's own confirm then pays and stores the chosen effects in the project.
/// One lives in the game scene.
class IncrementalFeaturesSelectionController : public SoleInstance<IncrementalFeaturesSelectionController,
                                                   "an incremental features step", SecondInstance::TakesOver> {
public:
    /// One slider row: an incremental feature, the level chosen and the highest level researched.
    struct Row {
        const GameIncrementalFeature* feature = nullptr;
        std::int32_t maxLevel = 1;
        std::int32_t currentLevel = 1;
        /// The slider moves only once the feature has been researched past its first level.
        bool Movable() const { return maxLevel >= 2; }
        std::int32_t MinLevel() const { return Movable() ? 1 : 0; }
        std::string FeatureKey() const;
    };
    /// The summed bonuses: percentages of technology and design points, and the time and cost multipliers.
    struct Bonuses {
        float technology = 0;
        float design = 0;
        float timeMultiplier = 1;
        float costMultiplier = 1;
    };
    /// The summed percentages of the chosen levels.
    struct Totals {
        float technology = 0;
        float design = 0;
        float time = 0;
        float cost = 0;
        /// Gameplay, visuals, narrative, polish.
        std::array<float, 4> aspects {};
    };

    explicit IncrementalFeaturesSelectionController(DevelopmentServices& services);
    ~IncrementalFeaturesSelectionController();

    /// Some incremental feature of the catalogue has been researched past its first level.
    static bool HasAnyIncrementalFeatureUnlocked();

    /// Opens the step before the prototype's feature selection, which its confirm then opens.
    void StartFeaturesSelectionAsFirstStep(std::int32_t basePrototypingDays, std::int64_t basePrototypingMoney,
        std::function<void()> onProceedToPrototyping);
    /// Opens the step on its own: its confirm pays and starts the prototype.
    void StartFeaturesSelection(std::int32_t startTime, std::int64_t startMoney, std::function<void()> onConfirmAction);
    void SetFirstStepMode(bool firstStep) { _isFirstStep = firstStep; }
    bool IsFirstStep() const { return _isFirstStep; }
    /// The step is showing, in either mode.
    bool Shown() const { return _shown; }
    void Hide() { _shown = false; }
    /// Shows the step again in first-step mode, keeping the chosen levels (the prototype's back button).
    void ShowAgain();

    const std::vector<Row>& Rows() const { return _rows; }
    /// A slider's value: rounded to the nearest level, halves to even, and kept within the row's range. False when
    /// the level stayed the same.
    bool OnSliderValueChanged(std::size_t row, float value);
    /// Moves a row by one level; false when it cannot move that way.
    bool StepLevel(std::size_t row, int direction);

    /// Sums the chosen levels and computes the increased time and money.
    void RecalculateValues();
    Bonuses GetCalculatedBonuses() const;
    const Totals& GetTotals() const { return _totals; }
    std::int32_t NewTime() const { return _newTime; }
    std::int64_t NewMoney() const { return _newMoney; }

    /// False when the stand-alone payment was refused (the cost label pulses).
    bool ConfirmButtonClick();
    /// Pays the prototype's days and money (already increased), stores the effects and levels in the project, sets
    /// the next stage's daily step and calls `onComplete`. False when the payment was refused.
    bool FinalizeIncrementalWithValues(std::int32_t days, std::int64_t money, const std::function<void()>& onComplete);

    /// Each row's level as a percentage sum; `Totals` read through `GetTotals`.
    static Totals Sum(const std::vector<Row>& rows);

private:
    void Open(std::int32_t startTime, std::int64_t startMoney);
    bool Pay(std::int32_t days, std::int64_t money);

    DevelopmentServices& _services;
    std::int32_t _startTime = 0;
    std::int64_t _startMoney = 0;
    std::vector<Row> _rows;
    Totals _totals;
    std::int32_t _newTime = 0;
    std::int64_t _newMoney = 0;
    bool _isFirstStep = false;
    bool _shown = false;
    std::function<void()> _onProceedToPrototyping;
    std::function<void()> _onConfirmAction;
};

} // namespace brannoch
