/*
 * Names a quarter by its month, so months 4 to 6 give "Q2".
 */
#include "tools/QuarterBars.h"

#include <string>

namespace brannoch {

std::string QuarterBars::Label(int month, int year)
{
    return "Q" + std::to_string((month - 1) / 3 + 1) + " " + std::to_string(year);
}

} // namespace brannoch
