/*
 * Keeps the hired staff and the found candidates in one instance, which the static functions read
 * and change directly. LoadData fills both lists from the stored record and only then subscribes
 * to the save event, so that each later save writes them back through SaveData. StartSearch only
 * notes a budget and a number of days; DailyUpdate counts them down and, on the last day,
 * generates the candidates and raises OnSearchFinished. GenerateStartData produces the same record
 * format without needing an instance.
 */
#include "studio/employees/EmployeesController.h"

#include "core/balance/Conversions.h"
#include "core/random/GameRandom.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/LanguageController.h"
#include "interface/hud/UIController.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace brannoch {

namespace {

// The size in the type must match the list. With fewer names the remaining entries would be null
// pointers, which Pick could hand to std::string; with more the code does not compile.
constexpr std::array<const char*, 50> MaleFirstNames { "Liam", "Noah", "Oliver", "Elijah", "William", "James",
    "Benjamin", "Lucas", "Henry", "Alexander", "Mason", "Michael", "Ethan", "Daniel", "Jacob", "Logan", "Jackson",
    "Levi", "Sebastian", "Mateo", "Jack", "Owen", "Theodore", "Aiden", "Samuel", "Joseph", "John", "David", "Wyatt",
    "Matthew", "Luke", "Asher", "Carter", "Julian", "Grayson", "Leo", "Jayden", "Gabriel", "Isaac", "Lincoln",
    "Anthony", "Hudson", "Dylan", "Ezra", "Thomas", "Charles", "Caleb", "Christopher", "Josiah", "Nathaniel" };

constexpr std::array<const char*, 50> FemaleFirstNames { "Olivia", "Emma", "Charlotte", "Amelia", "Ava", "Sophia",
    "Isabella", "Mia", "Evelyn", "Harper", "Camila", "Gianna", "Abigail", "Luna", "Ella", "Elizabeth", "Sofia", "Emily",
    "Avery", "Mila", "Scarlett", "Eleanor", "Madison", "Layla", "Penelope", "Aria", "Chloe", "Grace", "Ellie", "Nora",
    "Hazel", "Zoey", "Riley", "Victoria", "Lily", "Aurora", "Violet", "Nova", "Hannah", "Emilia", "Zoe", "Stella",
    "Everly", "Isla", "Leah", "Lillian", "Addison", "Willow", "Lucy", "Paisley" };

constexpr std::array<const char*, 100> LastNames { "Smith", "Johnson", "Williams", "Brown", "Jones", "Garcia", "Miller",
    "Davis", "Rodriguez", "Martinez", "Hernandez", "Lopez", "Gonzalez", "Wilson", "Anderson", "Thomas", "Taylor",
    "Moore", "Jackson", "Martin", "Lee", "Perez", "Thompson", "White", "Harris", "Sanchez", "Clark", "Ramirez", "Lewis",
    "Robinson", "Walker", "Young", "Allen", "King", "Wright", "Scott", "Torres", "Nguyen", "Hill", "Flores", "Green",
    "Adams", "Nelson", "Baker", "Hall", "Rivera", "Campbell", "Mitchell", "Carter", "Roberts", "Gomez", "Phillips",
    "Evans", "Turner", "Diaz", "Parker", "Cruz", "Edwards", "Collins", "Reyes", "Stewart", "Morris", "Morales",
    "Murphy", "Cook", "Rogers", "Gutierrez", "Ortiz", "Morgan", "Cooper", "Peterson", "Bailey", "Reed", "Kelly",
    "Howard", "Ramos", "Kim", "Cox", "Ward", "Richardson", "Watson", "Brooks", "Chavez", "Wood", "James", "Bennett",
    "Gray", "Mendoza", "Ruiz", "Hughes", "Price", "Alvarez", "Castillo", "Sanders", "Patel", "Myers", "Long", "Ross",
    "Foster", "Jimenez" };

// Empty text counts as blank too, since all_of is true for an empty range. The unsigned char
// parameter matters: isspace is undefined for negative values, which a plain char can hold.
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Shared by the count and the yes-or-no check so that they agree. Energy of exactly 0 is already
// inactive.
bool IsActive(const Employee& employee)
{
    return !employee.state.onHoliday && !employee.state.onStudy && employee.energy > 0;
}

// Used by LoadData when the loaded staff is empty, so that index 0 always has a character after a
// load.
Employee DefaultCharacter()
{
    Employee character;
    character.name = "You";
    character.technology = 100;
    character.design = 100;
    character.technologyPotential = 1000;
    character.designPotential = 1000;
    character.energy = 100;
    character.gender = 0;
    character.age = 18;
    character.salary = 0;
    character.portrait = 0;
    character.level = 1;
    return character;
}

// Relies on the integer Range leaving out its upper bound: 50 names need indexes 0 to 49, and at()
// throws for 50.
template <typename Names> const char* Pick(const Names& names)
{
    return names.at(static_cast<std::size_t>(GlobalRandom::Range(0, static_cast<std::int32_t>(names.size()))));
}

} // namespace

