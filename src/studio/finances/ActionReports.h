#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace brannoch {

/// Where the studio's notable deeds go: a loan taken, a contract done, an office bought. The company's chronicle
/// keeps the latest of them; until it is in the game scene they go nowhere.
class ActionReports {
public:
    virtual ~ActionReports() = default;

    /// `type` is the kind of deed ("DebtReceived", "TaskCompleted", "OfficeUpgrade", "Researches"), dated today.
    virtual void ReportAction(const std::string& type, std::vector<std::string> parameters) = 0;

    /// The game scene's reports, for the screens; it connects itself for as long as it lives.
    static ActionReports& Current()
    {
        if (!_current)
            throw std::logic_error("No game scene takes the studio's reports");
        return *_current;
    }
    static void Connect(ActionReports* reports) { _current = reports; }

private:
    static inline ActionReports* _current = nullptr;
};

} // namespace brannoch
