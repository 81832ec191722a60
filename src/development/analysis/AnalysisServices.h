#pragma once

#include <string>

namespace brannoch {

/// What an analysis needs of the rest of the studio: how fast the staff works and what it has researched.
class AnalysisServices {
public:
    virtual ~AnalysisServices() = default;

    /// How much faster than one person the staff works.
    virtual float StaffSpeed(bool activeOnly, bool postProduction, bool forConsole) const = 0;
    virtual bool IsTechnologyResearched(const std::string& key) const = 0;
};

} // namespace brannoch
