#pragma once

#include <string>

namespace brannoch {

/// What the console designer asks of the game scene: the staff's speed on a console with every employee counted,
/// and whether a technology is researched (each option is unlocked by the research of its key).
class ConsoleCreationServices {
public:
    virtual ~ConsoleCreationServices() = default;

    virtual float ConsoleStaffSpeed() const = 0;
    virtual bool IsTechnologyResearched(const std::string& key) const = 0;
};

} // namespace brannoch
