/*
 * Connects the development code to the rest of the game scene by forwarding each request to its
 * owner. The prototyping, pre-production and production stages are reached as singletons, while
 * post-production, release, the cards, the workday and the development day are reached through the
 * game world. The link keeps no progress of its own, so the order of the stages rests with the
 * caller.
 */
#include "app/world/DevelopmentLink.h"

#include "app/world/GameWorld.h"
#include "core/services/AnalyticsController.h"
#include "development/cards/ProjectCards.h"
#include "development/day/DevelopmentController.h"
#include "development/postproduction/PostProductionStageController.h"
#include "development/preproduction/PreProductionStageController.h"
#include "development/process/SideProcessDay.h"
#include "development/production/ProductionStageController.h"
#include "development/prototyping/PrototypingStageController.h"
#include "development/release/ReleaseStageController.h"
#include "development/workday/EmployeesWorkday.h"
#include "market/awards/AwardsController.h"
#include "platform/log/Log.h"
#include "studio/employees/EmployeesController.h"

namespace brannoch {

float DevelopmentLink::StaffSpeed(bool activeOnly, bool postProduction, bool forConsole) const
{
    return _world.StaffSpeed(activeOnly, postProduction, forConsole);
}

bool DevelopmentLink::AnyEmployeeWorking() const
{
    return EmployeesController::CheckWorkingEmployees();
}

bool DevelopmentLink::AwardsShown() const
{
    return AwardsController::AwardsShown();
}

void DevelopmentLink::StartPrototypingMiniGame()
{
    PrototypingStageController::Instance().StartPrototypingMiniGame();
}

void DevelopmentLink::FinishPrototypingStage()
{
    PrototypingStageController::Instance().FinishPrototypingStage();
}

void DevelopmentLink::StartPreProductionStage()
{
    PreProductionStageController::Instance().StartPreProductionStage();
}

void DevelopmentLink::StartProductionStage()
{
    ProductionStageController::Instance().StartProductionStage();
}

void DevelopmentLink::LogStageCompleted(const std::string& stage)
{
    AnalyticsController::LogStageCompleted(stage);
}

bool DevelopmentLink::StartPostProduction()
{
    // Unlike the other stage starts, this one reports back: the bool is the post-production
    // controller's own answer.
    return _world.PostProduction().StartPostProduction();
}

void DevelopmentLink::ReleaseGame()
{
    _world.Release().ReleaseGame();
}

void DevelopmentLink::ProjectChanged(bool aspects)
{
    _world.Cards().Project().UpdateValue();
    // The project card's values are refreshed on every change; the aspects panel is enabled only
    // on request, and after that refresh.
    if (aspects)
        _world.Cards().Project().EnableAspectsPanel();
}

void DevelopmentLink::RefreshCards()
{
    _world.Cards().StartUpdateValue();
}

void DevelopmentLink::EmployeesUpdate()
{
    // The multipliers are fetched on each call, so the workday gets the project's present values
    // and not a copy kept here.
    _world.Workday().EmployeesUpdate(_world.Development().ProjectMultipliers());
}

void DevelopmentLink::UpdateDevelopmentProcess()
{
    // This call, UpdateTask and UpdateConsoleDevelopment all act on the world's DevelopmentDay;
    // nothing here enforces an order among them.
    _world.DevelopmentDay().UpdateDevelopmentProcess();
}

void DevelopmentLink::UpdateTask()
{
    _world.DevelopmentDay().UpdateTask();
}

void DevelopmentLink::UpdateConsoleDevelopment()
{
    _world.DevelopmentDay().UpdateConsoleDevelopment();
}

} // namespace brannoch
