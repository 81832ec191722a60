/*
 * A plain data record whose members are listed a second time in Fields, through which generic code
 * visits them by name.
 */
#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A rival company: its value, fans and monthly history, the games it released and the consoles it makes.
struct Company {
    std::string key;
    std::string title;
    std::string logo;
    std::string country = "California, US";
    std::int64_t companyPrice = 0;
    std::int64_t fans = 0;
    std::vector<std::int64_t> revenue;
    std::vector<std::int64_t> priceHistory;
    std::string establishmentDate = "01.01.1994";
    bool bought = false;
    std::int32_t buyDelay = 0;
    std::vector<std::string> games;
    std::vector<std::string> consoles;
    std::vector<std::int32_t> news;

    // Memberwise, so the whole history and the order of the lists count towards equality.
    bool operator==(const Company&) const = default;

    // Self is deduced, so a single list serves both const and mutable records. A new member must
    // be added here too: without it the visitor passes the member by, although operator== still
    // compares it. Changing a name string changes the name under which the visitor sees the value.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("key", self.key);
        field("title", self.title);
        field("logo", self.logo);
        field("country", self.country);
        field("companyPrice", self.companyPrice);
        field("fans", self.fans);
        field("revenue", self.revenue);
        field("priceHistory", self.priceHistory);
        field("establishmentDate", self.establishmentDate);
        field("bought", self.bought);
        field("buyDelay", self.buyDelay);
        field("games", self.games);
        field("consoles", self.consoles);
        field("news", self.news);
    }
};

} // namespace brannoch
