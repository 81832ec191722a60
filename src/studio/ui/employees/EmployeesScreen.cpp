/*
 * Drives the employees app: it pages through the staff or the candidates a search found, one
 * person at a time, and offers what can be done with them. The section and the selection decide
 * whom Shown() returns, and the button states are derived from that person at each read.
 * Operations run inside Guarded, change the state and emit changed so that the view reads
 * everything again. Hiring, firing and studying each take two steps, the first asking or arming
 * and the second acting.
 */
#include "studio/ui/employees/EmployeesScreen.h"

#include "core/data/Employee.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/time/TimeController.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "platform/time/Tweener.h"
#include "studio/employees/EmployeeStudy.h"
#include "studio/employees/EmployeesController.h"
#include "studio/employees/StaffActions.h"
#include "studio/offices/OfficesController.h"
#include "studio/ui/employees/StudyRows.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace brannoch {

namespace {
using Staff = EmployeesController;
} // namespace

EmployeesScreen::EmployeesScreen(QObject* parent)
    : QObject(parent)
{
    // These handlers capture this, so the connections are kept for the destructor to cut.
    _searchFinished = Staff::OnSearchFinished().connect([this] { Q_EMIT changed(); });
    _openRequested = Staff::OnOpenSearchRequested().connect([this] { Q_EMIT openRequested(); });
    // The day changes energy, holidays and the search: the launcher's holiday entry and an open card follow it.
    if (TimeController::Exists())
        _dayEnded = TimeController::Instance().dailyUpdateEndedEvent.connect([this] { Q_EMIT changed(); });
}

EmployeesScreen::~EmployeesScreen()
{
    // A pending study timer also captures this and would otherwise run on a destroyed screen.
    Tweener::Instance().Kill(this);
    _searchFinished.disconnect();
    _openRequested.disconnect();
    _dayEnded.disconnect();
}

int EmployeesScreen::ListSize() const
{
    if (!Staff::Exists())
        return 0;
    return showingCandidates() ? Staff::GetSearchEmployeesNumber() : Staff::GetEmployeesNumber();
}

// A person just fired comes first, as a copy this screen owns. Otherwise the pointer comes from
// the staff controller and may be null, which callers have to test.
Employee* EmployeesScreen::Shown() const
{
    if (_firedPerson)
        return _firedPerson.get();
    if (!Staff::Exists())
        return nullptr;
    return showingCandidates() ? Staff::GetSearchEmployee(_selection) : Staff::GetEmployee(_selection);
}

void EmployeesScreen::ShowSelection()
{
    // Moving to another person must not carry an armed study, an open hire question or an armed
    // fire button over to them.
    DisarmStudies();
    _studiesShown = false;
    _approveShown = false;
    _fireArmed = false;
    _firedPerson.reset();
    // The list may have shrunk: selection 4 in a list now 4 long becomes 3. The inner max keeps
    // the upper bound at 0 for an empty list, since a clamp needs its upper bound no lower than
    // its lower one.
    _selection = std::clamp(_selection, 0, std::max(0, ListSize() - 1));
    Q_EMIT changed();
}

// The card.

QString EmployeesScreen::positionText() const
{
    return Q(fmt::format("{} / {}", _selection + 1, ListSize()));
}

QString EmployeesScreen::occupancyText() const
{
    if (!Staff::Exists())
        return {};
    return Q(fmt::format("{} / {}", Staff::GetEmployeesNumber(), Staff::GetOfficeCapacity()));
}

bool EmployeesScreen::oneSeat() const
{
    // Without a staff controller this counts as one seat too.
    return !Staff::Exists() || Staff::GetOfficeCapacity() <= 1;
}

bool EmployeesScreen::hireEnabled() const
{
    const Employee* person = Shown();
    // The button is off while the approval question is open, and for a candidate already hired.
    return person && !person->state.hired && !_approveShown;
}

bool EmployeesScreen::hired() const
{
    const Employee* person = Shown();
    return showingCandidates() && person && person->state.hired;
}

