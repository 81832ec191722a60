/*
 * It mirrors one employee's condition as a state, a fill, a colour and an icon, and drives the
 * two-click holiday button. Refresh() looks the employee up again by seat number whenever the
 * seats change or data is loaded, and compares the result with what is shown, so that quiet days
 * send no signals. Clicks go to SeatHolidayButton, which keeps the armed state; Refresh() disarms
 * it as soon as the employee cannot be sent.
 */
#include "SeatBarScreen.h"

#include "core/scenes/DataLoadingOrderController.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/time/Tweener.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/EmployeeProgressBar.h"
#include "studio/offices/OfficesController.h"

#include <algorithm>

namespace brannoch {

namespace {
/// The fill of a study is its days done; of the rest, the energy.
qreal FillOf(const Employee& employee, EmployeeProgressBar::State state)
{
    // Three days done of a study of 12 give 0.25, and an energy of 45 gives 0.45. The casts keep
    // the division from being cut to whole numbers, and a length of 0 gives an empty bar instead
    // of a division by zero.
    if (state == EmployeeProgressBar::State::Study) {
        const std::int32_t length = employee.state.studyLength;
        return length > 0
            ? std::clamp(static_cast<double>(employee.state.studyDaysPassed) / static_cast<double>(length), 0.0, 1.0)
            : 0.0;
    }
    return std::clamp(static_cast<double>(employee.energy) / 100, 0.0, 1.0);
}
} // namespace

SeatBarScreen::SeatBarScreen(QObject* parent)
    : QObject(parent)
    , _button(Tweener::Instance())
{
    // No Refresh() is needed here: the seat is still -1, and setSeat() makes the first one.
    _links.push_back(OfficesController::OnSeatsChanged().connect([this] { Refresh(); }));
    _links.push_back(DataLoadingOrderController::ON_DATA_LOADED_EVENT().connect([this] { Refresh(); }));
    _links.push_back(_button.onArmedChanged.connect([this](bool) { Q_EMIT armedChanged(); }));
}

SeatBarScreen::~SeatBarScreen()
{
    for (sigc::connection& link : _links)
        link.disconnect();
}

void SeatBarScreen::setSeat(int seat)
{
    if (seat == _seat)
        return;
    _seat = seat;
    // Going back to 0 makes Refresh() treat any visible state of the new employee as a change, so
    // the bar appears afresh instead of sliding on from the last one's fill.
    _state = 0;
    Q_EMIT seatChanged();
    Refresh();
}

void SeatBarScreen::Refresh()
{
    Guarded("Showing a seat's bar", [this] {
        const Employee* employee
            = EmployeesController::Exists() && _seat >= 0 ? EmployeesController::GetEmployee(_seat) : nullptr;
        // An empty seat ends any half-made holiday request. The bar is told to go, at once, only
        // if one was showing.
        if (employee == nullptr) {
            const bool changed = _state != 0;
            _state = 0;
            _canSend = false;
            _button.Disarm();
            Q_EMIT stateChanged();
            if (changed)
                Q_EMIT moved(0, true);
            return;
        }
        const auto wanted
            = EmployeeProgressBar::WantedState(employee->state.onStudy, employee->state.onHoliday, employee->energy);
        const int state = static_cast<int>(wanted);
        const bool changed = state != _state;
        // The old figures are kept aside because the fields are overwritten before the comparison
        // below.
        const qreal fill = _fill;
        const QColor colour = _colour;
        const QString icon = _icon;
        const bool canSend = _canSend;
        _state = state;
        _fill = FillOf(*employee, wanted);
        switch (wanted) {
        case EmployeeProgressBar::State::Holiday:
            _icon = QStringLiteral("beach_access");
            _colour = ToQColor(EmployeeProgressBar::HolidayColor);
            break;
        case EmployeeProgressBar::State::Study:
            _icon = QStringLiteral("school");
            _colour = ToQColor(EmployeeProgressBar::StudyColor);
            break;
        default:
            _icon = QStringLiteral("bolt");
            _colour = ToQColor(EmployeeProgressBar::GetEnergyColor(employee->energy));
            break;
        }
        _canSend = SeatHolidayButton::CanSendOnHoliday(*employee);
        if (!_canSend)
            _button.Disarm();
        // A hidden bar that stays hidden, or a bar whose figures the day left as they were, has nothing to show: most
        // days pass so for most desks.
        if (!changed && (state == 0 || (fill == _fill && colour == _colour && icon == _icon && canSend == _canSend)))
            return;
        Q_EMIT stateChanged();
        // A bar that appears, goes or changes state takes 0.5 seconds; new figures within the same
        // state take 0.25.
        Q_EMIT moved(changed ? 0.5 : 0.25, changed);
    });
}

void SeatBarScreen::click()
{
    Guarded("Sending an employee on holiday", [this] {
        Employee* employee
            = EmployeesController::Exists() && _seat >= 0 ? EmployeesController::GetEmployee(_seat) : nullptr;
        if (employee == nullptr)
            return;
        switch (_button.Click(*employee)) {
        case SeatHolidayButton::Result::Refused:
            Q_EMIT refused();
            break;
        // Nothing to do: the link to onArmedChanged made in the constructor passes the change on.
        case SeatHolidayButton::Result::Armed:
            break;
        case SeatHolidayButton::Result::Sent:
            OfficesController::Instance().UpdateProgressBars();
            break;
        }
    });
}

} // namespace brannoch
