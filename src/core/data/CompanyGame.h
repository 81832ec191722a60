/*
 * A plain data record that pairs its members with names in Fields, so that generic code can visit
 * them without knowing the type.
 */
#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A game released by a rival company.
struct CompanyGame {
    std::string key;
    std::string title;
    std::vector<std::string> genres;
    std::vector<std::string> themes;
    std::vector<std::string> platforms;
    std::string targetAudience;
    std::string gameSize;
    std::string graphicsTechnology;
    std::string logo;
    std::string developer;
    std::string releaseDate;
    // Without the initialiser a default-constructed record would hold an indeterminate float.
    float rating = 0;
    std::vector<std::string> awards;

    // Compares the rating exactly, with no tolerance for rounding.
    bool operator==(const CompanyGame&) const = default;

    // The visitor gets each member by reference, const or not as Self is. Members and names must
    // stay in step, since nothing checks one against the other.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("title", self.title);
        field("genres", self.genres);
        field("themes", self.themes);
        field("platforms", self.platforms);
        field("targetAudience", self.targetAudience);
        field("gameSize", self.gameSize);
        field("graphicsTechnology", self.graphicsTechnology);
        field("logo", self.logo);
        field("developer", self.developer);
        field("releaseDate", self.releaseDate);
        field("rating", self.rating);
        field("awards", self.awards);
    }
};

} // namespace brannoch
