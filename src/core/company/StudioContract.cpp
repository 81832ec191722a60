/*
 * Resets the task info to its defaults at both ends of a contract, so no days or points carry over
 * to the next.
 */
#include "core/company/StudioContract.h"

#include "core/company/CompanyData.h"

namespace brannoch {

void StudioContract::Start(CompanyData& data, const std::string& key)
{
    data.hasTask = true;
    data.taskInfo = TaskInfo();
    data.taskInfo.key = key;
}

void StudioContract::Finish(CompanyData& data)
{
    data.taskInfo = TaskInfo();
    data.hasTask = false;
}

} // namespace brannoch
