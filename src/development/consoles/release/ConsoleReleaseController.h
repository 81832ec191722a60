#pragma once

#include "core/company/PlayerConsole.h"
#include "core/utility/SoleInstance.h"
#include "development/consoles/rating/ConsoleRatingController.h"
#include "development/release/LevelProgress.h"
#include "development/release/PointsAgainstBest.h"
#include "development/release/ReleaseRating.h"

#include <array>
#include <cstdint>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

class ConsoleReleaseServices;

/// The release of a finished console, played as one ceremony: its technology and design against the studio's best
/// with the player's level gain, the copies to manufacture and the price, then the four reviews and the rating with
/// its analysis. The confirm pays the manufacturing and fixes the rating; closing the rating hands the console over
/// to the company, the shop and the platform market. Saving is locked from the opening to the close, so an
/// interrupted ceremony leaves the finished project unreleased. One lives in the game scene.
class ConsoleReleaseController : public SoleInstance<ConsoleReleaseController, "a console release"> {
public:
    enum class Page { Closed, Waiting, Aspects, CopiesAndPrice, Rating, Analysis };

    /// The console's points against the studio's best released console, and the character's level gain.
    struct AspectsResult : PointsAgainstBest {
        bool hasCharacter = false;
        std::string characterName;
        LevelProgress character;
    };

    using RatingResult = ReleaseRating;

    using AnalysisRow = ConsoleRatingController::AnalysisRow;

    /// The copies slider gives a whole percentage of the balance.
    static constexpr float MinCopiesSlider = 0;
    static constexpr float MaxCopiesSlider = 100;
    static constexpr float DefaultCopiesSlider = 50;
    /// The price slider gives a multiple of the production cost.
    static constexpr float MinPriceSlider = 1;
    static constexpr float MaxPriceSlider = 3;
    static constexpr float DefaultPriceSlider = 1.4f;

    /// `services` must outlive the controller.
    explicit ConsoleReleaseController(ConsoleReleaseServices& services);
    ~ConsoleReleaseController();

    /// The console card's release button: asks for the ceremony of a finished console. False, and nothing happens,
    /// without a finished console project or while a ceremony runs.
    bool ReleaseConsole();
    /// The ceremony came to the front: the game is saved once, saving is locked, the aspects page shows.
    void Opened();

    /// The aspects page's continue: copies and price are computed from the sliders as they stand.
    bool ProgressContinueClick(float copiesSlider, float priceSlider);
    void CopiesSliderChanged(float value);
    void PriceSliderChanged(float value);
    /// Pays the manufacturing, rates the console and shows the rating.
    bool CopiesConfirmClick();
    /// The rating's stars have run: the close button and the analysis work from now on.
    void RatingAnimationsEnded();
    bool OpenRatingAnalysis();
    bool CloseRatingAnalysis();
    /// Section 0 lists the rating's inputs, any other the points by category.
    static std::vector<AnalysisRow> RatingAnalysisRows(int section);
    /// Hands the console over, in a fixed order; the ceremony closes.
    bool CloseRatingClick();

    /// The copies that a whole percentage of the balance pays for, in whole thousands; never below 0.
    static std::int64_t CopiesFor(std::int64_t balance, float sliderValue, std::int32_t productionCost);
    /// The price for a multiple of the production cost.
    static std::int32_t PriceFor(std::int32_t productionCost, float sliderValue);
    /// How far each of the ten stars fills for a rating.
    static std::array<float, 10> StarFills(float rating);
    /// The stars that light up one by one: the rating rounded up.
    static std::int32_t AnimatedStars(float rating);

    Page CurrentPage() const { return _page; }
    const PlayerConsole& CurrentConsole() const { return _console; }
    const AspectsResult& Aspects() const { return _aspects; }
    std::int64_t Copies() const { return _copies; }
    /// "12,000 copies / -2,400,000$".
    std::string CopiesText() const;
    /// "Price: 280$ (+80$/copy)".
    std::string PriceText() const;
    const RatingResult& Rating() const { return _rating; }
    bool RatingShown() const { return _ratingShown; }

    /// The ceremony should open or close.
    sigc::signal<void()> onOpenRequested;
    sigc::signal<void()> onCloseRequested;

private:
    void CalculateAspects();
    void Rate();
    void Complete();

    ConsoleReleaseServices& _services;
    Page _page = Page::Closed;
    PlayerConsole _console;
    AspectsResult _aspects;
    std::int64_t _copies = 0;
    RatingResult _rating;
    bool _ratingShown = false;
};

} // namespace brannoch
