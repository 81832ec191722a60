#pragma once

#include "core/company/PlayerConsole.h"
#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"
#include "development/reviews/ReviewSentences.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace brannoch {

/// The hardware critics' pens: for each review score an opening that says what they thought of the console and,
/// when something stood out, one remark on its technology, design, hardware or bugs. Within one set of four reviews
/// no wording repeats while others remain. The sentences come from the console reviews table, which keeps several
/// wordings under one key. One lives in the game scene.
class ConsoleReviewsController
    : public SoleInstance<ConsoleReviewsController, "console critics' pens", SecondInstance::TakesOver> {
public:
    static constexpr const char* TablePrefix = "ConsoleReviews/";
    using Variants = ReviewSentences::Variants;

    /// Reads the console reviews table of the current language.
    ConsoleReviewsController();
    /// Writes with the given sentences (tests and tools).
    explicit ConsoleReviewsController(Variants table);
    ~ConsoleReviewsController();

    /// One text per score. A text that fails is reported and written again, up to ten failures in the set; after
    /// that a failing text stays empty.
    static std::array<std::string, 4> GetReviews(const std::array<std::int32_t, 4>& starsArray,
        const PlayerConsole& console, const FloatDictionary& pointsCategories);
    static std::string GetReview(
        std::int32_t stars, const PlayerConsole& console, const FloatDictionary& pointsCategories);
    /// The remarks that apply at that score, in the order technology, design, the four aspects, bugs.
    static std::vector<std::string> GetPointsComments(
        const PlayerConsole& console, const FloatDictionary& points, std::int32_t stars);

    /// The band of a technology or design remark at that score; empty when the critic says nothing.
    static std::string TechnologyOrDesignBand(float points, std::int32_t stars);
    /// The band of a hardware remark at that score; empty when the critic says nothing.
    static std::string AspectBand(float points, std::int32_t importance, std::int32_t stars);
    /// The bugs remark's key at that score; empty when the critic says nothing.
    static std::string BugsKey(std::int32_t bugs, std::int32_t stars);
    /// The opening's key at that score.
    static std::string OverallKey(std::int32_t stars);

    /// One wording of the sentence; the key itself when the table lacks it.
    static std::string GetString(const std::string& key);
    static std::string GetCapString(const std::string& key);

    /// Every sentence key the table has, for checks of the table.
    const Variants& Table() const { return _sentences.Table(); }

private:
    static void AddTechnologyOrDesignComments(
        std::vector<std::string>& comments, const std::string& key, float points, std::int32_t stars);
    static void AddAspectComments(std::vector<std::string>& comments, const std::string& key, float points,
        std::int32_t importance, std::int32_t stars);
    static void AddBugsComments(std::vector<std::string>& comments, std::int32_t bugs, std::int32_t stars);

    ReviewSentences _sentences;
};

} // namespace brannoch
