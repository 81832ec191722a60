/*
 * Runs the game's calendar: frame time adds up until a day is due, then Tick moves the date on and
 * calls the day's steps. Errors in the daily to yearly steps are caught per period and counted in
 * the save's settings; failures on consecutive days pause the clock, lock saving and fill an error
 * text until the player continues. Pausing goes through a count of open panels that remembers the
 * speed to return to. LoadData has to set the date before the clock starts answering save events,
 * and work handed to RunAfterDay waits until a running day is over.
 */
#include "core/time/TimeController.h"

#include "core/balance/BalanceValuesController.h"
#include "core/saves/BlankText.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "core/utility/ErrorTypeName.h"
#include "core/utility/RaisedFlag.h"
#include "platform/log/Log.h"
#include "platform/time/FrameClock.h"

#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace brannoch {

namespace {
// Leap years do not exist here; the day count and its inverse both rely on this fixed length.
constexpr int DaysInYear = 365;

std::vector<std::string_view> SplitAtPoints(std::string_view text)
{
    // There is at least one part in the result, and empty parts are kept: "1..1995" gives "1", ""
    // and "1995".
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t point = text.find('.', start);
        parts.push_back(text.substr(start, point == std::string_view::npos ? std::string_view::npos : point - start));
        if (point == std::string_view::npos)
            return parts;
        start = point + 1;
    }
}

/// A part of a date text as a whole number; blanks around it are allowed, anything else is an error.
int WholeNumber(std::string_view part, std::string_view text)
{
    part = BlankText::Trim(part);
    if (!part.empty() && part.front() == '+')
        part.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a date");
    return value;
}

int DaysBeforeMonth(int month)
{
    // Checked before the month serves as an array bound; January passes and adds 0 days.
    if (month < 1 || month > 12)
        throw std::out_of_range("Month " + std::to_string(month) + " is not on the calendar");
    int days = 0;
    for (int m = 1; m < month; ++m)
        days += TimeController::MONTH_DAYS_ARRAY[static_cast<std::size_t>(m - 1)];
    return days;
}

/// day + the days of the earlier months + year x 365, refusing what does not fit the count.
int DayCount(int day, int month, int year)
{
    // Summed in 64 bits, because a large year times 365 can exceed an int before the range check
    // sees it. 1.1.1995 gives 1 + 0 + 728175 = 728176.
    const long long days
        = static_cast<long long>(day) + DaysBeforeMonth(month) + static_cast<long long>(year) * DaysInYear;
    if (days < std::numeric_limits<int>::min() || days > std::numeric_limits<int>::max())
        throw std::out_of_range("The date " + std::to_string(day) + "." + std::to_string(month) + "."
            + std::to_string(year) + " is beyond the calendar");
    return static_cast<int>(days);
}

/// The type and message of an error, and where in the day it happened (C++ keeps no stack to show).
std::pair<std::string, std::string> Describe(const std::exception_ptr& error, const std::string& step)
{
    std::string type = "unknown error";
    std::string message;
    // An exception_ptr does not show its type or message, so the error is thrown again and caught
    // here. Something not derived from std::exception keeps "unknown error" and an empty message.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        type = ErrorTypeName::Current();
        message = e.what();
    } catch (...) { }
    return { type, type + ": " + message + "\nStep: " + step };
}

} // namespace

TimeController::TimeController(DaySteps steps, ClockHost* host)
    : _steps(std::move(steps))
    , _host(host ? *host : _noHost)
{
    // Nothing may leave a frame for Qt's frame loop: a failed end of day is logged and the next frame goes on.
    _frame = FrameClock::Instance().onFrame.connect([this](double seconds) {
        try {
            Update(seconds);
        } catch (const std::exception& error) {
            Log::Error(std::string("[TimeController] The game day failed: ") + error.what());
        } catch (...) {
            Log::Error("[TimeController] The game day failed");
        }
    });
}

TimeController::~TimeController()
{
    // Both connections call into this object, so they are cut before its members go.
    _frame.disconnect();
    _writer.disconnect();
    // The scene's last save was refused while the panel held the lock; the next scene must be able to save.
    ReleaseSaveLock();
}

void TimeController::SetTimeScaleMultiplier(float multiplier)
{
    // Written as a negation so that NaN is refused too; Update divides by this value.
    if (!(multiplier > 0))
        throw std::invalid_argument("The time scale multiplier must be above 0");
    Instance()._timeScaleMultiplier = multiplier;
}

std::string TimeController::GetDateString()
{
    const TimeController& self = Instance();
    return fmt::format("{:02d}.{:02d}.{:d}", self._day, self._month, self._year);
}

