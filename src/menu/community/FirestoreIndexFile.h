#pragma once

#include <string>
#include <vector>

namespace brannoch {

/// The keys of the published announcements and update logs, from which the menu decides what is new.
struct FirestoreIndexFile {
    std::vector<std::string> announcements;
    std::vector<std::string> updateLogs;
};

} // namespace brannoch
