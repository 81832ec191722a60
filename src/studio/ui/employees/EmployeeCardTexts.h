#pragma once

#include <QColor>
#include <QString>

namespace brannoch {

struct Employee;

/// What the employees app's card shows of one person, a hired one or a candidate: every text is empty and every
/// share 0 when nobody is shown.
class EmployeeCardTexts {
public:
    /// A skill against the best a person can reach, from 0 to 1.
    static double SkillShare(float value, float best);

    static QString Name(const Employee* person);
    static QString Age(const Employee* person);
    static QString Portrait(const Employee* person);
    static QString Salary(const Employee* person);
    static QString Technology(const Employee* person);
    static QString Design(const Employee* person);
    static double TechnologyShare(const Employee* person);
    static double DesignShare(const Employee* person);
    static double Energy(const Employee* person);
    static QString EnergyText(const Employee* person);
    /// 0 exhausted, 1 tired, 2 rested.
    /// The energy ramp every screen that shows energy uses.
    static QColor EnergyColor(const Employee* person);
    static QString Level(const Employee* person);
    static double LevelFraction(const Employee* person);
    static double StudyProgress(const Employee* person);
    static QString HireText(const Employee* person);
    /// The fire button's text: the cost once armed.
    static QString FireText(const Employee* person, bool armed);
};

} // namespace brannoch
