/*
 * Charts the platforms simulation once and keeps that chart afterwards.
 */
#include "PlatformsPopularityScreen.h"

#include "tools/PlatformsPopularitySimulation.h"

namespace brannoch {

PlatformsPopularityScreen::PlatformsPopularityScreen(QObject* parent)
    : ToolScreen({}, parent)
{ }

void PlatformsPopularityScreen::Simulate()
{
    if (_initialized)
        return;
    ShowQuarters(PlatformsPopularitySimulation::Run(PlatformsPopularitySimulation::LoadPlatforms(), BarColours));
    // Set last, so a run that throws is tried again next time.
    _initialized = true;
}

} // namespace brannoch