bool EmployeesScreen::showFire() const
{
    const Employee* person = Shown();
    // The person at index 0 of the staff can't be fired from here.
    return person && !showingCandidates() && !_fired && _selection > 0 && !person->state.onHoliday;
}

bool EmployeesScreen::showHoliday() const
{
    const Employee* person = Shown();
    // Holiday is offered below StudyEnergy and study from it upwards, so the two are never offered
    // together.
    return person && !showingCandidates() && !_fired && !person->state.onHoliday && !person->state.onStudy
        && person->energy < StaffActions::StudyEnergy;
}

bool EmployeesScreen::onHoliday() const
{
    const Employee* person = Shown();
    return person && !showingCandidates() && person->state.onHoliday;
}

bool EmployeesScreen::studying() const
{
    const Employee* person = Shown();
    return person && !showingCandidates() && person->state.onStudy;
}

bool EmployeesScreen::showStudy() const
{
    const Employee* person = Shown();
    // Study also needs a connected wallet and at least one study open to this person, so the list
    // never opens empty.
    return person && !showingCandidates() && !_fired && StaffActions::GetStudyWallet() != nullptr
        && !person->state.onHoliday && !person->state.onStudy && person->energy >= StaffActions::StudyEnergy
        && !EmployeeStudy::GetAvailableStudies(*person).empty();
}

QVariantList EmployeesScreen::studies() const
{
    const Employee* person = Shown();
    const StudyWallet* wallet = StaffActions::GetStudyWallet();
    if (!_studiesShown || person == nullptr || wallet == nullptr)
        return {};
    return StudyRows::Build(*person, *wallet, _armedStudy);
}

// The staff's figures.

bool EmployeesScreen::autoHoliday() const
{
    return Staff::automaticHoliday;
}

int EmployeesScreen::autoHolidayStep() const
{
    // Whole steps only: if a step were worth 10 energy, a stored 35 would show as step 3.
    return std::clamp(Staff::automaticHolidayEnergy / HolidayStepEnergy, 0, MaxHolidayStep);
}

int EmployeesScreen::tiredCount() const
{
    return Staff::Exists() ? StaffActions::CountTired() : 0;
}

// The search.

bool EmployeesScreen::searching() const
{
    return Staff::Exists() && Staff::IsSearching();
}

bool EmployeesScreen::canSearch() const
{
    // A search needs the full budget of the chosen step in the balance, and only one search runs
    // at a time.
    return !searching() && FinancesController::Balance() >= _budgetStep * BudgetStepMoney;
}

bool EmployeesScreen::hasCandidates() const
{
    return Staff::Exists() && Staff::GetSearchEmployeesNumber() > 0;
}

// Operations.

void EmployeesScreen::refresh()
{
    Guarded("EmployeesScreen::refresh", [this] { ShowSelection(); });
}

void EmployeesScreen::opened()
{
    Guarded("EmployeesScreen::opened", [this] {
        // The exchange uses up the request even when there are no candidates, so it can't act on a
        // later opening. viewFound() shows the selection itself, hence the early return.
        if (std::exchange(_openSearch, false) && hasCandidates()) {
            viewFound();
            return;
        }
        // Opening the app without a request goes back from section 1 to the first person of
        // section 0.
        if (_section == 1) {
            _section = 0;
            _viewingFound = false;
            _selection = 0;
        }
        ShowSelection();
        // The first office with room for more than one person: the staff pages say how to fill it.
        if (OfficesController::Exists() && OfficesController::GetOfficeCapacity() > 1
            && !SavesController::GetBoolSetting(TutorialController::EmployeesTutorialKey, false)) {
            // The setting is stored before the tutorial opens, so later openings skip it.
            SavesController::SetBoolSetting(TutorialController::EmployeesTutorialKey, true);
            TutorialController::OpenEmployeesTutorial();
        }
    });
}

void EmployeesScreen::setSection(int section)
{
    Guarded("EmployeesScreen::setSection", [this, section] {
        // Any number other than 1 counts as section 0.
        _section = section == 1 ? 1 : 0;
        _viewingFound = false;
        _selection = 0;
        ShowSelection();
    });
}

