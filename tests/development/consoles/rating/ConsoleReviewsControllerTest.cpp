/*
 * Tests how the critics' pens choose their sentences, from the band functions that turn points and
 * stars into a table key up to whole reviews. The review tests use the fixture, whose small table
 * has wordings that show which band they came from, and they repeat their calls where the choice
 * is random. The last test builds the pens without a table of its own and checks the sentences
 * they hold by default.
 */
#include "development/consoles/rating/ConsoleRatingFixture.h"

#include "core/text/LanguageController.h"

#include <set>

namespace brannoch::testing {
namespace {

using Pens = ConsoleReviewsController;

TEST(ConsoleReviewBands, TechnologyAndDesignRemarksFollowTheScore)
{
    struct Case {
        float points;
        std::int32_t stars;
        const char* band;
    };
    // An empty band means that no remark suits the score: 2.25 points are too good to mention at 6
    // stars. The stars also set the tone, so the same -0.5 points read as bad at 2 stars, mediocre
    // at 7 and good at 9.
    for (const Case& c : { Case { 2.5f, 7, "amazing" }, { 2.25f, 6, "" }, { -1.5f, 4, "terrible" }, { -1.5f, 5, "bad" },
             { -0.5f, 2, "bad" }, { -0.5f, 7, "mediocre" }, { -0.5f, 9, "good" }, { 0.5f, 3, "mediocre" },
             { 0.5f, 7, "mediocre" }, { 0.5f, 8, "good" }, { 0.5f, 2, "" }, { 1.5f, 5, "good" }, { 1.5f, 4, "" } })
        EXPECT_EQ(Pens::TechnologyOrDesignBand(c.points, c.stars), c.band) << c.points << " at " << c.stars;
}

// The limits depend on the importance of the aspect, so points alone do not name a band. Stars
// decide between neighbours: 0.2 points are bad at 6 stars but good at 8, and 1.2 points get no
// remark below 7.
TEST(ConsoleReviewBands, HardwareRemarksWeighTheAspect)
{
    struct Case {
        float points;
        std::int32_t importance;
        std::int32_t stars;
        const char* band;
    };
    // For the gpu (importance 30) the limits are -0.45, 0.3, 0.6 and 1.05 points.
    for (const Case& c : { Case { -0.5f, 30, 4, "terrible" }, { -0.5f, 30, 5, "bad" }, { 0.2f, 30, 6, "bad" },
             { 0.5f, 30, 3, "mediocre" }, { 0.5f, 30, 8, "good" }, { 0.9f, 30, 5, "good" }, { 0.9f, 30, 4, "" },
             { 1.2f, 30, 7, "amazing" }, { 1.2f, 30, 6, "" }, { 0.2f, 30, 8, "good" }, { 0.05f, 5, 7, "mediocre" } })
        EXPECT_EQ(Pens::AspectBand(c.points, c.importance, c.stars), c.band)
            << c.points << " of " << c.importance << " at " << c.stars;
}

TEST(ConsoleReviewBands, BugsAndOpenings)
{
    struct Case {
        std::int32_t bugs;
        std::int32_t stars;
        const char* key;
    };
    // Bugs are mentioned when they fit the verdict: 3 bugs at 4 stars but not at 5, and a clean
    // console at 5 stars but not at 4. An empty key leaves the subject out.
    for (const Case& c : { Case { 3, 4, "many_bugs" }, { 3, 5, "" }, { 0, 5, "no_bugs" }, { 0, 4, "" },
             { 1, 6, "some_bugs" }, { 2, 7, "" } })
        EXPECT_EQ(Pens::BugsKey(c.bugs, c.stars), c.key) << c.bugs << " at " << c.stars;

    const std::vector<std::string> openings = { "overall.terrible", "overall.terrible", "overall.bad", "overall.bad",
        "overall.mediocre", "overall.mediocre", "overall.good", "overall.good", "overall.great", "overall.amazing" };
    // Stars count from 1 and the list from 0, hence the shift by one.
    for (std::int32_t stars = 1; stars <= 10; ++stars)
        EXPECT_EQ(Pens::OverallKey(stars), openings[static_cast<std::size_t>(stars - 1)]) << stars;
    // A score off the scale falls back to the middle opening instead of failing.
    EXPECT_EQ(Pens::OverallKey(11), "overall.mediocre");
}

class ConsoleReviewsTest : public ConsoleRatingFixture { };

TEST_F(ConsoleReviewsTest, LukewarmCriticsNeverExclaim)
{
    PlayerConsole console = MakeConsole();
    FloatDictionary points;
    points.Set("technologyPoints", 0.5f);
    // The exclamation mark is a matter of chance, so one review would prove little. The fixture's
    // sentences contain none, which means that a mark found here was added by GetReview.
    for (int round = 0; round < 200; ++round) {
        for (const std::int32_t stars : { 4, 5, 6 }) {
            const std::string review = Pens::GetReview(stars, console, points);
            EXPECT_EQ(review.find('!'), std::string::npos) << review;
        }
    }
    bool exclaimed = false;
    for (int round = 0; round < 200 && !exclaimed; ++round)
        exclaimed = Pens::GetReview(9, console, points).find('!') != std::string::npos;
    EXPECT_TRUE(exclaimed) << "an enthusiast sometimes does";
}

TEST_F(ConsoleReviewsTest, AReviewOpensWithItsVerdictAndAddsOneRemarkThatApplies)
{
    PlayerConsole console = MakeConsole();
    console.bugs = 5;
    FloatDictionary points;
    points.Set("technologyPoints", -1.5f);
    points.Set("designPoints", -1.5f);
    points.Set("cpuPoints", -0.5f);
    for (int round = 0; round < 50; ++round) {
        const std::string review = Pens::GetReview(2, console, points);
        EXPECT_TRUE(review.rfind("Terrible", 0) == 0) << review;
        // The searches leave out the first letters because a sentence may start with a capital:
        // "any_bugs" finds both "many_bugs" and "Many_bugs".
        const bool remark = review.find("Points.terrible") != std::string::npos
            || review.find("Points.bad") != std::string::npos || review.find("any_bugs") != std::string::npos;
        EXPECT_TRUE(remark) << review;
    }
    EXPECT_EQ(Pens::GetString("no.such.sentence"), "no.such.sentence");
}

TEST_F(ConsoleReviewsTest, ASetOfFourRepeatsNoWordingWhileAnotherRemains)
{
    // Eight stars open with "Good one" or "Good two" and three with "Bad one" or "Bad two". The
    // checks cut the reviews after 8 and 7 characters, so a remark that follows cannot hide a
    // repeated opening.
    const std::array<std::string, 4> reviews = Pens::GetReviews({ 8, 8, 3, 3 }, MakeConsole(), FloatDictionary {});
    // Two wordings of each opening: the two good critics and the two bad ones each use both.
    EXPECT_NE(reviews[0].substr(0, 8), reviews[1].substr(0, 8)) << reviews[0] << " / " << reviews[1];
    EXPECT_NE(reviews[2].substr(0, 7), reviews[3].substr(0, 7)) << reviews[2] << " / " << reviews[3];
}

TEST(ConsoleReviewsTable, EveryKeyHasSeveralWordingsWithoutPlaceholders)
{
    const ConsoleReviewsController pens;
    std::vector<std::string> keys = { "no_bugs", "some_bugs", "many_bugs" };
    for (const char* opening : { "terrible", "bad", "mediocre", "good", "great", "amazing" })
        keys.push_back(std::string("overall.") + opening);
    for (const char* category :
        { "technologyPoints", "designPoints", "cpuPoints", "gpuPoints", "ramPoints", "storagePoints" }) {
        for (const char* band : { "terrible", "bad", "mediocre", "good", "amazing" })
            keys.push_back(std::string(category) + "." + band);
    }
    for (const std::string& key : keys) {
        const auto found = pens.Table().find(key);
        // This has to be an ASSERT, since the lines below read through the iterator.
        ASSERT_NE(found, pens.Table().end()) << key;
        EXPECT_GE(found->second.size(), 3u) << key;
        for (const std::string& sentence : found->second) {
            EXPECT_EQ(sentence.find('{'), std::string::npos) << sentence;
            EXPECT_EQ(sentence.find('!'), std::string::npos) << "a lukewarm critic would exclaim: " << sentence;
        }
    }
    // All 39 keys (3 for bugs, 6 openings and 6 x 5 remarks) were found above, so an equal size
    // rules out extra entries.
    EXPECT_EQ(pens.Table().size(), keys.size()) << "no stray keys";
}

} // namespace
} // namespace brannoch::testing
