/*
 * Compares two years place by place for the flip animation; 2009 to 2010 keeps "2" and "0" and
 * flips the last two digits.
 */
#include "chronicle/reports/YearFlip.h"

#include <algorithm>

namespace brannoch {

std::vector<YearFlip::Digit> YearFlip::Of(int oldYear, int newYear)
{
    std::string from = std::to_string(oldYear);
    std::string to = std::to_string(newYear);
    const std::size_t places = std::max(from.size(), to.size());
    // Left padding lines up the units: 999 to 1000 starts with an empty digit that flips to "1".
    from.insert(0, places - from.size(), ' ');
    to.insert(0, places - to.size(), ' ');
    std::vector<Digit> digits;
    for (std::size_t i = 0; i < places; ++i) {
        const std::string a = from[i] == ' ' ? std::string() : std::string(1, from[i]);
        const std::string b = to[i] == ' ' ? std::string() : std::string(1, to[i]);
        digits.push_back({ a, b, a != b });
    }
    return digits;
}

} // namespace brannoch
