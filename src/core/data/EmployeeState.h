/*
 * Keeps the status flags, study progress and aspect duty of a staff member as plain data, compared
 * as a whole and visited by name through Fields. The flags are independent members, so setting one
 * leaves the others as they were.
 */
#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// Where a member of staff stands: hired, on holiday, studying, and which aspect of the game in development they
/// answer for.
struct EmployeeState {
    bool hired = false;
    bool onHoliday = false;
    float holidayEfficiency = 0;
    bool onStudy = false;
    std::int32_t studyLength = 0;
    std::int32_t studyDaysPassed = 0;
    std::int32_t studyAddTechnology = 0;
    std::int32_t studyAddDesign = 0;
    std::vector<std::string> completedStudies;
    // Starts at -1 rather than 0, so a fresh state differs from one that holds 0, the index of the
    // first entry in DataManager::GAME_ASPECTS.
    std::int32_t developmentAspectResponsible = -1;
    std::int32_t developmentAspectEnergyUsed = 0;

    bool operator==(const EmployeeState&) const = default;

    // The visit follows the order of this list, and the text passed is the name a visitor sees.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("hired", self.hired);
        field("onHoliday", self.onHoliday);
        field("holidayEfficiency", self.holidayEfficiency);
        field("onStudy", self.onStudy);
        field("studyLength", self.studyLength);
        field("studyDaysPassed", self.studyDaysPassed);
        field("studyAddTechnology", self.studyAddTechnology);
        field("studyAddDesign", self.studyAddDesign);
        field("completedStudies", self.completedStudies);
        field("developmentAspectResponsible", self.developmentAspectResponsible);
        field("developmentAspectEnergyUsed", self.developmentAspectEnergyUsed);
    }
};

} // namespace brannoch
