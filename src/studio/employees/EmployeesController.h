#pragma once

#include "core/data/Employee.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The studio's staff: the hired people, whose first is always the player's own character, and the candidates the
/// paid search has found. It writes the staff of a new company, counts a running search down each day, ages
/// everyone each year and answers the totals that the day, the month and the screens read.
///
/// One lives in the game scene; its static operations reach it. The two automatic-holiday settings are shared.
class EmployeesController : public SoleInstance<EmployeesController, "a staff"> {
public:
    static constexpr const char* FileKey = "employees_data";
    static constexpr int SearchDays = 21;
    static constexpr std::size_t MaxCandidates = 20;
    static constexpr int MaleSpritesNumber = 10;
    static constexpr int FemaleSpritesNumber = 10;
    static constexpr std::int64_t MinSalary = 10000;
    static constexpr std::int64_t MaxSalary = 600000;
    static constexpr std::int64_t SalaryStep = 5000;

    /// The stored record: its field names, the misspelt one too, are what saved slots hold.
    struct SaveDataStruct {
        std::vector<Employee> employees;
        std::vector<Employee> searchEmployees;
        bool isSearching = false;
        std::int32_t searchBudjet = 0;
        std::int32_t searchDaysLeft = 0;
        bool automaticHolidayEnabled = true;
        std::int32_t automaticHolidayEnergy = 20;
        bool hasNewSearchResults = false;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("employees", self.employees);
            field("searchEmployees", self.searchEmployees);
            field("isSearching", self.isSearching);
            field("searchBudjet", self.searchBudjet);
            field("searchDaysLeft", self.searchDaysLeft);
            field("automaticHolidayEnabled", self.automaticHolidayEnabled);
            field("automaticHolidayEnergy", self.automaticHolidayEnergy);
            field("hasNewSearchResults", self.hasNewSearchResults);
        }
    };

    EmployeesController();
    ~EmployeesController();

    static inline bool automaticHoliday = true;
    static inline std::int32_t automaticHolidayEnergy = 10;

    // The staff.
    static std::vector<Employee>& GetEmployees();
    /// Null when the index is not a staff index.
    static Employee* GetEmployee(int index);
    static int GetEmployeesNumber();
    /// Staff neither on holiday nor studying, with energy left.
    static int GetActiveEmployeesNumber();
    static bool CheckWorkingEmployees();
    static std::string LoadEmployeePortrait(const Employee& employee);
    /// Over the staff and the candidates, so a strong candidate shortens everyone's skill bars.
    static float GetMaxEmployeeTechnology();
    static float GetMaxEmployeeDesign();
    static float GetMaxEmployeeStat();
    static float GetAverageTechnology();
    static float GetAverageDesign();
    static std::int64_t GetTotalSalary();
    /// Seats of the current office; the offices answer once they are in the scene, and until then the studio has
    /// the one seat of its first office.
    static int GetOfficeCapacity();
    static void SetOfficeCapacitySource(std::function<int()> source);
    /// The player's own character's level.
    static float GetCharacterLevel();

    // The candidate search.
    static bool IsSearching();
    static bool HasNewSearchResults();
    static void ClearNewSearchResults();
    static int SearchDaysLeft();
    static float GetSearchProgress();
    /// Does nothing while a search runs; the caller pays the budget.
    static void StartSearch(std::int32_t budget, std::int32_t days);
    static int GetSearchEmployeesNumber();
    /// Null when the index is not a candidate index.
    static Employee* GetSearchEmployee(int index);

    /// Appends the record to the staff (the caller pays and marks it hired).
    static void HireEmployee(const Employee& employee);
    /// Removes that record from the staff; one that is not there changes nothing (the caller pays).
    static void FireEmployee(const Employee* employee);

    /// The "employees_data" record of a new company with the player's character alone.
    static std::string GenerateStartData(const std::string& name, int gender, int portrait, int technologyPercentage);

    // Candidates, drawn from the game's random source (the names from the interface's).
    static int GetSearchEmployees(std::int64_t budget);
    static Employee GenerateSearchEmployee(std::int64_t budget);
    static std::string GenerateEmployeeName(int gender);
    /// A computed salary clamped to its range, truncated and rounded down to the salary step.
    static std::int64_t RoundSalary(double salary);

    /// Raised when a search ends, after its candidates joined the list.
    static sigc::signal<void()>& OnSearchFinished();
    /// Asks the employees app to open on the candidates (the search notification's click).
    static sigc::signal<void()>& OnOpenSearchRequested();

    void DailyUpdate();
    void YearlyUpdate();
    void LoadData();
    void SaveData() const;

private:
    std::vector<Employee> _employees;
    std::vector<Employee> _searchEmployees;
    bool _isSearching = false;
    std::int32_t _searchBudget = 0;
    std::int32_t _searchDaysLeft = 0;
    bool _hasNewSearchResults = false;
    sigc::connection _saveConnection;

    static inline std::function<int()> _officeCapacity;
};

} // namespace brannoch
