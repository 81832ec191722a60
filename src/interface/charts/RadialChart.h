#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brannoch {

/// A pie of shares: the statistics screen's expenses, income and copies, the split of development effort between
/// the four aspects, and the rating categories at release.
class RadialChart {
public:
    /// One section: the part of the circle it fills, and how far it is turned clockwise from the top, in degrees.
    struct Section {
        float fill;
        float turn;
    };

    /// Each value over their sum. A sum of 0 has no shares, so the chart draws no sections.
    static std::vector<float> Shares(std::span<const std::int32_t> values);
    static std::vector<float> Shares(std::span<const std::int64_t> values);

    /// The sections for these shares, each starting where the previous one ends. Shares that do not add up to 1
    /// are drawn as they are, after a line in the log.
    static std::vector<Section> Sections(std::span<const float> shares);
};

} // namespace brannoch
