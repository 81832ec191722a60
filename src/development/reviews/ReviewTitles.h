#pragma once

#include <string>

namespace brannoch {

/// The names a review gives the game's themes, genres and graphics technology, in the player's language.
class ReviewTitles {
public:
    static std::string Text(const std::string& key);
    static std::string Theme(const std::string& key);
    static std::string Genre(const std::string& key);
    static std::string GraphicsTechnology(const std::string& key);
};

} // namespace brannoch
