/*
 * Turns two clicks on a seat into sending a tired employee on holiday. The first click arms the
 * button and starts a timer that disarms it again; a second click while it is armed sends the
 * employee, and whether the employee may go is checked afresh on both.
 */
#include "studio/offices/SeatHolidayButton.h"

#include "core/data/Employee.h"
#include "platform/time/Tweener.h"
#include "studio/employees/StaffActions.h"
#include "studio/offices/EmployeeProgressBar.h"

namespace brannoch {

SeatHolidayButton::SeatHolidayButton(Tweener& tweener)
    : _tweener(tweener)
{ }

SeatHolidayButton::~SeatHolidayButton()
{
    *_alive = false;
    _tweener.Kill(this);
}

bool SeatHolidayButton::CanSendOnHoliday(const Employee& employee)
{
    return !employee.state.onHoliday && !employee.state.onStudy
        && employee.energy < EmployeeProgressBar::LowEnergyBelow;
}

SeatHolidayButton::Result SeatHolidayButton::Click(Employee& employee)
{
    if (!CanSendOnHoliday(employee)) {
        Disarm();
        return Result::Refused;
    }
    if (!_armed) {
        _armed = true;
        _tweener.Kill(this);
        // The second callback tells whether the button still lives; it holds the flag weakly, so
        // it neither touches the button nor keeps the flag alive.
        _tweener.Delay(
            this, ArmedTime, [this] { Disarm(); },
            [alive = std::weak_ptr<bool>(_alive)] {
                const auto flag = alive.lock();
                return flag && *flag;
            });
        onArmedChanged.emit(true);
        return Result::Armed;
    }
    Disarm();
    StaffActions::SendOnHoliday(employee);
    return Result::Sent;
}

void SeatHolidayButton::Disarm()
{
    // Drops the pending timer too, so that it cannot cut a later arming short.
    _tweener.Kill(this);
    if (!_armed)
        return;
    _armed = false;
    onArmedChanged.emit(false);
}

} // namespace brannoch
