/*
 * Checks the inputs, then builds a complete project and moves it into the record, replacing the
 * one held there.
 */
#include "core/company/StudioConsoleProject.h"

#include "core/company/CompanyData.h"

#include <stdexcept>
#include <utility>

namespace brannoch {

void StudioConsoleProject::Start(CompanyData& data, PlayerConsole console, int days, float speed)
{
    // In this form the test also rejects NaN, which speed <= 0 would let through.
    if (days <= 0 || !(speed > 0))
        throw std::invalid_argument("A console project needs days and a staff speed above 0");
    ConsoleProjectInfo info;
    info.hasProject = true;
    info.console = std::move(console);
    info.progress = 0;
    // 20 days at speed 2 store 100 / 20 / 2 = 2.5.
    info.addProgress = 100.0f / static_cast<float>(days) / speed;
    data.consoleProjectInfo = std::move(info);
}

} // namespace brannoch
