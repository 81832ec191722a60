#pragma once

#include "core/scenes/DataLoadingOrderController.h"

#include <vector>

namespace brannoch {

class GameWorld;

/// The order in which the game scene's components read the loaded slot.
std::vector<DataLoadingOrderController::Step> LoadOrder(GameWorld& world);

} // namespace brannoch
