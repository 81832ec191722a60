#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace brannoch {

/// An announcement or an update log of the community pages, as read from the studio's documents. Only in memory.
struct FirestoreAnnouncement {
    std::string key;
    std::string previewImageLink;
    std::map<std::string, std::string> titles;
    std::string date;
    std::string author;
    std::map<std::string, std::string> texts;
    std::optional<std::string> link;
    std::map<std::string, std::string> linkTitles;
    std::int32_t views = 0;
    std::int32_t likes = 0;
};

} // namespace brannoch
