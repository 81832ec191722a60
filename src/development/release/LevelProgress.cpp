/*
 * Splits the two real levels into whole levels and bar fractions, from which the row's texts are
 * built.
 */
#include "development/release/LevelProgress.h"

#include "core/balance/Conversions.h"
#include "core/text/LanguageController.h"

#include <fmt/format.h>

namespace brannoch {

std::int32_t LevelProgress::StartLevel() const
{
    return Conversions::Truncate(start);
}

std::int32_t LevelProgress::EndLevel() const
{
    return Conversions::Truncate(end);
}

float LevelProgress::StartFraction() const
{
    return start - static_cast<float>(StartLevel());
}

// From 3.25 to 4.5 the bar runs from 0.25 to 1; the 0.5 within level 4 is not shown.
float LevelProgress::EndFraction() const
{
    return LevelUp() ? 1.0f : end - static_cast<float>(EndLevel());
}

std::string LevelProgress::StartText() const
{
    // The pattern is known only at run time, so a malformed one throws here instead of failing the
    // build.
    return fmt::format(fmt::runtime(LanguageController::GetString("level_short")), StartLevel());
}

std::string LevelProgress::FinalText() const
{
    return LevelUp() ? fmt::format("{} -> {}", StartText(), EndLevel()) : StartText();
}

} // namespace brannoch
