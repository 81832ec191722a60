#pragma once

#include <string>

namespace brannoch {

/// Whether a new studio's name is free: no company of the catalogue may be founded twice.
class CompanyNameCheck {
public:
    /// True when the name, trimmed and lower-cased, equals no company title of the "companies" table (trimmed and
    /// lower-cased), whenever that company was founded. A table that cannot be read refuses nothing.
    static bool StartCheckNameUnique(const std::string& title);
};

} // namespace brannoch
