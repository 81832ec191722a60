#pragma once

#include "core/data/Game.h"
#include "core/utility/SoleInstance.h"
#include "development/release/LevelProgress.h"
#include "development/release/PointsAgainstBest.h"
#include "development/release/ReleaseRating.h"

#include <array>
#include <cstdint>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

class ReleaseServices;

/// The release of a finished game, played as one ceremony of pages: the game's preview, its results against the
/// studio's best, its price, the experience the studio and the player's character gain, the four reviews and the
/// rating, and the rating's categories. Closing the last page releases the game: it is dated, joins the company's
/// games, goes on sale and the project ends. Saving is locked from the first page to the release, so an interrupted
/// ceremony leaves the stored game unreleased. Each page's action acts once; a second tap while a page fades does
/// nothing. One lives in the game scene.
class ReleaseStageController : public SoleInstance<ReleaseStageController, "a release stage"> {
public:
    enum class Page { Closed, Waiting, Preview, Aspects, Price, Experience, Rating, Analysis, Categories };

    /// The game's points against the studio's best released game.
    struct AspectsResult : PointsAgainstBest {
        std::array<float, 4> aspectShares {};
        std::array<bool, 4> aspectBest {};
    };

    /// A feature's or the graphics technology's level before and after the release.
    struct FeatureGain {
        std::string key;
        bool graphicsTechnology = false;
        LevelProgress progress;
    };

    struct Experience {
        float multiplier = 1;
        bool newTheme = false;
        bool newCombo = false;
        std::string text;
        /// The graphics technology first, then the game's features in order.
        std::vector<FeatureGain> features;
        std::string characterName;
        LevelProgress character;
    };

    using RatingResult = ReleaseRating;

    /// A row of the rating analysis: its text and, where the value has bounds, its bar.
    struct AnalysisRow {
        std::string text;
        bool hasBar = false;
        float bar = 0;
    };

    struct CategoryRow {
        std::string key;
        float points = 0;
        float maxPoints = 0;
    };

    /// The tutorial page that waits for the first release.
    static constexpr int TutorialReleasePage = 13;
    /// The price slider's range, as a share of the recommended price.
    static constexpr float MinPriceShare = 0.5f;
    static constexpr float MaxPriceShare = 1.5f;

    /// `services` must outlive the controller.
    explicit ReleaseStageController(ReleaseServices& services);
    ~ReleaseStageController();

    /// The project card's release button: asks for the ceremony of a finished game. False, and nothing happens,
    /// without a finished project or while a ceremony runs.
    bool ReleaseGame();
    /// The ceremony came to the front: the game is saved once, saving is locked, the preview shows.
    void Opened();

    bool PreviewContinueButtonClick();
    bool GameAspectsContinueButtonClick();
    /// The price page's label for a slider position.
    std::string PriceText(float sliderValue) const;
    std::string RecommendedPriceText() const;
    bool PriceConfirmClick(float sliderValue);
    /// The experience page's rows have run: its continue works from now on.
    void ProgressAnimationsEnded();
    bool ProgressContinueClick();
    /// The rating's stars have run: the close button and the analysis work from now on.
    void RatingAnimationsEnded();
    bool OpenRatingAnalysis();
    bool CloseRatingAnalysis();
    /// Section 0 lists the rating's inputs, any other the points by factor.
    std::vector<AnalysisRow> RatingAnalysisRows(int section) const;
    /// The rows of an analysis, live or stored: section 0 the inputs as text only, any other the points, each with
    /// a bar within its factor's bounds; a value without a factor, such as the final "rating", shows without one.
    static std::vector<AnalysisRow> DescribeAnalysis(
        const FloatDictionary& inputs, const FloatDictionary& points, int section);
    bool CloseRatingClick();
    /// Releases the game, in a fixed order; the ceremony closes.
    bool CloseRatingCategories();

    /// The sound of a rating, from "rating.1_2" for a flop to "rating.10" for a masterpiece.
    static std::string RatingSoundKey(float rating);
    /// A rating as the ceremony shows it at rest: two decimals at most, no trailing zeros ("9.5").
    static std::string ShortRating(float rating);

    static bool CheckNewTheme(const Game& game);
    static bool CheckNewCombo(const Game& game);

    Page CurrentPage() const { return _page; }
    const Game& CurrentGame() const { return _game; }
    /// The preview picture's key: the first theme, ".", the graphics technology.
    std::string PreviewKey() const;
    /// "by" and the studio, under the title.
    std::string TitleAndDeveloper() const;
    const AspectsResult& Aspects() const { return _aspects; }
    float RecommendedPrice() const { return _recommendedPrice; }
    const Experience& GetExperience() const { return _experience; }
    bool ProgressShown() const { return _progressShown; }
    const RatingResult& Rating() const { return _rating; }
    bool RatingShown() const { return _ratingShown; }
    /// The categories in the table's order, and the chart's shares: each category's points / 10, then the rest.
    const std::vector<CategoryRow>& Categories() const { return _categories; }
    std::vector<float> ChartShares() const;
    float TotalPoints() const;

    /// The ceremony should open or close.
    sigc::signal<void()> onOpenRequested;
    sigc::signal<void()> onCloseRequested;

private:
    void CalculateAspects();
    void CalculateExperience(float sliderValue);
    void Rate();
    void Complete();

    ReleaseServices& _services;
    Page _page = Page::Closed;
    Game _game;
    AspectsResult _aspects;
    float _recommendedPrice = 0;
    Experience _experience;
    bool _progressShown = false;
    RatingResult _rating;
    bool _ratingShown = false;
    std::vector<CategoryRow> _categories;
};

} // namespace brannoch
