#pragma once

#include <QString>

#include <cstdint>

namespace brannoch {

/// What the employees app shows of the whole staff and its candidate search: the average skills, the payroll, the
/// automatic holidays, the search under way and the candidates it found. Empty while there is no staff.
class StaffFigureTexts {
public:
    static QString AverageTechnology();
    static QString AverageDesign();
    static double AverageTechnologyShare();
    static double AverageDesignShare();
    static QString TotalSalary();
    static QString AutoHoliday();
    /// The search's days left; empty while none runs.
    static QString Searching();
    static QString Budget(std::int64_t money);
    static QString Found();
};

} // namespace brannoch
