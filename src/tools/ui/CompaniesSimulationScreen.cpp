/*
 * Runs the companies simulation on freshly loaded companies and charts its quarters.
 */
#include "CompaniesSimulationScreen.h"

#include "tools/CompaniesSimulation.h"

namespace brannoch {

CompaniesSimulationScreen::CompaniesSimulationScreen(QObject* parent)
    : ToolScreen(CompaniesSimulation::TunableKeys(), parent)
{ }

void CompaniesSimulationScreen::Simulate()
{
    const CompaniesSimulation::Result result
        = CompaniesSimulation::Run(CompaniesSimulation::LoadCompanies(), BarColours);
    // Charted before the error check, so quarters returned by a stopped run still appear beside
    // the message.
    ShowQuarters(result.quarters);
    if (!result.error.empty())
        SetError("The simulation stopped: " + result.error);
}

} // namespace brannoch