std::string TimeController::GetDateString(int days)
{
    // Undoes DayCount: 728176 / 365 is 1995 with rest 1, so 01.01.1995. 728540 is exactly 1996 x
    // 365, so the rest is 0 and the date becomes the last day of 1995.
    int year = days / DaysInYear;
    int rest = days % DaysInYear;
    int month = 12;
    if (rest <= 0) {
        // The last day of the year before: the inverse of the count (a negative rest counts back from it).
        year -= 1;
        rest += DaysInYear;
    }
    // The loop ends with November; a rest that outlasts it is the day in December, the month set
    // beforehand.
    for (int m = 1; m <= 11; ++m) {
        const int length = MONTH_DAYS_ARRAY[static_cast<std::size_t>(m - 1)];
        if (rest <= length) {
            month = m;
            break;
        }
        rest -= length;
    }
    return fmt::format("{:02d}.{:02d}.{:d}", rest, month, year);
}

int TimeController::GetDateDays()
{
    const TimeController& self = Instance();
    return DayCount(self._day, self._month, self._year);
}

int TimeController::GetDateDays(std::string_view text)
{
    if (BlankText::IsBlank(text))
        return 0;
    const auto parts = SplitAtPoints(text);
    std::vector<int> numbers;
    // Each part is parsed before the parts are counted, so "1.x" throws while "1.2" gives 0.
    for (const std::string_view part : parts)
        numbers.push_back(WholeNumber(part, text));
    if (numbers.size() < 3)
        return 0;
    return DayCount(numbers[0], numbers[1], numbers[2]);
}

void TimeController::ClickTimeButton(int id)
{
    if (id < 0 || id >= static_cast<int>(_tickSpeeds.size()))
        throw std::out_of_range("There is no speed " + std::to_string(id));
    // Choosing the current speed again keeps the progress toward the next day and raises no
    // signal.
    if (id == _selTimeButton)
        return;
    // A running speed drops the hold of the open panels; the next panel then counts as the first
    // and stores the speed anew.
    if (id > SpeedPause)
        _panelLayers = 0;
    _selTimeButton = id;
    _timePassed = 0;
    // A delay of 0 is what Update, IsPaused and PressSpace take as paused.
    _daysDelay = _tickSpeeds[static_cast<std::size_t>(id)];
    onSpeedChanged.emit(id);
}

void TimeController::PressSpace()
{
    if (_host.CheckScreenBlocked() || !_host.ShortcutsEnabled())
        return;
    // Resuming by key goes to SpeedFast, whatever speed ran before the pause.
    ClickTimeButton(_daysDelay == 0 ? SpeedFast : SpeedPause);
}

void TimeController::Panel(bool take)
{
    // Without a clock the call does nothing, so a panel may also open where no game is running.
    if (Exists())
        Instance().TakePanel(take);
}

void TimeController::TakePanel(bool take)
{
    if (take) {
        // The first panel stores the speed and pauses, later ones just add to the count. With
        // speed 2 and two panels, closing one leaves the count at 1 and the clock paused; closing
        // the other brings speed 2 back.
        if (_panelLayers == 0) {
            // Stored before the click, which overwrites _selTimeButton.
            _panelButton = _selTimeButton;
            ClickTimeButton(SpeedPause);
        }
        ++_panelLayers;
        return;
    }
    if (_panelLayers > 0)
        --_panelLayers;
    if (_panelLayers == 0)
        ClickTimeButton(_panelButton);
}

bool TimeController::IsPaused()
{
    return Instance()._daysDelay == 0;
}

void TimeController::Update(double seconds)
{
    // The _inTick test keeps a frame that arrives while a day's steps run from starting a second
    // day inside the first.
    if (_inTick || _daysDelay == 0)
        return;
    _timePassed += static_cast<float>(seconds);
    // A delay of 2 with multiplier 4 makes a day due after 0.5 seconds. Tick sets the time back to
    // 0, so a long frame yields one day and its excess is dropped.
    if (_timePassed >= _daysDelay / _timeScaleMultiplier)
        Tick();
}

void TimeController::Stop()
{
    // Tick tests this flag on entry, so a day already under way still runs to its end.
    _stopped = true;
    _frame.disconnect();
}

