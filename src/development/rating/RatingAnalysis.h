#pragma once

#include "core/saves/SerializableDictionary.h"

#include <string>

namespace brannoch {

/// A stored rating analysis: the measured inputs and the points by factor, ending with "rating". Stored as the
/// inputs' record, "|", and the points' record.
struct RatingAnalysis {
    FloatDictionary inputs;
    FloatDictionary points;

    std::string ToText() const;
    /// Two empty maps for a text without "|".
    static RatingAnalysis FromText(const std::string& text);
};

} // namespace brannoch
