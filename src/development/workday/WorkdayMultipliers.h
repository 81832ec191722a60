#pragma once

#include <array>

namespace brannoch {

/// The project's factors on the staff's output for one day, set by the development step before the staff works.
/// A contract or a console project works with the six project factors at 1.
struct WorkdayMultipliers {
    float featureLevels = 1;
    float featurePrice = 1;
    float engine = 1;
    float stage = 1;
    float technology = 1;
    float design = 1;
    /// Gameplay, visuals, narrative, polish.
    std::array<float, 4> aspectManagement { 1, 1, 1, 1 };
    /// The company's own factors on technology and design points and on console growth.
    float technologyPoints = 1;
    float designPoints = 1;
    float consoleGrowth = 1;

    /// The six project factors back at 1, the others as they are.
    void ResetProjectFactors() { featureLevels = featurePrice = engine = stage = technology = design = 1; }
};

} // namespace brannoch
