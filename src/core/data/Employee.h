/*
 * Holds one staff member as plain data with default values, and lists the members by name through
 * Fields. The callable given to Fields gets each name with a reference to its member, and the
 * nested EmployeeState arrives as one field among the others. The struct stores whatever it is
 * given, so code that raises a skill has to keep it within its potential.
 */
#pragma once

#include "core/data/EmployeeState.h"
#include "core/data/EmployeeType.h"
#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// A member of staff; the first of the staff list is the player's own character. Skills grow toward their
/// potentials and never beyond them.
struct Employee {
    std::string name;
    std::int32_t gender = 0;
    std::int32_t age = 0;
    std::int64_t salary = 0;
    std::int32_t portrait = 0;
    EmployeeType type = EmployeeType::Universal;
    // A fraction against a whole-number potential, so a skill can stand between points: 41.5 is
    // still below a potential of 42.
    float technology = 0;
    std::int32_t technologyPotential = 0;
    std::int32_t technologyCooldown = 0;
    float design = 0;
    std::int32_t designPotential = 0;
    std::int32_t designCooldown = 0;
    float level = 1;
    std::int32_t researchingCooldown = 0;
    std::int32_t bugsCooldown = 0;
    std::int32_t bugFixCooldown = 0;
    float energy = 100;
    EmployeeState state;

    bool operator==(const Employee&) const = default;

    // Self may be const or not, so one list hands out read-only or writable references. A new
    // member has to be added here by hand, while operator== picks it up by itself.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("name", self.name);
        field("gender", self.gender);
        field("age", self.age);
        field("salary", self.salary);
        field("portrait", self.portrait);
        field("type", self.type);
        field("technology", self.technology);
        field("technologyPotential", self.technologyPotential);
        field("technologyCooldown", self.technologyCooldown);
        field("design", self.design);
        field("designPotential", self.designPotential);
        field("designCooldown", self.designCooldown);
        field("level", self.level);
        field("researchingCooldown", self.researchingCooldown);
        field("bugsCooldown", self.bugsCooldown);
        field("bugFixCooldown", self.bugFixCooldown);
        field("energy", self.energy);
        field("state", self.state);
    }
};

} // namespace brannoch