EmployeesController::EmployeesController() = default;

EmployeesController::~EmployeesController()
{
    // The save handler captures this, so a save after destruction would otherwise call into a dead
    // object.
    _saveConnection.disconnect();
}

sigc::signal<void()>& EmployeesController::OnSearchFinished()
{
    // The signal belongs to the function and not to the instance, so listeners can connect before
    // a controller exists and stay connected when it is replaced.
    static sigc::signal<void()> event;
    return event;
}

sigc::signal<void()>& EmployeesController::OnOpenSearchRequested()
{
    static sigc::signal<void()> event;
    return event;
}

// The staff.

std::vector<Employee>& EmployeesController::GetEmployees()
{
    return Instance()._employees;
}

Employee* EmployeesController::GetEmployee(int index)
{
    std::vector<Employee>& staff = GetEmployees();
    if (index < 0 || static_cast<std::size_t>(index) >= staff.size())
        return nullptr;
    // Points into the staff vector: hiring, firing or loading can invalidate it, so fetch it again
    // after any of these.
    return &staff[static_cast<std::size_t>(index)];
}

int EmployeesController::GetEmployeesNumber()
{
    return static_cast<int>(GetEmployees().size());
}

int EmployeesController::GetActiveEmployeesNumber()
{
    const std::vector<Employee>& staff = GetEmployees();
    return static_cast<int>(std::count_if(staff.begin(), staff.end(), IsActive));
}

bool EmployeesController::CheckWorkingEmployees()
{
    const std::vector<Employee>& staff = GetEmployees();
    return std::any_of(staff.begin(), staff.end(), IsActive);
}

std::string EmployeesController::LoadEmployeePortrait(const Employee& employee)
{
    // Portraits are stored from 0 but their keys count from 1: gender 0 with portrait 3 gives
    // "character.male_4". Any gender other than 0 uses the female set.
    return std::string("character.") + (employee.gender == 0 ? "male_" : "female_")
        + std::to_string(employee.portrait + 1);
}

float EmployeesController::GetMaxEmployeeTechnology()
{
    const EmployeesController& self = Instance();
    // Starting from 0 means that two empty lists give 0, so a caller that divides by the result
    // must allow for that.
    float best = 0;
    for (const Employee& employee : self._employees)
        best = std::max(best, employee.technology);
    for (const Employee& candidate : self._searchEmployees)
        best = std::max(best, candidate.technology);
    return best;
}

float EmployeesController::GetMaxEmployeeDesign()
{
    const EmployeesController& self = Instance();
    float best = 0;
    for (const Employee& employee : self._employees)
        best = std::max(best, employee.design);
    for (const Employee& candidate : self._searchEmployees)
        best = std::max(best, candidate.design);
    return best;
}

float EmployeesController::GetMaxEmployeeStat()
{
    // The two maxima may come from different people, even one from the staff and one from the
    // candidates.
    return std::max(GetMaxEmployeeTechnology(), GetMaxEmployeeDesign());
}