void TimeController::Tick()
{
    if (_stopped)
        return;
    {
        const RaisedFlag running(_inTick); // a game day is under way
        _timePassed = 0;
        // The date moves on before any step runs, so the steps see the new day.
        ++_totalDays;
        ++_day;
        bool newMonth = false;
        bool newQuarter = false;
        bool newYear = false;
        if (_day > MONTH_DAYS_ARRAY.at(static_cast<std::size_t>(_month - 1))) {
            _day = 1;
            ++_month;
            newMonth = true;
            // True for months 4, 7, 10 and 13; 13 becomes January of the next year just below.
            newQuarter = _month % 3 == 1;
            if (_month == 13) {
                _month = 1;
                ++_year;
                newYear = true;
            }
        }
        // Each period has its own guard: a failed daily step does not keep the weekly or monthly
        // steps from running.
        RunPeriod(_steps.daily, false);
        // Weeks follow the running day count, not the date. A new game starts at 1, so the first
        // weekly steps come with the sixth tick.
        if (_totalDays % 7 == 0)
            RunPeriod(_steps.weekly, false);
        if (newMonth) {
            RunPeriod(_steps.monthly, false);
            if (newQuarter)
                RunPeriod(_steps.quarterly, false);
            if (newYear)
                RunPeriod(_steps.yearly, true);
        }
        // An error here leaves Tick at once: the event is not raised, and deferred actions stay
        // queued for a later run.
        for (const PeriodStep& step : _steps.endOfDay)
            step.run();
        dailyUpdateEndedEvent.emit();
    }
    // Placed after the block so that the actions run once the day is over, outside its flag.
    RunDeferred();
}

void TimeController::RunPeriod(const std::vector<PeriodStep>& steps, bool yearly)
{
    // Lives outside the try so that the handler can name the step that failed. The period's
    // remaining steps are skipped.
    std::string step;
    try {
        for (const PeriodStep& each : steps) {
            step = each.name;
            each.run();
        }
        if (yearly) {
            step = "the crash report's year";
            _host.SetCrashReportKey("year", std::to_string(_year));
        }
    } catch (...) {
        DailyUpdateErrorCatched(std::current_exception(), step);
    }
}

void TimeController::RunAfterDay(std::function<void()> action)
{
    TimeController& self = Instance();
    self._afterDay.push_back(std::move(action));
    // Outside a day the action runs before this call returns, after any still waiting.
    if (!self._inTick)
        self.RunDeferred();
}

void TimeController::RunDeferred()
{
    while (!_afterDay.empty()) {
        // Taken off the list before it runs, because an action may call RunAfterDay itself, which
        // adds to the list and empties it in a nested call.
        auto action = std::move(_afterDay.front());
        _afterDay.erase(_afterDay.begin());
        try {
            action();
        } catch (...) {
            const std::string description = Describe(std::current_exception(), "a step after the day").second;
            Log::Error("[TimeController] " + description);
            _host.ReportException(description);
        }
    }
}

void TimeController::DailyUpdateErrorCatched(const std::exception_ptr& error, const std::string& step)
{
    const auto [type, description] = Describe(error, step);
    Log::Error("[TimeController] A game day's update failed: " + description);
    _host.ReportDailyUpdateError(type, description);
    // The setting suppresses the count and the panel; the log entry and the report above have
    // already gone out.
    if (SavesController::GetBool("ignore_time_update_errors", false))
        return;

    // Kept in 64 bits so that last + 1 cannot overflow. The default lies so far back that a first
    // failure starts the count at 1.
    const long long last = SavesController::GetInt("time_update_error_last_day", std::numeric_limits<int>::min());
    const long long days = SavesController::GetInt("time_update_error_consecutive_days", 0);
    const long long today = _totalDays;
    long long count = 1;
    // A failure on day 10 stores 1; another on day 11 makes it 2 and brings up the panel. Several
    // failed periods on one day leave the count as it was, and a gap of a day starts again at 1.
    if (today == last + 1)
        count = std::max(days + 1, 2LL);
    else if (today == last)
        count = days;
    count = std::min<long long>(count, std::numeric_limits<int>::max());
    SavesController::SetInt("time_update_error_last_day", _totalDays);
    SavesController::SetInt("time_update_error_consecutive_days", static_cast<int>(count));
    if (count <= 1)
        return;

    // A further failure while the panel is up replaces the text but takes no second pause layer,
    // since the continue button gives back just one.
    if (!_errorShown) {
        TakePanel(true);
        _errorShown = true;
    }
    // The heading keeps its markup, while the rest is escaped because an error message may contain
    // characters that rich text reads as tags.
    _errorText = LanguageController::GetCapStringBold("daily_update_loading_error")
        + RichText::Escape(fmt::format(
            "\n\nSave version: {0}, game version: {1}\n\n{2}", _host.SaveVersion(), BRANNOCH_VERSION, description));
    SavesController::LockSave(false);
    _holdsSaveLock = true;
    onUpdateErrorChanged.emit();
}

