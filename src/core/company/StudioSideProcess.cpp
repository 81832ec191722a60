/*
 * Runs one timed process through fields of the company record. Start fills them all and overwrites
 * a process that is still running, so a caller that minds must check the flag first. DailyUpdate
 * counts the days and at the end drops just the flag, which leaves the title, texts and day count
 * readable until the next Start.
 */
#include "core/company/StudioSideProcess.h"

#include "core/company/CompanyData.h"
#include "core/text/LanguageController.h"

namespace brannoch {

void StudioSideProcess::Start(CompanyData& data, const std::string& title, bool localizeTitle,
    const std::string& progressString, const std::string& finishedString, const std::string& icon, int duration,
    bool generateResearchPoints)
{
    data.hasDevelopmentProcess = true;
    data.developmentProcessDaysPassed = 0;
    data.developmentProcessDuration = duration;
    data.developmentProcessTitleLocalized = localizeTitle;
    data.developmentProcessTitle = title;
    data.developmentProcessProgressText = progressString;
    data.developmentProcessIcon = icon;
    data.developmentProcessFinishedText = finishedString;
    data.developmentProcessGenerateResearchPoints = generateResearchPoints;
}

bool StudioSideProcess::DailyUpdate(CompanyData& data)
{
    // Once the flag is down this returns false, so the end is reported a single time.
    if (!data.hasDevelopmentProcess)
        return false;
    data.developmentProcessDaysPassed += 1;
    // The day is counted before the test: a duration of 3 ends on the third call, and one of 0 on
    // the first.
    if (data.developmentProcessDaysPassed < data.developmentProcessDuration)
        return false;
    data.hasDevelopmentProcess = false;
    return true;
}

float StudioSideProcess::Progress(const CompanyData& data)
{
    if (data.developmentProcessDuration == 0)
        return 0;
    // Both sides become floats first, since whole-number division would give 0 until the last day;
    // 1 day of 4 gives 0.25.
    return static_cast<float>(data.developmentProcessDaysPassed) / static_cast<float>(data.developmentProcessDuration);
}

std::string StudioSideProcess::Title(const CompanyData& data)
{
    return data.developmentProcessTitleLocalized ? LanguageController::GetCapString(data.developmentProcessTitle)
                                                 : data.developmentProcessTitle;
}

std::string StudioSideProcess::ProgressText(const CompanyData& data)
{
    return LanguageController::GetCapString(data.developmentProcessProgressText);
}

std::string StudioSideProcess::FinishedText(const CompanyData& data)
{
    return LanguageController::GetCapString(data.developmentProcessFinishedText);
}

} // namespace brannoch
