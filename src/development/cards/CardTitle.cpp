/*
 * Writes a title with its percent in brackets: a whole 42 ends in "(42%)", a float 2.5 in
 * "(2.5%)".
 */
#include "development/cards/CardTitle.h"

#include <fmt/format.h>

namespace brannoch {

std::string CardTitle::WithPercent(const std::string& title, std::int32_t percent)
{
    return fmt::format("{0} ({1}%)", title, percent);
}

std::string CardTitle::WithPercent(const std::string& title, float percent)
{
    return fmt::format("{0} ({1}%)", title, percent);
}

} // namespace brannoch
