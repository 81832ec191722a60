#pragma once

#include "studio/ui/employees/EmployeeCardTexts.h"
#include "studio/ui/employees/StaffFigureTexts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

struct Employee;

/// The employees app: the staff browsed one person at a time with their card, the staff's overall figures and the
/// automatic holidays, and the paid candidate search with the candidates it found. Hiring and firing take two
/// clicks; each checks its rule again when it pays.
class EmployeesScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int section READ section NOTIFY changed)
    Q_PROPERTY(bool showingCandidates READ showingCandidates NOTIFY changed)
    Q_PROPERTY(QString positionText READ positionText NOTIFY changed)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY changed)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed)
    Q_PROPERTY(QString occupancyText READ occupancyText NOTIFY changed)
    Q_PROPERTY(bool oneSeat READ oneSeat NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString ageText READ ageText NOTIFY changed)
    Q_PROPERTY(QString portrait READ portrait NOTIFY changed)
    Q_PROPERTY(QString salaryText READ salaryText NOTIFY changed)
    Q_PROPERTY(QString technologyText READ technologyText NOTIFY changed)
    Q_PROPERTY(QString designText READ designText NOTIFY changed)
    Q_PROPERTY(double technologyShare READ technologyShare NOTIFY changed)
    Q_PROPERTY(double designShare READ designShare NOTIFY changed)
    Q_PROPERTY(double energy READ energy NOTIFY changed)
    Q_PROPERTY(QString energyText READ energyText NOTIFY changed)
    /// 0 exhausted, 1 tired, 2 rested: the energy bar's colour.
    Q_PROPERTY(QColor energyColor READ energyColor NOTIFY changed)
    Q_PROPERTY(bool showEnergy READ showEnergy NOTIFY changed)
    Q_PROPERTY(bool showLevel READ showLevel NOTIFY changed)
    Q_PROPERTY(QString levelText READ levelText NOTIFY changed)
    Q_PROPERTY(double levelFraction READ levelFraction NOTIFY changed)
    Q_PROPERTY(bool showHire READ showHire NOTIFY changed)
    Q_PROPERTY(bool hireEnabled READ hireEnabled NOTIFY changed)
    Q_PROPERTY(bool approveShown READ approveShown NOTIFY changed)
    Q_PROPERTY(bool hired READ hired NOTIFY changed)
    Q_PROPERTY(QString hireText READ hireText NOTIFY changed)
    Q_PROPERTY(bool showFire READ showFire NOTIFY changed)
    Q_PROPERTY(bool fireArmed READ fireArmed NOTIFY changed)
    Q_PROPERTY(bool fired READ fired NOTIFY changed)
    Q_PROPERTY(QString fireText READ fireText NOTIFY changed)
    Q_PROPERTY(bool showHoliday READ showHoliday NOTIFY changed)
    Q_PROPERTY(bool onHoliday READ onHoliday NOTIFY changed)
    Q_PROPERTY(bool studying READ studying NOTIFY changed)
    Q_PROPERTY(double studyProgress READ studyProgress NOTIFY changed)
    Q_PROPERTY(QString averageTechnologyText READ averageTechnologyText NOTIFY changed)
    Q_PROPERTY(QString averageDesignText READ averageDesignText NOTIFY changed)
    Q_PROPERTY(double averageTechnologyShare READ averageTechnologyShare NOTIFY changed)
    Q_PROPERTY(double averageDesignShare READ averageDesignShare NOTIFY changed)
    Q_PROPERTY(QString totalSalaryText READ totalSalaryText NOTIFY changed)
    Q_PROPERTY(bool autoHoliday READ autoHoliday NOTIFY changed)
    Q_PROPERTY(double autoHolidayFraction READ autoHolidayFraction NOTIFY changed)
    Q_PROPERTY(QString autoHolidayText READ autoHolidayText NOTIFY changed)
    Q_PROPERTY(bool searching READ searching NOTIFY changed)
    Q_PROPERTY(QString searchingText READ searchingText NOTIFY changed)
    Q_PROPERTY(double budgetFraction READ budgetFraction NOTIFY changed)
    Q_PROPERTY(QString budgetText READ budgetText NOTIFY changed)
    Q_PROPERTY(bool canSearch READ canSearch NOTIFY changed)
    Q_PROPERTY(bool hasCandidates READ hasCandidates NOTIFY changed)
    Q_PROPERTY(QString foundText READ foundText NOTIFY changed)
    Q_PROPERTY(int tiredCount READ tiredCount NOTIFY changed)
    Q_PROPERTY(bool showStudy READ showStudy NOTIFY changed)
    Q_PROPERTY(bool studiesShown READ studiesShown NOTIFY changed)
    /// The rows of the studies panel: "title", "gains", "costs", "confirm", "armed", "affordable".
    Q_PROPERTY(QVariantList studies READ studies NOTIFY changed)

