/*
 * Builds the staff events as RandomEvent values whose lambdas do the work. The condition is tested
 * when the scheduler picks an event, InvokeAndGetText makes its draws and returns the text when
 * the dialog opens, and DilemmaButtonAction applies the chosen answer. What is drawn at opening
 * and needed at the click travels through a shared pointer. Two answers start a timed process and
 * leave a key in the scheduler's saved data; once the process is over, DailyUpdate finds the
 * callback that Create registered under that key.
 */
#include "market/events/StaffRandomEvents.h"

#include "core/company/CompanyDataController.h"
#include "core/company/GameProject.h"
#include "core/data/Game.h"
#include "core/finances/FinancesController.h"
#include "core/random/GameRandom.h"
#include "core/random/GlobalRandom.h"
#include "core/time/TimeController.h"
#include "development/cards/DevelopmentPanel.h"
#include "interface/audio/Feedback.h"
#include "market/events/EventRules.h"
#include "market/events/RandomEventsController.h"
#include "market/sales/SalesController.h"
#include "platform/time/Tweener.h"
#include "studio/employees/EmployeesController.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>

namespace brannoch {

namespace {
using Expense = FinancesController::ExpenseType;

constexpr std::int32_t QuitMinimumStaff = 5;
constexpr std::int32_t StrikeMinimumStaff = 6;
constexpr std::int32_t RetirementAge = 60;
constexpr std::int32_t TeamBuildingDays = 14;
constexpr std::int32_t BugFixDays = 10;
constexpr std::int64_t BugFixPrice = 50'000;
constexpr std::int32_t FreshReleaseDays = 15;
constexpr float MistakeMinimumProgress = 20;
constexpr float MistakeRefreshDelay = 0.25f;
constexpr float TrainingGrowthCap = 10;
// Only its address matters: EmployeeMistake hands it to the Tweener along with the delayed
// refresh. The value is never read.
const char mistakeRefresh = 0;

/// One raise the resigning employee may be offered: the chance, out of 100, that he leaves anyway, and the factor.
struct RaiseOffer {
    const char* label;
    std::int32_t refusalBelow;
    std::int64_t factor;
};
constexpr std::array<RaiseOffer, 3> RaiseOffers { { { "(+15%)", 61, 115 }, { "(+30%)", 31, 130 },
    { "(+50%)", 11, 150 } } };

std::string WholeText(float value)
{
    return std::to_string(static_cast<std::int64_t>(value));
}

bool TeamFree()
{
    return CompanyDataController::Exists() && CompanyDataController::CheckTeamFree();
}

/// The name, age, salary and the two skills, as the resignation and the retirement texts name them.
std::string EmployeeText(const std::string& key, const Employee& employee)
{
    return EventRules::Text(key, employee.name, std::to_string(employee.age), EventRules::Money(employee.salary),
        WholeText(employee.technology), WholeText(employee.design));
}

/// The staff member at a drawn index from 1 to the last: never the player's own character.
std::size_t DrawStaffIndex()
{
    // Index 0 is the player's character, and the count itself must stay out of the draw because
    // callers index with at(). It needs at least two on the staff, which the conditions of both
    // calling events ask for.
    return static_cast<std::size_t>(GameRandom::Range(1, EventRules::StaffCount()));
}

// Looks the person up by equality in the live list, since callers hold copies, and hands over the
// address of the list's own element. If no entry matches, nobody is fired.
void Fire(const Employee& leaving)
{
    std::vector<Employee>& staff = EmployeesController::GetEmployees();
    const auto it = std::find(staff.begin(), staff.end(), leaving);
    if (it != staff.end())
        EmployeesController::FireEmployee(&*it);
}

// Leaves hasDevelopmentProcess untouched, so the strike itself asks for no callback when it ends.
void StartStrike()
{
    CompanyDataController::AddDevelopmentProcess(
        "employee_strike", true, "employee_strike", "strike_ended", "icon.employees", GameRandom::Range(15, 30), false);
}

// The percentage is the whole new salary, not the rise: 115 turns 12,345 into 14,196, the fraction
// cut off. The loop includes the first entry, the player's character.
void RaiseAllSalaries(std::int64_t percent)
{
    for (Employee& employee : EmployeesController::GetEmployees())
        employee.salary = employee.salary * percent / 100;
}

RandomEvent EmployeeQuit()
{
    // Held from the dialog's opening to the click; the clock stands still in between.
    auto leaving = std::make_shared<std::optional<Employee>>();
    RandomEvent event;
    event.Key = "employee_quit";
    event.Probability = 10;
    event.IsDilemma = true;
    event.CheckCanInvokeFunction = [] { return EventRules::StaffCount() >= QuitMinimumStaff; };
    event.InvokeAndGetText = [leaving] {
        // Copied into the shared slot, so that both lambdas, and every copy of the event, see the
        // employee drawn here; the reference itself might not survive a change to the list.
        const Employee& employee = EmployeesController::GetEmployees().at(DrawStaffIndex());
        *leaving = employee;
        return EmployeeText("employee_quit", employee);
    };
    event.DilemmaTextFunction = [] {
        std::vector<std::string> texts { EventRules::Text("accept_resignation") };
        for (const RaiseOffer& offer : RaiseOffers)
            texts.push_back(EventRules::Text("suggest_higher_salary") + offer.label);
        return texts;
    };
    event.DilemmaButtonAction = [leaving](std::int32_t button) -> EventRules::Answer {
        if (!leaving->has_value())
            throw std::logic_error("The resignation was answered before it was shown");
        const Employee employee = **leaving;
        if (button == 0) {
            EventRules::ClickFeedback();
            Fire(employee);
            return { true, "" };
        }
        const RaiseOffer& offer = RaiseOffers.at(static_cast<std::size_t>(button - 1));
        // For the 30% raise a roll of 0 to 30 means he leaves, a roll of 31 or more that he stays.
        if (GameRandom::Range(0, 100) < offer.refusalBelow) {
            Fire(employee);
            Feedback::Error();
            return { true, EventRules::Text("higher_salary_denied", employee.name) };
        }
        std::vector<Employee>& staff = EmployeesController::GetEmployees();
        // The raised salary is cut down to whole thousands: 47,000 at 115 gives 5,405,000, then
        // 54, then 54,000.
        if (const auto it = std::find(staff.begin(), staff.end(), employee); it != staff.end())
            it->salary = it->salary * offer.factor / 100'000 * 1000;
        Feedback::Success();
        return { true, EventRules::Text("higher_salary_accepted", employee.name) };
    };
    return event;
}

RandomEvent EmployeeMistake()
{
    RandomEvent event;
    event.Key = "employee_mistake";
    event.Probability = 10;
    event.CheckCanInvokeFunction = [] {
        if (!CompanyDataController::Exists() || !CompanyDataController::HasProject() || EventRules::StaffCount() <= 1)
            return false;
        const GameProject* project = CompanyDataController::GetCurrentProject();
        return project && project->stage >= 0 && project->stage <= 2 && !project->paused
            && project->stageProgress >= MistakeMinimumProgress;
    };
    event.InvokeAndGetText = [] {
        GameProject& project = *CompanyDataController::GetCurrentProject();
        const float before = project.stageProgress;
        // A multiple of 5, from 20 up, but never more than the stage has, so progress stops at
        // zero and the stage itself does not change.
        const float lost = std::min(static_cast<float>(5 * GameRandom::Range(4, 11)), before);
        project.stageProgress -= lost;
        // The loss as a part of all work so far, a finished stage counting 100. In stage 1 at 50
        // points, losing 30 gives 30 / 150 = 0.2, so a design of 200 loses 40.
        const float share = std::clamp(lost / (before + static_cast<float>(project.stage) * 100.0f), 0.0f, 1.0f);
        Game& game = project.game;
        const auto designLoss = static_cast<std::int32_t>(share * static_cast<float>(game.design));
        const auto technologyLoss = static_cast<std::int32_t>(share * static_cast<float>(game.technology));
        game.design -= designLoss;
        game.technology -= technologyLoss;
        // The numbers are captured by value because the refresh comes later, and the panel is
        // looked up only then since it may be closed by that time.
        Tweener::Instance().Delay(&mistakeRefresh, MistakeRefreshDelay, [designLoss, technologyLoss] {
            if (DevelopmentPanel::Exists())
                DevelopmentPanel::Instance().ShowLoss(designLoss, technologyLoss);
        });
        const Employee& culprit = EmployeesController::GetEmployees().at(DrawStaffIndex());
        return EventRules::Text("employee_mistake", culprit.name, game.title, WholeText(lost));
    };
    return event;
}

// 50,000 a head, held between two and five heads: a staff of 2 costs 100,000, 3 cost 150,000, and
// 5 or more cost 250,000.
std::int64_t TeamBuildingPrice(std::int32_t staff)
{
    if (staff >= 5)
        return 250'000;
    if (staff == 4)
        return 200'000;
    if (staff == 3)
        return 150'000;
    return 100'000;
}

RandomEvent TeamBuilding(RandomEventsController& scheduler)
{
    // Worked out once when the event is built and captured by value, so the condition, the label
    // and the charge use the same sum.
    const std::int64_t price = TeamBuildingPrice(EventRules::StaffCount());
    RandomEvent event;
    event.Key = "teambuilding_training";
    event.Probability = 10;
    event.IsDilemma = true;
    event.CheckCanInvokeFunction
        = [price] { return EventRules::StaffCount() > 1 && TeamFree() && EventRules::Balance() >= price; };
    event.InvokeAndGetText = [] { return EventRules::Text("teambuilding_training"); };
    event.DilemmaTextFunction = [price] {
        return std::vector<std::string> { EventRules::Text("yes") + " (-" + EventRules::Money(price) + "$)",
            EventRules::Text("no") };
    };
    event.DilemmaButtonAction = [&scheduler, price](std::int32_t button) -> EventRules::Answer {
        EventRules::ClickFeedback();
        if (button == 1)
            return { true, "" };
        // Payment comes first: if it fails, no process is added and the pending flag is not set.
        if (!FinancesController::RemoveMoney(price, Expense::Studies))
            return { false, "" };
        CompanyDataController::AddDevelopmentProcess(
            "teambuilding_training", true, "in_progress", "finished", "icon.employees", TeamBuildingDays, false);
        // These fields go into the save, so the wait outlives a reload. The key must equal the one
        // registered in Create, or TrainStaff would not run when the process is over.
        scheduler.Data().hasDevelopmentProcess = true;
        scheduler.Data().developmentProcessKey = "teambuilding_training";
        scheduler.Data().developmentProcessParams.clear();
        return { true, "" };
    };
    return event;
}

/// One skill after the training: a few percent more, at most ten points, and never past the potential.
float Trained(float skill, std::int32_t potential, float rate)
{
    // At a rate of 0.05 a skill of 80 gains 4, while 300 would gain 15 and is held to 10.
    const float grown = skill + std::min(skill * rate, TrainingGrowthCap);
    // The outer max protects a skill already above its potential: 95 with a potential of 90 stays
    // 95 instead of falling.
    return std::max(skill, std::min(grown, static_cast<float>(potential)));
}

// Runs as the scheduler's callback after team building. Everyone is trained, the player's
// character included, and each skill draws its own rate between 3 and 6 percent.
void TrainStaff()
{
    for (Employee& employee : EmployeesController::GetEmployees()) {
        const float technologyRate = GameRandom::Range(0.03f, 0.06f);
        const float designRate = GameRandom::Range(0.03f, 0.06f);
        employee.technology = Trained(employee.technology, employee.technologyPotential, technologyRate);
        employee.design = Trained(employee.design, employee.designPotential, designRate);
    }
}

bool FreshReleaseOnSale()
{
    const int today = TimeController::GetDateDays();
    // A game released 14 days ago still counts, one released 15 days ago no longer does.
    for (const Game& game : SalesController::Instance().GetGamesOnSale())
        if (today - TimeController::GetDateDays(game.releaseDate) < FreshReleaseDays)
            return true;
    return false;
}

RandomEvent NotFoundBug(RandomEventsController& scheduler)
{
    // Set when the dialog opens and read at the click; -1 until then. The pointer is shared so
    // that both lambdas, and copies of the event, use one id.
    auto gameId = std::make_shared<std::int32_t>(-1);
    RandomEvent event;
    event.Key = "not_found_bug";
    event.Probability = 10;
    event.IsDilemma = true;
    event.CheckCanInvokeFunction = [] {
        return SalesController::Exists() && !SalesController::Instance().GetGamesOnSaleIDs().empty() && TeamFree()
            && FreshReleaseOnSale();
    };
    event.InvokeAndGetText = [gameId] {
        const std::vector<std::int32_t> ids = SalesController::Instance().GetGamesOnSaleIDs();
        *gameId = ids.at(static_cast<std::size_t>(GlobalRandom::Range(0, static_cast<std::int32_t>(ids.size()))));
        return EventRules::Text("not_found_bug_text", CompanyDataController::GetGame(*gameId).title);
    };
    event.DilemmaTextFunction = [] {
        return std::vector<std::string> { EventRules::Text("fix_bug", EventRules::Money(BugFixPrice)),
            EventRules::Text("ignore_bug") };
    };
    event.DilemmaButtonAction = [&scheduler, gameId](std::int32_t button) -> EventRules::Answer {
        Game& game = CompanyDataController::GetGameForUpdate(*gameId);
        if (button == 0) {
            if (!FinancesController::RemoveMoney(BugFixPrice, Expense::Development))
                return { false, "" };
            scheduler.Data().hasDevelopmentProcess = true;
            scheduler.Data().developmentProcessKey = "bug_fixed";
            scheduler.Data().developmentProcessParams = { std::to_string(*gameId) };
            CompanyDataController::AddDevelopmentProcess(
                "bug_fix", true, "in_progress", "finished", "icon.polish", BugFixDays, true);
            EventRules::ClickFeedback();
            return { true, "" };
        }
        if (button != 1)
            throw std::out_of_range("The fault in a release has two answers");
        const std::int32_t loss = 5 * GameRandom::Range(1, 4);
        // Popularity is not taken below 1: 8 less 10 ends at 1.
        game.popularity = std::max(game.popularity - loss, 1);
        EventRules::ClickFeedback();
        return { true, EventRules::Text("not_found_bug_ignore", std::to_string(loss)) };
    };
    return event;
}

// Runs days after the answer, perhaps from a reloaded save, so the id is checked before use: the
// whole text must be a number, and it must fall inside the games list. Anything else ends the
// callback without a change.
void BugFixed(RandomEventsController& scheduler)
{
    const std::vector<std::string>& params = scheduler.Data().developmentProcessParams;
    if (params.empty())
        return;
    std::int32_t id = -1;
    const std::string& text = params.front();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size())
        return;
    // A game's id is its place in the company's list of games.
    if (id < 0 || static_cast<std::size_t>(id) >= CompanyDataController::GetGamesList().size())
        return;
    Game& game = CompanyDataController::GetGameForUpdate(id);
    const std::int32_t rise = 5 * GameRandom::Range(1, 3);
    game.popularity = std::min(game.popularity + rise, 100);
    EventRules::Show(scheduler, EventRules::Message(EventRules::Text("not_found_bug_fixed", std::to_string(rise))));
}

std::int64_t StrikeCompensation()
{
    const std::int64_t total = EmployeesController::Exists() ? EmployeesController::GetTotalSalary() : 0;
    // Three times the salary total, cut to whole hundred thousands before clamping: 250,000 gives
    // 700,000, 20,000 gives 0 and is lifted to 100,000, and 500,000 is held at 1,000,000.
    return std::clamp<std::int64_t>(3 * total / 100'000 * 100'000, 100'000, 1'000'000);
}

RandomEvent EmployeeStrike()
{
    const std::int64_t compensation = StrikeCompensation();
    RandomEvent event;
    event.Key = "employee_strike";
    event.Probability = 1;
    event.IsDilemma = true;
    event.CheckCanInvokeFunction = [] { return EventRules::StaffCount() >= StrikeMinimumStaff && TeamFree(); };
    event.InvokeAndGetText = [] { return EventRules::Text("employee_strike_text"); };
    event.DilemmaTextFunction = [compensation] {
        return std::vector<std::string> { EventRules::Text("offer_compensation", EventRules::Money(compensation)),
            EventRules::Text("offer_salary_increase", "15"), EventRules::Text("offer_salary_increase", "30"),
            EventRules::Text("ignore_strike") };
    };
    event.DilemmaButtonAction = [compensation](std::int32_t button) -> EventRules::Answer {
        EventRules::CheckButton(button, 4);
        EventRules::ClickFeedback();
        if (button == 3) {
            StartStrike();
            return { true, "" };
        }
        // Checked before the roll, so an offer the company can't pay changes nothing and starts no
        // strike. The money itself leaves only after acceptance.
        if (button == 0 && EventRules::Balance() < compensation)
            return { false, "" };
        // The 30% raise is accepted on rolls below 90, the compensation and the 15% raise on rolls
        // below 60.
        const std::int32_t successBelow = button == 2 ? 90 : 60;
        if (GameRandom::Range(0, 100) >= successBelow) {
            StartStrike();
            return { true, EventRules::Text("strike_offer_denied") };
        }
        if (button == 0)
            FinancesController::RemoveMoney(compensation, Expense::EmergencyExpenses);
        else
            RaiseAllSalaries(button == 1 ? 115 : 130);
        return { true, EventRules::Text("strike_offer_accepted") };
    };
    return event;
}

/// Indices of the staff old enough to retire, the player's own character left out.
std::vector<std::size_t> RetirementCandidates()
{
    std::vector<std::size_t> candidates;
    const std::vector<Employee>& staff = EmployeesController::GetEmployees();
    for (std::size_t i = 1; i < staff.size(); ++i)
        if (staff[i].age >= RetirementAge)
            candidates.push_back(i);
    return candidates;
}
} // namespace

std::vector<RandomEvent> StaffRandomEvents::Create(RandomEventsController& scheduler)
{
    // Registered on every build, since the save holds only the keys. These strings must match the
    // developmentProcessKey values that the dilemma answers set.
    scheduler.RegisterDevelopmentProcessCallback("teambuilding_training", [] { TrainStaff(); });
    scheduler.RegisterDevelopmentProcessCallback("bug_fixed", [&scheduler] { BugFixed(scheduler); });
    std::vector<RandomEvent> events;
    events.push_back(EmployeeQuit());
    events.push_back(EmployeeMistake());
    events.push_back(TeamBuilding(scheduler));
    events.push_back(NotFoundBug(scheduler));
    events.push_back(EmployeeStrike());
    return events;
}

// Built afresh by DailyUpdate and not part of the catalogue, so it takes no part in the weighted
// draw and isn't entered in the recent list.
RandomEvent StaffRandomEvents::CreateRetirement(RandomEventsController&)
{
    RandomEvent event;
    event.Key = "employee_retirement";
    event.CheckCanInvokeFunction = [] { return EmployeesController::Exists() && !RetirementCandidates().empty(); };
    event.InvokeAndGetText = [] {
        const std::vector<std::size_t> candidates = RetirementCandidates();
        const std::size_t index = candidates.at(
            static_cast<std::size_t>(GlobalRandom::Range(0, static_cast<std::int32_t>(candidates.size()))));
        // A copy, since firing takes the person off the list while the text still needs the
        // details.
        const Employee retiring = EmployeesController::GetEmployees().at(index);
        Fire(retiring);
        return EmployeeText("employee_retirement", retiring);
    };
    return event;
}

} // namespace brannoch
