/*
 * Turns a condition text into an object in one pass: Parse splits it at the points, picks the
 * class by the first piece and hands over the rest as strings. Classes such as
 * CharacterLevelCondition call ParseNumber while they are constructed, so a bad number surfaces in
 * Parse and not later in IsMet. An unknown type gives null but a known type with bad arguments
 * throws, and callers have to handle both.
 */
#include "core/conditions/GameCondition.h"

#include "core/conditions/CharacterLevelCondition.h"
#include "core/conditions/ConditionFormatError.h"
#include "core/conditions/DatePassedCondition.h"
#include "core/conditions/EmployeesNumberCondition.h"
#include "core/conditions/FeatureLevelCondition.h"
#include "core/conditions/GameDaysPassedCondition.h"
#include "core/conditions/GamesDevelopedCondition.h"
#include "core/conditions/TechnologyResearchedCondition.h"

#include <charconv>

namespace brannoch {

namespace {
// Empty pieces are kept, so "a..b" gives three and an empty text gives one. The result therefore
// has at least one piece, which lets Parse call front() without a test.
std::vector<std::string> SplitAtPoints(std::string_view text)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t point = text.find('.', start);
        // When no point is left, npos as the length takes everything to the end.
        pieces.emplace_back(text.substr(start, point == std::string_view::npos ? point : point - start));
        if (point == std::string_view::npos)
            return pieces;
        start = point + 1;
    }
}

/// The argument piece at `index`; a condition without it cannot be read.
const std::string& Piece(const std::vector<std::string>& pieces, std::size_t index, std::string_view text)
{
    if (index >= pieces.size())
        throw ConditionFormatError("The condition \"" + std::string(text) + "\" lacks an argument");
    return pieces[index];
}

/// Every piece after the type, joined again: keys and dates may contain points themselves.
std::string Rest(const std::vector<std::string>& pieces, std::string_view text)
{
    std::string rest = Piece(pieces, 1, text);
    for (std::size_t i = 2; i < pieces.size(); ++i)
        rest += "." + pieces[i];
    return rest;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
} // namespace

std::int32_t GameCondition::ParseNumber(std::string_view text)
{
    // std::from_chars skips no blanks and accepts no leading plus, so both are removed by hand
    // first.
    std::string_view digits = text;
    while (!digits.empty() && IsBlank(digits.front()))
        digits.remove_prefix(1);
    while (!digits.empty() && IsBlank(digits.back()))
        digits.remove_suffix(1);
    // Remembered so that "+-5" is refused; with the plus gone, the rest would read as -5.
    bool plus = false;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        plus = true;
    }
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The end test refuses trailing characters, as in "12a", and the error code reports a number
    // too large for 32 bits.
    if (digits.empty() || (plus && digits.front() == '-') || error != std::errc()
        || end != digits.data() + digits.size())
        throw ConditionFormatError("\"" + std::string(text) + "\" is not a whole number of a condition");
    return number;
}

std::unique_ptr<GameCondition> GameCondition::Parse(std::string_view text)
{
    const std::vector<std::string> pieces = SplitAtPoints(text);
    const std::string& type = pieces.front();
    if (type == "character_level")
        return std::make_unique<CharacterLevelCondition>(Piece(pieces, 1, text));
    // Rest keeps points inside the argument: "date_passed.05.03.1998" splits into four pieces and
    // is joined again to "05.03.1998".
    if (type == "technology_researched")
        return std::make_unique<TechnologyResearchedCondition>(Rest(pieces, text));
    if (type == "game_days_passed")
        return std::make_unique<GameDaysPassedCondition>(Piece(pieces, 1, text));
    if (type == "employees_number")
        return std::make_unique<EmployeesNumberCondition>(Piece(pieces, 1, text));
    // Just the piece at index 1 is read, so "games_developed.3.9" counts as 3.
    if (type == "games_developed")
        return std::make_unique<GamesDevelopedCondition>(Piece(pieces, 1, text));
    if (type == "date_passed")
        return std::make_unique<DatePassedCondition>(Rest(pieces, text));
    // The number is taken from index 2, so the key must be a single piece without points.
    if (type == "feature_level")
        return std::make_unique<FeatureLevelCondition>(Piece(pieces, 1, text), Piece(pieces, 2, text));
    // Also reached by an empty text, whose one piece is empty.
    return nullptr;
}

} // namespace brannoch
