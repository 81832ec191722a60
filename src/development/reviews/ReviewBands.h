#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

/// How a critic of a given score speaks of what they measured: the band ("amazing", "good", "mediocre", "bad",
/// "terrible") of a remark's sentence, or none when a critic of that score would not mention it. A critic who liked
/// the game finds good words even for its weak sides, and a harsh one says nothing of what went well.
class ReviewBands {
public:
    using Band = std::optional<std::string>;

    /// The limits at which points count as outstanding, fine or poor.
    struct Thresholds {
        float high;
        float middle;
        float low;
        float negative;
        /// Points equal to `high` are not yet outstanding; false when left out.
        bool highExclusive;
    };

    static constexpr Thresholds Technology { 1, 0.5f, 0, -0.5f };
    static constexpr Thresholds Aspect { 0.6f, 0.3f, 0.1f, -0.4f };
    static constexpr Thresholds Sequel { 0.6f, 0.3f, 0, -0.3f, true };

    static Band OfPoints(float points, std::int32_t stars, const Thresholds& limits);
    /// The same for a compatibility of 0 to 100.
    static Band OfCompatibility(std::int32_t compatibility, std::int32_t stars);

    /// The key with ".bad" below 5, ".good" above 6, the plain sentence between.
    static std::string ByScore(const std::string& key, std::int32_t stars);
    /// The key with ".bad" below 5, ".neutral" for 5 and 6, ".good" from 7.
    static std::string ByScoreNeutral(const std::string& key, std::int32_t stars);

    /// The first candidate, best compatibility first, about which a critic of that score has something to say.
    template <typename Candidate>
    static std::optional<std::pair<Candidate, std::string>> FirstWithBand(
        std::vector<std::pair<Candidate, std::int32_t>> candidates, std::int32_t stars)
    {
        std::stable_sort(
            candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [candidate, compatibility] : candidates) {
            if (Band band = OfCompatibility(compatibility, stars))
                return std::make_pair(candidate, *band);
        }
        return std::nullopt;
    }
};

} // namespace brannoch
