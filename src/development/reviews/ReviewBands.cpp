/*
 * Turns a measured value and a critic's stars into the word band of a remark, or into none when
 * that critic stays silent. The value picks a range first and the stars then pick the tone within
 * it, while ByScore and ByScoreNeutral choose a sentence key from the stars alone.
 */
#include "development/reviews/ReviewBands.h"

namespace brannoch {

ReviewBands::Band ReviewBands::OfPoints(float points, std::int32_t stars, const Thresholds& limits)
{
    if (limits.highExclusive ? points > limits.high : points >= limits.high)
        return stars >= 7 ? Band("amazing") : std::nullopt;
    if (points >= limits.low) {
        // With the Technology limits, 0.2 points are "mediocre" for 3 to 7 stars, "good" from 8
        // and not mentioned below 3.
        if (points < limits.middle && stars >= 3 && stars <= 7)
            return "mediocre";
        return stars >= 5 ? Band("good") : std::nullopt;
    }
    if (points < limits.negative && stars <= 4)
        return "terrible";
    if (stars <= 6)
        return "bad";
    return stars == 7 ? "mediocre" : "good";
}

ReviewBands::Band ReviewBands::OfCompatibility(std::int32_t compatibility, std::int32_t stars)
{
    if (compatibility >= 81)
        return stars >= 7 ? Band("amazing") : std::nullopt;
    if (compatibility >= 66)
        return stars >= 5 ? Band("good") : std::nullopt;
    if (compatibility >= 31) {
        // A value of 40 is "bad" up to 6 stars, "mediocre" at 7 and "good" from 8; a value of 50
        // is "mediocre" from 3 to 7 stars and gets no remark below 3.
        if (compatibility <= 45 && stars <= 6)
            return "bad";
        if (stars >= 8)
            return "good";
        return stars >= 3 ? Band("mediocre") : std::nullopt;
    }
    if (stars <= 4)
        return "terrible";
    if (stars <= 6)
        return "bad";
    return stars == 7 ? "mediocre" : "good";
}

std::string ReviewBands::ByScore(const std::string& key, std::int32_t stars)
{
    if (stars < 5)
        return key + ".bad";
    if (stars > 6)
        return key + ".good";
    return key;
}

std::string ReviewBands::ByScoreNeutral(const std::string& key, std::int32_t stars)
{
    if (stars < 5)
        return key + ".bad";
    if (stars < 7)
        return key + ".neutral";
    return key + ".good";
}

} // namespace brannoch
