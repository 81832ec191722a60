#pragma once

#include "core/time/PeriodStep.h"

namespace brannoch {

/// What every game day of the game scene runs, period by period, in the fixed order of the simulation. Each
/// component adds its step at its place in these lists when it joins the game.
DaySteps PeriodSteps();

} // namespace brannoch
