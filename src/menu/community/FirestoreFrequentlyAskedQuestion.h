#pragma once

#include <map>
#include <string>

namespace brannoch {

/// A question players ask, with the studio's answer, each by language code.
struct FirestoreFrequentlyAskedQuestion {
    std::map<std::string, std::string> question;
    std::map<std::string, std::string> answer;
};

} // namespace brannoch
