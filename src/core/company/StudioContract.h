#pragma once

#include <string>

namespace brannoch {

struct CompanyData;

/// The one contract the studio may work on, kept in the company record: taking one on starts its work afresh, and
/// finishing or giving it up leaves no trace of it.
class StudioContract {
public:
    static void Start(CompanyData& data, const std::string& key);
    static void Finish(CompanyData& data);
};

} // namespace brannoch
