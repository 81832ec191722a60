#pragma once

#include "core/balance/BalanceValuesController.h"
#include "core/random/GlobalRandom.h"
#include "market/sales/SalesController.h"
#include "support/OwnDataFolder.h"

#include <gtest/gtest.h>

namespace brannoch::testing {

/// A developer tool's world outside play: a data folder of the test's own, the tunable values at their defaults,
/// the global sales multipliers at 1 and a seeded interface generator.
class ToolTest : public ::testing::Test {
protected:
    ToolTest()
    {
        BalanceValuesController::Reset();
        SalesController::ResetMultipliers();
        GlobalRandom::Seed(1995);
    }
    ~ToolTest() override { BalanceValuesController::Reset(); }

    OwnDataFolder folder;
};

} // namespace brannoch::testing