float EmployeesController::GetAverageTechnology()
{
    const std::vector<Employee>& staff = GetEmployees();
    if (staff.empty())
        return 0;
    std::int64_t sum = 0;
    // Each skill loses its fraction before it is added: 10.9 and 11.9 sum to 21 and average 10.5,
    // not 11.4. The early return above avoids dividing by zero.
    for (const Employee& employee : staff)
        sum += Conversions::Truncate(employee.technology);
    return static_cast<float>(sum) / static_cast<float>(staff.size());
}

float EmployeesController::GetAverageDesign()
{
    const std::vector<Employee>& staff = GetEmployees();
    if (staff.empty())
        return 0;
    std::int64_t sum = 0;
    for (const Employee& employee : staff)
        sum += Conversions::Truncate(employee.design);
    return static_cast<float>(sum) / static_cast<float>(staff.size());
}

std::int64_t EmployeesController::GetTotalSalary()
{
    std::int64_t total = 0;
    for (const Employee& employee : GetEmployees())
        total += employee.salary;
    return total;
}

int EmployeesController::GetOfficeCapacity()
{
    // An empty std::function must not be called, as it would throw std::bad_function_call; it
    // stands for the single seat instead.
    return _officeCapacity ? _officeCapacity() : 1;
}

void EmployeesController::SetOfficeCapacitySource(std::function<int()> source)
{
    // The source is static and outlives any one controller, so whatever it captures must stay
    // valid until another source replaces it. Setting an empty function brings back the one seat.
    _officeCapacity = std::move(source);
}

float EmployeesController::GetCharacterLevel()
{
    const Employee* character = GetEmployee(0);
    return character == nullptr ? 1.0f : character->level;
}

// The candidate search.

bool EmployeesController::IsSearching()
{
    return Instance()._isSearching;
}

bool EmployeesController::HasNewSearchResults()
{
    return Instance()._hasNewSearchResults;
}

void EmployeesController::ClearNewSearchResults()
{
    Instance()._hasNewSearchResults = false;
}

int EmployeesController::SearchDaysLeft()
{
    return Instance()._searchDaysLeft;
}

float EmployeesController::GetSearchProgress()
{
    // The whole is the constant SearchDays: 14 days left give (21 - 14) / 21, a third. Without the
    // casts the integer division would drop the fraction.
    return static_cast<float>(SearchDays - SearchDaysLeft()) / static_cast<float>(SearchDays);
}

void EmployeesController::StartSearch(std::int32_t budget, std::int32_t days)
{
    EmployeesController& self = Instance();
    if (self._isSearching)
        return;
    // The budget is kept because the candidates are drawn only when the search ends; both their
    // number and their quality depend on it.
    self._isSearching = true;
    self._searchBudget = budget;
    self._searchDaysLeft = days;
}

int EmployeesController::GetSearchEmployeesNumber()
{
    return static_cast<int>(Instance()._searchEmployees.size());
}

Employee* EmployeesController::GetSearchEmployee(int index)
{
    std::vector<Employee>& candidates = Instance()._searchEmployees;
    if (index < 0 || static_cast<std::size_t>(index) >= candidates.size())
        return nullptr;
    // New candidates are inserted at the front when a search ends, so a pointer or index held
    // across a DailyUpdate may no longer mean the same person.
    return &candidates[static_cast<std::size_t>(index)];
}

void EmployeesController::HireEmployee(const Employee& employee)
{
    // Stores a copy. The vector may reallocate, which invalidates every earlier pointer or
    // reference to a staff member.
    GetEmployees().push_back(employee);
}

void EmployeesController::FireEmployee(const Employee* employee)
{
    std::vector<Employee>& staff = GetEmployees();
    for (auto it = staff.begin(); it != staff.end(); ++it) {
        // Matches by address, so an equal copy of a record, or null, removes nothing. Erasing
        // shifts later staff down one index and invalidates the iterator, hence the immediate
        // return.
        if (&*it == employee) {
            staff.erase(it);
            return;
        }
    }
}

