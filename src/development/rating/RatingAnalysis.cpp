/*
 * Turns a rating analysis into one line of text and back, with each of its two maps written as a
 * record of its own.
 */
#include "development/rating/RatingAnalysis.h"

#include "core/saves/RecordJson.h"

#include <string_view>

namespace brannoch {

std::string RatingAnalysis::ToText() const
{
    return RecordJson::Write(inputs).dump() + "|" + RecordJson::Write(points).dump();
}

RatingAnalysis RatingAnalysis::FromText(const std::string& text)
{
    RatingAnalysis analysis;
    // Only the first bar splits the text; all after it belongs to the points.
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos)
        return analysis;
    RecordJson::Read(RecordJson::Parse(std::string_view(text).substr(0, bar)), analysis.inputs, "inputs");
    RecordJson::Read(RecordJson::Parse(std::string_view(text).substr(bar + 1)), analysis.points, "points");
    return analysis;
}

} // namespace brannoch