public:
    static constexpr int MaxBudgetStep = 50;
    static constexpr std::int64_t BudgetStepMoney = 100000;
    /// The holiday threshold moves in steps of 5 energy and stays below 100.
    static constexpr int MaxHolidayStep = 19;
    static constexpr int HolidayStepEnergy = 5;

    explicit EmployeesScreen(QObject* parent = nullptr);
    ~EmployeesScreen() override;

    int section() const { return _section; }
    bool showingCandidates() const { return _section == 1 && _viewingFound; }
    QString positionText() const;
    bool canPrevious() const { return _selection > 0; }
    bool canNext() const { return _selection + 1 < ListSize(); }
    QString occupancyText() const;
    bool oneSeat() const;
    QString name() const { return EmployeeCardTexts::Name(Shown()); }
    QString ageText() const { return EmployeeCardTexts::Age(Shown()); }
    /// The sprite key of the shown person's portrait, empty when nobody is shown.
    QString portrait() const { return EmployeeCardTexts::Portrait(Shown()); }
    QString salaryText() const { return EmployeeCardTexts::Salary(Shown()); }
    QString technologyText() const { return EmployeeCardTexts::Technology(Shown()); }
    QString designText() const { return EmployeeCardTexts::Design(Shown()); }
    double technologyShare() const { return EmployeeCardTexts::TechnologyShare(Shown()); }
    double designShare() const { return EmployeeCardTexts::DesignShare(Shown()); }
    double energy() const { return EmployeeCardTexts::Energy(Shown()); }
    QString energyText() const { return EmployeeCardTexts::EnergyText(Shown()); }
    QColor energyColor() const { return EmployeeCardTexts::EnergyColor(Shown()); }
    bool showEnergy() const { return Shown() != nullptr && !showingCandidates() && !_fired; }
    bool showLevel() const { return !showingCandidates() && _selection == 0 && Shown() != nullptr; }
    QString levelText() const { return EmployeeCardTexts::Level(Shown()); }
    double levelFraction() const { return EmployeeCardTexts::LevelFraction(Shown()); }
    bool showHire() const { return showingCandidates() && Shown() != nullptr; }
    bool hireEnabled() const;
    bool approveShown() const { return _approveShown; }
    bool hired() const;
    QString hireText() const { return EmployeeCardTexts::HireText(Shown()); }
    bool showFire() const;
    bool fireArmed() const { return _fireArmed; }
    bool fired() const { return _fired; }
    QString fireText() const { return EmployeeCardTexts::FireText(Shown(), _fireArmed); }
    bool showHoliday() const;
    bool onHoliday() const;
    bool studying() const;
    double studyProgress() const { return EmployeeCardTexts::StudyProgress(Shown()); }
    QString averageTechnologyText() const { return StaffFigureTexts::AverageTechnology(); }
    QString averageDesignText() const { return StaffFigureTexts::AverageDesign(); }
    double averageTechnologyShare() const { return StaffFigureTexts::AverageTechnologyShare(); }
    double averageDesignShare() const { return StaffFigureTexts::AverageDesignShare(); }
    QString totalSalaryText() const { return StaffFigureTexts::TotalSalary(); }
    bool autoHoliday() const;
    int autoHolidayStep() const;
    double autoHolidayFraction() const { return static_cast<double>(autoHolidayStep()) / MaxHolidayStep; }
    QString autoHolidayText() const { return StaffFigureTexts::AutoHoliday(); }
    bool searching() const;
    QString searchingText() const { return StaffFigureTexts::Searching(); }
    int budgetStep() const { return _budgetStep; }
    double budgetFraction() const { return static_cast<double>(_budgetStep - 1) / (MaxBudgetStep - 1); }
    QString budgetText() const { return StaffFigureTexts::Budget(_budgetStep * BudgetStepMoney); }
    bool canSearch() const;
    bool hasCandidates() const;
    QString foundText() const { return StaffFigureTexts::Found(); }
    int tiredCount() const;
    bool showStudy() const;
    bool studiesShown() const { return _studiesShown; }
    QVariantList studies() const;
    /// Seconds a study row stays armed for its second click.
    static constexpr float StudyConfirmSeconds = 3;

    Q_INVOKABLE void refresh();
    /// The app opens: back from the search to the staff, out of the studies, on the employee last shown; or, after
    /// `openSearchResults`, on the candidates found.
    Q_INVOKABLE void opened();
    Q_INVOKABLE void setSection(int section);
    /// False past either end of the list.
    Q_INVOKABLE bool step(int delta);
    Q_INVOKABLE void viewFound();
    /// The next opening shows the candidates found (the search notification).
    Q_INVOKABLE void openSearchResults();
    Q_INVOKABLE void hire();
    Q_INVOKABLE void approve();
    Q_INVOKABLE void fire();
    Q_INVOKABLE void holiday();
    Q_INVOKABLE void setAutoHoliday(bool on);
    Q_INVOKABLE void setAutoHolidayStep(int step);
    /// The slider's place from 0 to 1.
    Q_INVOKABLE void setAutoHolidayFraction(double fraction);
    Q_INVOKABLE void setBudgetStep(int step);
    Q_INVOKABLE void setBudgetFraction(double fraction);
    Q_INVOKABLE void startSearch();
    Q_INVOKABLE void sendTiredOnHoliday();
    Q_INVOKABLE void openStudies();
    Q_INVOKABLE void closeStudies();
    /// The first click arms the row; a second within the time pays and starts the study.
    Q_INVOKABLE void clickStudy(int index);

Q_SIGNALS:
    void changed();
    /// A refused action: the view pulses the value that stands in the way ("occupancy", "fire").
    void refused(const QString& what);
    /// The app should open on the candidates.
    void openRequested();

private:
    int ListSize() const;
    Employee* Shown() const;
    void ShowSelection();

    int _section = 0;
    bool _viewingFound = false;
    bool _openSearch = false;
    int _selection = 0;
    int _budgetStep = 10;
    bool _approveShown = false;
    bool _fireArmed = false;
    bool _fired = false;
    /// The card keeps showing a fired person until the selection moves.
    std::unique_ptr<Employee> _firedPerson;
    void DisarmStudies();

    bool _studiesShown = false;
    int _armedStudy = -1;
    sigc::connection _searchFinished;
    sigc::connection _openRequested;
    sigc::connection _dayEnded;
};

} // namespace brannoch
