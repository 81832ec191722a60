#pragma once

#include "core/data/Achievement.h"

#include <cstddef>
#include <string>
#include <vector>

namespace brannoch {

/// The list of the achievements app: one row per achievement, or per group of stages ("group.stage" keys), in the
/// order of the definitions, with a heading in front of the first row of each category. A stage row draws its
/// stages as a ring of segments around the icon, the collected ones lit, and shows the stage the player works on.
class AchievementRows {
public:
    /// One segment of a stage ring: its turn about the centre in degrees (negative turns clockwise) and the share of
    /// the full circle it fills.
    struct Segment {
        float rotation = 0;
        float fill = 0;
        bool active = false;

        bool operator==(const Segment&) const = default;
    };
    struct Row {
        /// Indices of the definitions; one for a single achievement, the group's stages in order otherwise.
        std::vector<std::size_t> definitions;
        bool multiStage = false;
    };
    struct Heading {
        Achievement::Category category = Achievement::Category::BusinessFinancial;
        /// The row it stands in front of.
        std::size_t row = 0;
    };
    struct Layout {
        std::vector<Row> rows;
        std::vector<Heading> headings;
    };
    /// What a row shows now.
    struct View {
        std::string icon;
        std::string title;
        /// 0 to 1.
        float bar = 0;
        std::string progressText;
        bool collected = false;
        bool veiled = false;
        /// The stage shown, from 0, and the number of stages (1 for a single achievement).
        std::size_t stage = 0;
        std::size_t stages = 1;
        /// The ring of a stage row, and the overlay that fills the current stage's segment.
        std::vector<Segment> segments;
        Segment overlay;
    };

    static Layout Build(const std::vector<Achievement>& definitions);
    static View Show(const Row& row, const std::vector<Achievement>& definitions, const Achievement::Values& values);
    /// The ring of `stages` segments with small gaps between them.
    static std::vector<Segment> Arrange(std::size_t stages);
    /// The app's heading: "Collected: 7 / 20 (35%)".
    static std::string HeadingText(const std::vector<Achievement>& definitions, const FloatDictionary& progress);
    /// The collected share of the definitions, 0 to 1; 0 without any.
    static double CollectedShare(const std::vector<Achievement>& definitions, const FloatDictionary& progress);
    /// How many of a category's achievements are collected.
    struct CategoryCount {
        Achievement::Category category = Achievement::Category::BusinessFinancial;
        std::size_t collected = 0;
        std::size_t total = 0;
    };
    /// The categories in the order of the definitions.
    static std::vector<CategoryCount> CountByCategory(
        const std::vector<Achievement>& definitions, const FloatDictionary& progress);
    /// The text key of a category's heading.
    static std::string CategoryKey(Achievement::Category category);

private:
    static View ShowSingle(const Achievement& definition, const Achievement::Values& values);
};

} // namespace brannoch
