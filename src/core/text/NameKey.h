#pragma once

#include <string>
#include <string_view>

namespace brannoch {

/// How a new title is told apart from the ones already taken: the white space around it and its case do not count.
class NameKey {
public:
    /// The name without the white space around it, in lower case.
    static std::string Of(std::string_view name);
    /// Whether `title` gives `key` (a result of `Of`), without building its copy.
    static bool Matches(std::string_view title, std::string_view key);
};

} // namespace brannoch