void TimeController::ErrorContinueButtonClick(bool ignoreErrors)
{
    if (!_errorShown)
        return;
    ReleaseSaveLock();
    if (ignoreErrors)
        SavesController::SetBool("ignore_time_update_errors", true);
    // The state is cleared before the signal, so listeners find the panel closed and the clock's
    // earlier speed restored if no other panel holds it.
    _errorShown = false;
    _errorText.clear();
    TakePanel(false);
    onUpdateErrorChanged.emit();
}

void TimeController::ReleaseSaveLock()
{
    if (!_holdsSaveLock)
        return;
    // Cleared first, so the button and the destructor can both call this and the lock is given
    // back once.
    _holdsSaveLock = false;
    if (SavesController::Exists())
        SavesController::UnlockSave(false);
}

void TimeController::LoadData()
{
    std::string json;
    if (SavesController::TryGetFile("time_data", json)) {
        const auto record = RecordJson::FromText<SaveData>(json);
        // A date off the calendar would fail every later day outside the guards; such a record fails the load.
        if (record.month < 1 || record.month > 12 || record.day < 1
            || record.day > MONTH_DAYS_ARRAY[static_cast<std::size_t>(record.month - 1)])
            throw RecordError("\"time_data\" holds the date " + std::to_string(record.day) + "."
                + std::to_string(record.month) + "." + std::to_string(record.year) + ", which is not on the calendar");
        _day = record.day;
        _month = record.month;
        _year = record.year;
        _totalDays = record.totalDays;
        // A record without a usable start year takes it from the balance setting; the date itself
        // stays as recorded.
        if (record.startYear >= 1) {
            _startYear = record.startYear;
        } else {
            const std::string start = BalanceValuesController::GetString("start_date", "01.01.1995");
            const auto parts = SplitAtPoints(start);
            if (parts.size() < 3)
                throw std::invalid_argument("The start date \"" + start + "\" is not a date");
            _startYear = WholeNumber(parts[2], start);
        }
        // 0 is an older record's "not set"; a multiplier that is not above 0 would stop or race the clock.
        _timeScaleMultiplier = record.timeScaleMultiplier > 0 ? record.timeScaleMultiplier : 1.0f;
    } else {
        const std::string start = BalanceValuesController::GetString("start_date", "01.01.1995");
        const auto parts = SplitAtPoints(start);
        if (parts.size() < 3)
            throw std::invalid_argument("The start date \"" + start + "\" is not a date");
        const int day = WholeNumber(parts[0], start);
        const int month = WholeNumber(parts[1], start);
        const int year = WholeNumber(parts[2], start);
        // Called for its checks alone: it throws for a month outside 1 to 12 before that month
        // becomes an index in the next test.
        DayCount(day, month, year);
        if (day < 1 || day > MONTH_DAYS_ARRAY[static_cast<std::size_t>(month - 1)])
            throw std::invalid_argument("The start date \"" + start + "\" is not on the calendar");
        _day = day;
        _month = month;
        _year = year;
        _startYear = year;
        _totalDays = 1;
        _timeScaleMultiplier = 1;
    }
    _host.SetCrashReportKey("year", std::to_string(_year));
    // The writer joins only once the date is this game's, so no save writes another game's date into the slot.
    if (!_writerRegistered) {
        // Connected once per clock, so loading again does not make each save write the record
        // twice.
        _writer = SavesController::OnSaveEvent().connect(sigc::mem_fun(*this, &TimeController::Save));
        _writerRegistered = true;
    }
    // Raised last, so listeners read a complete date.
    onDateLoaded.emit();
}

void TimeController::Save()
{
    // The values are matched to the record's fields by position, so their order here must follow
    // the declaration of SaveData.
    const SaveData record { _day, _month, _year, _totalDays, _timeScaleMultiplier, _startYear };
    const std::string json = RecordJson::ToText(record);
    // A plain text search that expects no blank after the colon, such as "year":1995. If it finds
    // nothing, the record is reported and not handed to the save.
    if (json.find("\"year\":" + std::to_string(_year)) == std::string::npos) {
        Log::Error(fmt::format(
            "[TimeController.Save] JSON serialization issue! Expected year {0} but JSON is: {1}", _year, json));
        _host.ReportException("TimeController.Save JSON serialization issue - year mismatch");
        return;
    }
    SavesController::SetFile("time_data", json);
}

} // namespace brannoch
