#pragma once

#include <string>
#include <vector>

namespace brannoch {

/// One quarter of a market simulation as a stacked bar: the quarter's label and its shares side by side.
struct QuarterBars {
    struct Bar {
        /// The bar's place across the row, 0 to 1.
        double start = 0;
        double width = 0;
        /// Position in the tool's colour list; -1 for the "others" bar.
        int colour = 0;
        /// Empty when the bar is too narrow for it.
        std::string text;
        /// The logo's sprite name; empty when none is shown.
        std::string logo;
        /// The text's first figure alone, for a bar drawn too narrow for the whole text.
        std::string shortText;
    };

    std::string label;
    std::vector<Bar> bars;

    /// "Q2 1995" for the quarter that month 4 of 1995 opens.
    static std::string Label(int month, int year);
};

} // namespace brannoch
