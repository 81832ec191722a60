#pragma once

#include "core/data/Game.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"
#include "development/reviews/ReviewSentences.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// The four critics' pens: for each review score they write a short text, an opening that says what they thought
/// of the game and one to three remarks on what stood out, chosen among the remarks that apply to the game at that
/// score. Within one set of four reviews no remark and no wording repeats while others remain. The sentences come
/// from the reviews table, which keeps several wordings under one key. One lives in the game scene.
class ReviewsController : public SoleInstance<ReviewsController, "critics' pens", SecondInstance::TakesOver> {
public:
    static constexpr const char* TablePrefix = "Reviews/";
    /// The key under which the remark on the game's new features stands.
    static constexpr const char* NewFeaturesComment = "newFeature";
    using Variants = ReviewSentences::Variants;

    /// Reads the reviews table of the current language.
    ReviewsController();
    /// Writes with the given sentences (tests and tools).
    explicit ReviewsController(Variants table);
    ~ReviewsController();

    /// One text per score. A text that fails is reported and written again, up to ten failures in the set; after
    /// that a failing text stays empty.
    static std::array<std::string, 4> GetReviews(
        const std::array<std::int32_t, 4>& starsArray, const Game& game, const FloatDictionary& pointsCategories);
    static std::string GetReview(std::int32_t stars, const Game& game, const FloatDictionary& pointsCategories);
    /// Remarks on the factor points and the fit of the game's choices, by remark key.
    static StringDictionary GetPointsComments(const Game& game, const FloatDictionary& points, std::int32_t stars);
    /// Remarks on particular choices: new features, themes, genres and engine, trends, options, own consoles.
    static StringDictionary GetConcreteFeaturesComments(const Game& game, std::int32_t stars);

    /// One wording of the sentence; the key itself when the table lacks it.
    static std::string GetString(const std::string& key);
    static std::string GetCapString(const std::string& key);
    /// The game's theme (or genre) that none of the company's released games had; empty when there is none.
    static std::string GetNewTheme(const Game& game);
    static std::string GetNewGenre(const Game& game);

    /// Every sentence key the table has, for checks of the table.
    const Variants& Table() const { return _sentences.Table(); }

private:
    ReviewSentences _sentences;
    /// The remarks already made in the set of reviews being written.
    std::vector<std::string> _usedComments;
};

} // namespace brannoch
