#pragma once

#include <memory>
#include <sigc++/signal.h>

namespace brannoch {

class Tweener;
struct Employee;

/// The holiday button of a seat's status bar: a tired employee's bar takes a first click to show the button and a
/// second one, while it shows, to send the employee on holiday. Left alone, the button goes again.
class SeatHolidayButton {
public:
    /// Seconds from the first click until the button is gone: it fades in, stays, and fades out.
    static constexpr float ArmedTime = 2.5f;

    /// Must outlive the button.
    explicit SeatHolidayButton(Tweener& tweener);
    ~SeatHolidayButton();
    SeatHolidayButton(const SeatHolidayButton&) = delete;
    SeatHolidayButton& operator=(const SeatHolidayButton&) = delete;

    /// Only someone tired who is neither on holiday nor studying can be sent from the seat.
    static bool CanSendOnHoliday(const Employee& employee);

    enum class Result { Refused, Armed, Sent };
    Result Click(Employee& employee);
    bool Armed() const { return _armed; }
    void Disarm();

    sigc::signal<void(bool armed)> onArmedChanged;

private:
    Tweener& _tweener;
    bool _armed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
