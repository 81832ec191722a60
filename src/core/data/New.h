#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A news item of the feed: localisation keys of its title and body formats and the values that fill them.
struct New {
    std::string type;
    std::string title;
    std::string text;
    std::string icon;
    std::string date;
    std::vector<std::string> parameters;
    bool isRead = false;

    bool operator==(const New&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("type", self.type);
        field("title", self.title);
        field("text", self.text);
        field("icon", self.icon);
        field("date", self.date);
        field("parameters", self.parameters);
        field("isRead", self.isRead);
    }
};

} // namespace brannoch