bool EmployeesScreen::step(int delta)
{
    bool moved = false;
    Guarded("EmployeesScreen::step", [this, delta, &moved] {
        // A step past either end is ignored rather than wrapped or clamped: with three people and
        // index 2, a delta of 1 asks for index 3 and returns false.
        const int next = _selection + delta;
        if (next < 0 || next >= ListSize())
            return;
        _selection = next;
        ShowSelection();
        moved = true;
    });
    return moved;
}

void EmployeesScreen::viewFound()
{
    Guarded("EmployeesScreen::viewFound", [this] {
        if (!hasCandidates())
            return;
        Staff::ClearNewSearchResults();
        _section = 1;
        _viewingFound = true;
        _selection = 0;
        ShowSelection();
    });
}

void EmployeesScreen::openSearchResults()
{
    // Only leaves a request, which the next opened() picks up.
    _openSearch = true;
}

void EmployeesScreen::hire()
{
    // Opens the approval question and hires nobody yet; approve() does that.
    Guarded("EmployeesScreen::hire", [this] {
        Employee* candidate = Shown();
        if (!showingCandidates() || candidate == nullptr || _approveShown)
            return;
        const auto check = StaffActions::CheckCanHire(*candidate, Staff::GetOfficeCapacity());
        if (check == StaffActions::HireCheck::OfficeFull)
            Q_EMIT refused(QStringLiteral("occupancy"));
        if (check != StaffActions::HireCheck::Allowed)
            return; // an unaffordable hire says nothing
        _approveShown = true;
        Q_EMIT changed();
    });
}

void EmployeesScreen::approve()
{
    Guarded("EmployeesScreen::approve", [this] {
        Employee* candidate = Shown();
        if (!showingCandidates() || candidate == nullptr || !_approveShown)
            return;
        // The office may have filled up since hire() asked, so the check runs again. It only picks
        // the message here: the result of Hire decides, and a failed hire leaves the question
        // open.
        const auto check = StaffActions::CheckCanHire(*candidate, Staff::GetOfficeCapacity());
        if (check == StaffActions::HireCheck::OfficeFull)
            Q_EMIT refused(QStringLiteral("occupancy"));
        if (StaffActions::Hire(*candidate, Staff::GetOfficeCapacity()))
            _approveShown = false;
        Q_EMIT changed();
    });
}

void EmployeesScreen::fire()
{
    Guarded("EmployeesScreen::fire", [this] {
        Employee* person = Shown();
        if (!showFire() || person == nullptr)
            return;
        // The first click only arms the button, whose text can then show the cost.
        if (!_fireArmed) {
            _fireArmed = true;
            Q_EMIT changed();
            return;
        }
        // The copy is made before Fire runs, because the card goes on showing this person
        // afterwards and the original may no longer be on the staff. Shown() returns the copy
        // until ShowSelection() drops it.
        auto copy = std::make_unique<Employee>(*person);
        if (!StaffActions::Fire(*person)) {
            Q_EMIT refused(QStringLiteral("fire"));
            return;
        }
        _firedPerson = std::move(copy);
        _fireArmed = false;
        _fired = true;
        Q_EMIT changed();
    });
}

void EmployeesScreen::holiday()
{
    Guarded("EmployeesScreen::holiday", [this] {
        Employee* person = Shown();
        if (person == nullptr || showingCandidates() || _fired)
            return;
        StaffActions::SendOnHoliday(*person);
        _fireArmed = false;
        Q_EMIT changed();
    });
}

void EmployeesScreen::setAutoHoliday(bool on)
{
    Guarded("EmployeesScreen::setAutoHoliday", [this, on] {
        // This switch and the energy limit below live in the staff controller as statics, so they
        // outlast the screen.
        Staff::automaticHoliday = on;
        Q_EMIT changed();
    });
}

void EmployeesScreen::setAutoHolidayStep(int step)
{
    Guarded("EmployeesScreen::setAutoHolidayStep", [this, step] {
        // The reverse of autoHolidayStep(): the step is stored as energy.
        Staff::automaticHolidayEnergy = std::clamp(step, 0, MaxHolidayStep) * HolidayStepEnergy;
        Q_EMIT changed();
    });
}

