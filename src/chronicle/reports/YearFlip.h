#pragma once

#include <string>
#include <vector>

namespace brannoch {

/// The year's digits on the year-end screen: each old digit gives way to the new one below it, and only the digits
/// that change move.
class YearFlip {
public:
    struct Digit {
        std::string from;
        std::string to;
        bool flips = false;

        bool operator==(const Digit&) const = default;
    };

    /// One digit per place of the longer year; a shorter one is padded with blanks on the left.
    static std::vector<Digit> Of(int oldYear, int newYear);
};

} // namespace brannoch