std::string EmployeesController::GenerateStartData(
    const std::string& name, int gender, int portrait, int technologyPercentage)
{
    Employee character;
    character.name = name;
    character.gender = gender;
    character.portrait = portrait;
    character.age = 18;
    character.salary = 5000;
    character.energy = 100;
    // The percentage, meant to lie between 0 and 100, splits 200 skill points and 2000 potential
    // points: 60 gives technology 120 and design 80, with potentials 1200 and 800.
    character.technology = static_cast<float>(2 * technologyPercentage);
    character.design = static_cast<float>(2 * (100 - technologyPercentage));
    character.technologyPotential = 20 * technologyPercentage;
    character.designPotential = 2000 - 20 * technologyPercentage;
    character.level = 1;
    // Everything but the staff keeps the record's defaults: no search running, no candidates,
    // automatic holidays on at energy 20.
    SaveDataStruct record;
    record.employees.push_back(std::move(character));
    return RecordJson::ToText(record);
}

// Candidates.

int EmployeesController::GetSearchEmployees(std::int64_t budget)
{
    // Each limit belongs to the higher step: 999999 brings one candidate, 1000000 two and 2500000
    // three.
    if (budget < 1000000)
        return 1;
    if (budget < 2500000)
        return 2;
    return 3;
}

// Turns the budget into a scale that drives age, skills and potential. It grows slowly: a budget
// of 10000 gives 0.5, and a hundred times as much gives only about 2. The salary is then derived
// from the resulting skills and age.
Employee EmployeesController::GenerateSearchEmployee(std::int64_t budget)
{
    // The draws keep this order: a slot's seed must bring the same candidates on every machine.
    const float scale = 0.5f * std::pow(static_cast<float>(budget) / 10000.0f, 0.3f);
    const float ageDraw = GameRandom::Range(3.0f, 20.0f);
    Employee candidate;
    // A larger scale makes candidates younger: scale 2 with a draw of 10 gives 40. The lower bound
    // of 20 also keeps the later divisions by age away from zero.
    candidate.age = Conversions::Truncate(std::clamp(60.0f - scale * ageDraw, 20.0f, 60.0f));
    candidate.gender = GameRandom::Range(0, 2);
    const float share = GameRandom::Range(0.2f, 0.8f);
    const float skillDraw = GameRandom::Range(125.0f, 250.0f);
    const float potentialDraw = GameRandom::Range(5.0f, 15.0f);
    // The name comes from GlobalRandom, so its two draws do not shift the GameRandom sequence
    // around it.
    candidate.name = GenerateEmployeeName(candidate.gender);
    const float skills = scale * skillDraw;
    // Younger candidates get more room to grow: scale 2, a draw of 10 and age 40 give 1 + 20 / 40,
    // so the potential is 1.5 times the skills.
    const float potential = skills * (1.0f + scale * potentialDraw / static_cast<float>(candidate.age));
    // The same share splits skills and potential, so a candidate's stronger field is also the one
    // with the higher ceiling. A share of 0.6 splits 400 skills into 240 and 160.
    candidate.technology = share * skills;
    candidate.design = (1.0f - share) * skills;
    candidate.technologyPotential = Conversions::Truncate(share * potential);
    candidate.designPotential = Conversions::Truncate((1.0f - share) * potential);
    candidate.energy = 100;
    candidate.level = 1;
    // The male count bounds the draw for both genders, which holds as long as FemaleSpritesNumber
    // equals it.
    candidate.portrait = GameRandom::Range(0, MaleSpritesNumber);
    const auto factor = static_cast<double>(GameRandom::Range(1500, 2000));
    const double skillSum = static_cast<double>(candidate.design) + static_cast<double>(candidate.technology);
    // Pay rises faster than skill and falls with age: a skill sum of 400 at age 40 with factor
    // 1800 comes to about 59660, which RoundSalary brings to 55000.
    candidate.salary = RoundSalary(std::pow(skillSum, 1.2) / candidate.age * factor);
    return candidate;
}

std::string EmployeesController::GenerateEmployeeName(int gender)
{
    const std::string first = gender == 0 ? Pick(MaleFirstNames) : Pick(FemaleFirstNames);
    return first + " " + Pick(LastNames);
}

