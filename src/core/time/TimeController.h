#pragma once

#include "core/time/ClockHost.h"
#include "core/time/PeriodStep.h"
#include "core/utility/SoleInstance.h"

#include <array>
#include <exception>
#include <functional>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <sigc++/trackable.h>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The game scene's clock. It holds the game date, runs one game day whenever enough real time has passed at the
/// chosen speed, and keeps the layered pause that every full-screen layer of the interface takes and gives back.
/// A game day runs the scene's period steps, each period inside one guard: a failing step is reported and skips
/// the rest of its period only, and from the second game day in a row with a failure the clock stops behind the
/// update-error panel with saving locked until the player answers it.
///
/// There is one clock per game scene; its static operations reach it. The calendar has twelve fixed months and no
/// leap years, so a date is also a day count: day + the days of the earlier months + year x 365.
class TimeController : public sigc::trackable, public SoleInstance<TimeController, "a game clock"> {
public:
    static constexpr std::array<int, 12> MONTH_DAYS_ARRAY { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    static constexpr int SpeedPause = 0;
    static constexpr int SpeedNormal = 1;
    static constexpr int SpeedFast = 2;

    /// The stored form of the date, "time_data".
    struct SaveData {
        int day = 0;
        int month = 0;
        int year = 0;
        int totalDays = 0;
        float timeScaleMultiplier = 0;
        int startYear = 0;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("day", self.day);
            field("month", self.month);
            field("year", self.year);
            field("totalDays", self.totalDays);
            field("timeScaleMultiplier", self.timeScaleMultiplier);
            field("startYear", self.startYear);
        }
    };

    /// Starts paused on the frame clock. `host` may be null and must outlive the clock.
    explicit TimeController(DaySteps steps, ClockHost* host = nullptr);
    ~TimeController();

    // The date, read by every component.
    static int Day() { return Instance()._day; }
    static int Month() { return Instance()._month; }
    static int Year() { return Instance()._year; }
    static int TotalDays() { return Instance()._totalDays; }
    static int StartYear() { return Instance()._startYear; }
    static bool InTick() { return Exists() && Instance()._inTick; }
    /// The divisor of the seconds per game day; always above 0.
    static float TimeScaleMultiplier() { return Instance()._timeScaleMultiplier; }
    /// Throws std::invalid_argument for a value that is not above 0.
    static void SetTimeScaleMultiplier(float multiplier);

    // Dates as text ("01.01.1995") and as day counts.
    static std::string GetDateString();
    static std::string GetDateString(int days);
    static int GetDateDays();
    /// 0 for a blank text or one of fewer than three parts; throws std::invalid_argument for a part that is no
    /// whole number.
    static int GetDateDays(std::string_view text);

    /// Selects a speed: 0 pause, 1 normal, 2 fast. A play speed releases every pause layer held.
    void ClickTimeButton(int id);
    /// The space key: fast when paused, otherwise pause; ignored while the screen is held or shortcuts are off.
    void PressSpace();
    int SelectedSpeed() const { return _selTimeButton; }
    int PanelLayers() const { return _panelLayers; }
    /// Takes (true) or gives back (false) one pause layer. Without a clock there is nothing to pause.
    static void Panel(bool take);
    static bool IsPaused();

    /// Moves the clock on by one frame of `seconds` real time; at most one game day runs.
    void Update(double seconds);
    /// Runs one game day to its end; nothing once the clock was stopped.
    void Tick();
    /// Stops the clock for good: the game of the scene is being replaced, and no day of it may run again.
    void Stop();
    bool Stopped() const { return _stopped; }
    /// Runs `action` once the game day under way has ended, or at once between days. A step that must see the
    /// whole day done (the monthly backup's save) goes here.
    static void RunAfterDay(std::function<void()> action);

    /// Reads the date from the loaded slot, or starts a new game on the tunable start date, and from then on writes
    /// it on every save. Throws when the record or the start date cannot be read.
    void LoadData();
    /// The writer of "time_data".
    void Save();

    // The update-error panel.
    bool UpdateErrorShown() const { return _errorShown; }
    const std::string& UpdateErrorText() const { return _errorText; }
    /// The panel's two buttons: go on, or go on and ignore such errors for this save.
    void ErrorContinueButtonClick(bool ignoreErrors);

    /// Raised with the new speed.
    sigc::signal<void(int)> onSpeedChanged;
    /// Raised after the date was loaded.
    sigc::signal<void()> onDateLoaded;
    /// Raised at the end of every game day.
    sigc::signal<void()> dailyUpdateEndedEvent;
    /// Raised when the update-error panel shows, changes its text or hides.
    sigc::signal<void()> onUpdateErrorChanged;

private:
    void TakePanel(bool take);
    void RunPeriod(const std::vector<PeriodStep>& steps, bool yearly);
    void DailyUpdateErrorCatched(const std::exception_ptr& error, const std::string& step);
    void RunDeferred();
    void ReleaseSaveLock();

    DaySteps _steps;
    ClockHost _noHost;
    ClockHost& _host;

    int _day = 1;
    int _month = 1;
    int _year = 1;
    int _totalDays = 1;
    int _startYear = 1;
    float _timeScaleMultiplier = 1;

    std::array<float, 3> _tickSpeeds { 0.0f, 0.8f, 0.4f };
    int _selTimeButton = SpeedPause;
    float _daysDelay = 0;
    float _timePassed = 0;
    int _panelLayers = 0;
    int _panelButton = SpeedPause;
    bool _inTick = false;
    bool _stopped = false;
    std::vector<std::function<void()>> _afterDay;

    bool _errorShown = false;
    bool _holdsSaveLock = false;
    std::string _errorText;

    bool _writerRegistered = false;
    sigc::connection _frame;
    sigc::connection _writer;
};

} // namespace brannoch
