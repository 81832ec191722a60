#pragma once

#include "chronicle/reports/YearFlip.h"
#include "core/utility/SoleInstance.h"

#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The year-end screen that the clock opens on the first day of every year: the year's digits flip to the new
/// year, then the assistant sums up the year just closed, and the player closes the screen or reads that year's
/// report in the reports app and comes back. The screen animates; this holds what it shows and where it stands.
/// One lives in the game scene.
class EndYearPanel : public SoleInstance<EndYearPanel, "a year-end screen"> {
public:
    EndYearPanel();
    ~EndYearPanel();

    /// The last of the clock's yearly steps: asks the screen to queue itself among the full-screen screens.
    void ShowNewYearAnimation();
    /// The screen came to the front: the flip from last year to this one.
    void Opened();
    /// The flip is over: the summary of the closed year.
    void ShowYearResults();
    /// The report button: the reports app opens on the closed year over the screen.
    void OpenYearReport();
    /// The reports app closed that report: the screen comes back.
    void YearReportClosed();
    void Closed();

    /// The year just closed and the one begun.
    int OldYear() const { return _newYear - 1; }
    int NewYear() const { return _newYear; }
    const std::vector<YearFlip::Digit>& Digits() const { return _digits; }
    const std::string& ResultsText() const { return _results; }
    bool Shown() const { return _shown; }
    bool ReportOpen() const { return _reportOpen; }

    sigc::signal<void()> onShowRequested;
    sigc::signal<void()> onYearReportRequested;
    sigc::signal<void()> onYearReportClosed;

private:
    int _newYear = 0;
    std::vector<YearFlip::Digit> _digits;
    std::string _results;
    bool _shown = false;
    bool _reportOpen = false;
};

} // namespace brannoch
