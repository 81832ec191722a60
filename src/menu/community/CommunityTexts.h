#pragma once

#include <map>
#include <string>

namespace brannoch {

/// The texts of the community pages in the player's language.
class CommunityTexts {
public:
    /// The entry of the current language, else of "en", else empty text.
    static std::string InLanguage(const std::map<std::string, std::string>& texts);
    /// The same, with each backslash-and-"n" mark made a line break.
    static std::string Body(const std::map<std::string, std::string>& texts);
};

} // namespace brannoch
