#pragma once

#include "market/companiesapp/CompaniesAppServices.h"

#include <string>
#include <vector>

namespace brannoch {

/// The one text of a company's news on its news page: each item's title and date in bold over its text on one line,
/// the items apart by an empty line.
class CompanyNewsText {
public:
    /// The entries as given, so newest first when the caller orders them so.
    static std::string Compose(const std::vector<CompanyNewsEntry>& entries);
    /// The item's text on one line: its line breaks become ". " and its bold tags go.
    static std::string Flatten(std::string text);
};

} // namespace brannoch
