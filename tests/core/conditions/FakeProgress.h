/*
 * Answers the questions conditions ask about a company from public fields, which a test may change
 * between two checks. The constructor connects the object and the destructor leaves nothing
 * connected.
 */
#pragma once

#include "core/conditions/GameProgress.h"

#include <map>
#include <set>
#include <string>

namespace brannoch::testing {

/// A company's progress set by hand, connected for the life of the object.
class FakeProgress final : public GameProgress {
public:
    float characterLevel = 1;
    std::set<std::string> researched;
    std::int32_t totalDays = 1;
    std::int32_t employees = 1;
    std::int32_t gamesDeveloped = 0;
    std::map<std::string, std::int32_t> featureLevels;

    FakeProgress() { Connect(this); }
    ~FakeProgress() override { Connect(nullptr); }
    // A copy would not be connected itself, yet destroying it would disconnect the original.
    FakeProgress(const FakeProgress&) = delete;
    FakeProgress& operator=(const FakeProgress&) = delete;

    float CharacterLevel() const override { return characterLevel; }
    bool IsTechnologyResearched(const std::string& key) const override { return researched.count(key) > 0; }
    std::int32_t TotalDays() const override { return totalDays; }
    std::int32_t EmployeesNumber() const override { return employees; }
    std::int32_t GamesDeveloped() const override { return gamesDeveloped; }
    std::int32_t FeatureLevel(const std::string& key) const override
    {
        // Uses find rather than operator[], which would add an entry; a key that was never set
        // reads as level 1.
        const auto it = featureLevels.find(key);
        return it == featureLevels.end() ? 1 : it->second;
    }
};

} // namespace brannoch::testing