void EmployeesScreen::setAutoHolidayFraction(double fraction)
{
    // Rounds to the nearest step: with a highest step of 8, a fraction of 0.3 gives 2.4 and so
    // step 2.
    setAutoHolidayStep(static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * MaxHolidayStep)));
}

void EmployeesScreen::setBudgetFraction(double fraction)
{
    // Budget steps start at 1, so the fraction spreads over one step fewer: with a highest step of
    // 5, the fractions 0, 0.5 and 1 give steps 1, 3 and 5.
    setBudgetStep(1 + static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * (MaxBudgetStep - 1))));
}

void EmployeesScreen::setBudgetStep(int step)
{
    Guarded("EmployeesScreen::setBudgetStep", [this, step] {
        _budgetStep = std::clamp(step, 1, MaxBudgetStep);
        Q_EMIT changed();
    });
}

void EmployeesScreen::startSearch()
{
    Guarded("EmployeesScreen::startSearch", [this] {
        if (!canSearch())
            return; // an unaffordable search says nothing
        const std::int64_t budget = _budgetStep * BudgetStepMoney;
        // The budget is paid before the search starts, so a refused payment starts nothing.
        if (!FinancesController::RemoveMoney(budget, FinancesController::ExpenseType::EmployeesSearch))
            return;
        Staff::StartSearch(static_cast<std::int32_t>(budget), Staff::SearchDays);
        Q_EMIT changed();
    });
}

void EmployeesScreen::DisarmStudies()
{
    // Clearing the index and killing the timer belong together: a timer left running would later
    // disarm a row armed in the meantime.
    _armedStudy = -1;
    Tweener::Instance().Kill(this);
}

void EmployeesScreen::openStudies()
{
    Guarded("EmployeesScreen::openStudies", [this] {
        if (!showStudy())
            return;
        DisarmStudies();
        _studiesShown = true;
        Q_EMIT changed();
    });
}

void EmployeesScreen::closeStudies()
{
    Guarded("EmployeesScreen::closeStudies", [this] {
        DisarmStudies();
        _studiesShown = false;
        Q_EMIT changed();
    });
}

void EmployeesScreen::clickStudy(int index)
{
    Guarded("EmployeesScreen::clickStudy", [this, index] {
        Employee* person = Shown();
        StudyWallet* wallet = StaffActions::GetStudyWallet();
        if (!_studiesShown || person == nullptr || wallet == nullptr)
            return;
        // The list is built anew at each click, so the index is checked against what this person
        // can study now.
        const auto available = EmployeeStudy::GetAvailableStudies(*person);
        if (index < 0 || static_cast<std::size_t>(index) >= available.size())
            return;
        const EmployeeStudy& study = available[static_cast<std::size_t>(index)];
        if (_armedStudy == index) {
            // Every row is disarmed at once, and the rule is checked again as it pays, so a further click during
            // the fade pays nothing.
            DisarmStudies();
            // Success closes the list. A refusal leaves it open with no row armed.
            if (StaffActions::StartStudy(*person, study, *wallet))
                _studiesShown = false;
            else
                Q_EMIT refused(QStringLiteral("study"));
            Q_EMIT changed();
            return;
        }
        // A study that can't start is refused on the first click and never armed; a row armed
        // earlier stays armed.
        if (!StaffActions::CanStartStudy(*person, study, *wallet)) {
            Q_EMIT refused(QStringLiteral("study"));
            return;
        }
        // Clicking row 2 while row 1 is armed first stops the timer of row 1, then gives row 2 its
        // full time.
        DisarmStudies();
        _armedStudy = index;
        // Without a second click within StudyConfirmSeconds the row disarms itself.
        Tweener::Instance().Delay(this, StudyConfirmSeconds, [this] {
            _armedStudy = -1;
            Q_EMIT changed();
        });
        Q_EMIT changed();
    });
}

void EmployeesScreen::sendTiredOnHoliday()
{
    Guarded("EmployeesScreen::sendTiredOnHoliday", [this] {
        StaffActions::SendTiredOnHoliday();
        Q_EMIT changed();
    });
}

} // namespace brannoch
