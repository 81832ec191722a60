#pragma once

#include <string>

namespace brannoch {

struct CompanyData;

/// The one piece of work the staff may do beside a game, such as an engine or an analysis, kept in the company
/// record: what it is called, how it shows its progress and its end, how many days it takes and how many have
/// passed, and whether the staff earn research points meanwhile.
class StudioSideProcess {
public:
    static void Start(CompanyData& data, const std::string& title, bool localizeTitle,
        const std::string& progressString, const std::string& finishedString, const std::string& icon, int duration,
        bool generateResearchPoints);
    /// One working day; true on the day the process ends, which frees the staff.
    static bool DailyUpdate(CompanyData& data);
    /// 0..1; 0 for a process without days.
    static float Progress(const CompanyData& data);
    /// The title in the player's language when it is a key, else as the player typed it.
    static std::string Title(const CompanyData& data);
    static std::string ProgressText(const CompanyData& data);
    static std::string FinishedText(const CompanyData& data);
};

} // namespace brannoch
