#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

/// One pairing that a finished analysis revealed: what the results panel shows of it and what the books' game
/// analysis keeps (the two halves with their pictures, and whether each half is a text key).
struct AnalysisFinding {
    /// "themeAndGenre", "genreAndPlatform", "genreAndAspect", "themeAndTargetAudience", "keyFeatures",
    /// "keyFeatureAndGenre" or "platformAndTargetAudience".
    std::string kind;
    /// The pairing as the knowledge keeps it.
    std::string pair;
    /// The two halves as the player reads them, joined with " + ".
    std::string label;
    /// A compatibility 0 to 100, or an aspect's importance for the genre.
    std::int32_t compatibility = 60;
    bool isImportance = false;
    std::string key1;
    std::string icon1;
    std::string key2;
    std::string icon2;
    bool useLocalization1 = true;
    bool useLocalization2 = true;

    bool operator==(const AnalysisFinding&) const = default;
};

} // namespace brannoch
