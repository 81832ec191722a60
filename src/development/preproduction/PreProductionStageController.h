#pragma once

#include "core/data/GameKeyFeature.h"
#include "core/utility/SoleInstance.h"
#include "development/preproduction/EmployeeResponsibleAspectsPanel.h"

#include <array>
#include <optional>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

struct Game;
struct GameProject;

/// The decisions that follow a prototype: two key concepts for the game, one from each of two offers, then how the
/// studio's effort is shared among gameplay, visuals, narrative and polish, and, for games larger than small, who
/// answers for each of them. Its finish writes all of that into the project and moves it on to the work of
/// pre-production. It also rates how well a game's two key concepts go together and with its genres, which the
/// reviews read again. One lives in the game scene.
class PreProductionStageController : public SoleInstance<PreProductionStageController, "a pre-production stage"> {
public:
    static constexpr std::size_t PoolSize = 4;
    /// A key concept fits a genre well from this value on.
    static constexpr std::int32_t SuitedFit = 80;
    /// No aspect gets less than this share.
    static constexpr std::int32_t MinAspectShare = 15;
    static constexpr float SliderStart = 70;

    enum class Page { KeyFeatures, Aspects, Employees, Finished };

    /// The two offers, in display order; a pool holds fewer than four when the catalogue is that small.
    struct Offer {
        std::vector<GameKeyFeature> left;
        std::vector<GameKeyFeature> right;
    };

    PreProductionStageController();
    ~PreProductionStageController();

    /// Deals a new offer for the current project and opens the key-concept page; with fewer than two key concepts
    /// in the catalogue there is nothing to choose and the aspects page opens at once.
    void StartPreProductionStage();
    /// False when the tile does not exist or is already the pool's choice.
    bool SelectFeature(bool leftPool, int id);
    void DeselectFeature(bool leftPool, int id);
    /// A tile's click: a chosen tile is cleared, another is chosen.
    void ToggleFeature(bool leftPool, int id);
    /// Moves on to the aspects page once both pools have a choice; false otherwise.
    bool ConfirmFeaturesClick();
    /// Any slider moved: the shares follow all four slider values.
    void AspectSliderValueChanged(const std::array<float, 4>& sliders);
    /// The shares in whole percent of the four slider values, none below the floor, summing to 100. The slider
    /// values need a positive sum.
    static std::array<std::int32_t, 4> AdjustSliderValues(const std::array<float, 4>& sliders);
    /// The aspects page's continue: opens the responsible-employee page or finishes. False when nothing happened.
    bool ConfirmDevelopmentAspects();
    void UpdateEmployeesContinueButtonFill(bool enabled) { _continueEnabled = enabled; }
    const std::array<std::int32_t, 4>& GetDevelopmentAspects() const { return _developmentAspectValues; }
    /// Writes the choices into the project, closes the screen, moves the project on and saves.
    void FinishPreProductionStage();

    /// How well a game's two key concepts go together and with its genres; 60 when it has fewer than two known.
    static std::int32_t CalculateKeyFeaturesCompatibilityRate(const Game* game);
    /// The value of a key concept for a genre (60 when it has none).
    static std::int32_t GenreFit(const GameKeyFeature& feature, const std::string& genre);
    /// Deals two pools from `catalogue` for a game of the first genre `genre`, with the interface's random source.
    static Offer BuildOffer(const std::vector<GameKeyFeature>& catalogue, const std::string& genre);

    Page CurrentPage() const { return _page; }
    const Offer& CurrentOffer() const { return _offer; }
    int LeftChoice() const { return _keyFeatureLeftId; }
    int RightChoice() const { return _keyFeatureRightId; }
    bool BothChosen() const { return _keyFeatureLeftId >= 0 && _keyFeatureRightId >= 0; }
    /// The chosen pair's compatibility when the studio has learnt it.
    std::optional<std::int32_t> KnownPairValue() const;
    /// The genre's importance of an aspect when the studio has learnt it.
    std::optional<std::int32_t> KnownAspectImportance(std::size_t aspect) const;
    bool SmallGame() const;
    bool ContinueEnabled() const { return _continueEnabled; }
    /// "Title (genre + genre)  |  Pre-production".
    std::string Title() const;
    const std::array<float, 4>& Sliders() const { return _sliders; }
    EmployeeResponsibleAspectsPanel& Employees() { return _employees; }
    const EmployeeResponsibleAspectsPanel& Employees() const { return _employees; }

    /// A new offer is dealt: the screen queues itself.
    sigc::signal<void()> onStarted;

private:
    const GameKeyFeature* Chosen(bool leftPool) const;
    std::array<std::int32_t, 4> KeyFeaturesEffect() const;
    void OpenAspects();

    Offer _offer;
    int _keyFeatureLeftId = -1;
    int _keyFeatureRightId = -1;
    std::array<std::int32_t, 4> _developmentAspectValues {};
    std::array<float, 4> _sliders { SliderStart, SliderStart, SliderStart, SliderStart };
    bool _employeesSelection = false;
    bool _continueEnabled = true;
    Page _page = Page::Finished;
    EmployeeResponsibleAspectsPanel _employees;
};

} // namespace brannoch
