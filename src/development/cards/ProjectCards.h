#pragma once

#include "core/utility/SoleInstance.h"
#include "development/cards/DevelopmentPanel.h"
#include "development/cards/DevelopmentProcessPanel.h"
#include "development/cards/TaskPanel.h"
#include "development/consoles/ConsoleDevelopmentPanel.h"

#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

class ContractTasks;
class ProjectCardServices;
class SideProcessDay;
class Tweener;

/// The development cards of the main screen: the game project, the side process, the contract task and the console
/// project. They follow the company record, the development day and the contracts, and rest their dots with the clock.
/// One lives in the game scene; the screens reach it statically.
class ProjectCards : public SoleInstance<ProjectCards, "development cards", SecondInstance::TakesOver> {
public:
    /// All must outlive the cards.
    ProjectCards(ProjectCardServices& services, ContractTasks& tasks, SideProcessDay& day, Tweener& tweener);
    ~ProjectCards();

    DevelopmentPanel& Project() { return _project; }
    DevelopmentProcessPanel& Process() { return _process; }
    TaskPanel& Task() { return _task; }
    ConsoleDevelopmentPanel& Console() { return _console; }

    /// After a load: every card shows the record as it stands.
    void StartUpdateValue();
    /// One frame of `seconds` for every card.
    void Frame(float seconds);

private:
    DevelopmentPanel _project;
    DevelopmentProcessPanel _process;
    TaskPanel _task;
    ConsoleDevelopmentPanel _console;
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