std::int64_t EmployeesController::RoundSalary(double salary)
{
    // Clamping comes first so that the value is small enough to truncate. Both bounds are
    // multiples of the step, so rounding down cannot leave the range: 7300 becomes 10000 and 59660
    // becomes 55000.
    const double clamped = std::clamp(salary, static_cast<double>(MinSalary), static_cast<double>(MaxSalary));
    const std::int64_t whole = Conversions::Truncate(clamped);
    return whole / SalaryStep * SalaryStep;
}

// The periods.

void EmployeesController::DailyUpdate()
{
    if (!_isSearching)
        return;
    // A search started with 1 day ends at the next daily update.
    _searchDaysLeft -= 1;
    if (_searchDaysLeft > 0)
        return;
    // Cleared before any listener runs, so a handler of OnSearchFinished can start the next search
    // at once.
    _isSearching = false;
    _hasNewSearchResults = true;
    // The search also completes without an interface; only the notification is skipped. Its click
    // handler captures nothing, so it stays valid even if this controller is gone.
    if (UIController::Exists())
        UIController::Instance().ShowNotification(LanguageController::GetCapStringBold("employees_search_finished"),
            "icon.employees", [] { OnOpenSearchRequested().emit(); });
    std::vector<Employee> found;
    const int count = GetSearchEmployees(_searchBudget);
    for (int i = 0; i < count; ++i)
        found.push_back(GenerateSearchEmployee(_searchBudget));
    // The new group goes in front in the order drawn, which leaves the oldest candidates at the
    // end, where the cut below takes them: 19 waiting and 3 found make 22, and the last two are
    // dropped.
    _searchEmployees.insert(_searchEmployees.begin(), found.begin(), found.end());
    if (_searchEmployees.size() > MaxCandidates)
        _searchEmployees.resize(MaxCandidates);
    // Raised last, so listeners already see the new candidates in the trimmed list.
    OnSearchFinished().emit();
}

void EmployeesController::YearlyUpdate()
{
    // Only the staff age here; candidates still on the list keep the age they were drawn with.
    for (Employee& employee : _employees)
        employee.age += 1;
}

void EmployeesController::LoadData()
{
    SaveDataStruct record;
    bool found = false;
    std::string text;
    // A missing or blank file is treated as no record: the lists stay empty and the default
    // character is added below.
    if (SavesController::TryGetFile(FileKey, text) && !IsBlank(text)) {
        record = RecordJson::FromText<SaveDataStruct>(text);
        found = true;
    }
    // Read first, switch after: a record that fails leaves the staff as it was.
    _employees = std::move(record.employees);
    _searchEmployees = std::move(record.searchEmployees);
    _isSearching = record.isSearching;
    _searchBudget = record.searchBudjet;
    _searchDaysLeft = record.searchDaysLeft;
    _hasNewSearchResults = record.hasNewSearchResults;
    // These settings are static and may already hold a value, so without a record they are left
    // alone and not reset to the record's defaults.
    if (found) {
        automaticHoliday = record.automaticHolidayEnabled;
        automaticHolidayEnergy = record.automaticHolidayEnergy;
    }
    // Index 0 must exist after a load, because GetCharacterLevel and the rule against firing the
    // first employee both refer to it.
    if (_employees.empty())
        _employees.push_back(DefaultCharacter());
    // Dropping the old connection first keeps a second load from saving twice per event.
    // Connecting only at the end means that no save can write the lists before they were loaded.
    _saveConnection.disconnect();
    _saveConnection = SavesController::OnSaveEvent().connect([this] { SaveData(); });
}

void EmployeesController::SaveData() const
{
    // Every field has to be copied: one left out would be stored with its default and replace the
    // real value at the next load.
    SaveDataStruct record;
    record.employees = _employees;
    record.searchEmployees = _searchEmployees;
    record.isSearching = _isSearching;
    record.searchBudjet = _searchBudget;
    record.searchDaysLeft = _searchDaysLeft;
    record.automaticHolidayEnabled = automaticHoliday;
    record.automaticHolidayEnergy = automaticHolidayEnergy;
    record.hasNewSearchResults = _hasNewSearchResults;
    SavesController::SetFile(FileKey, RecordJson::ToText(record));
}

} // namespace brannoch
