#include "interface/tutorial/TutorialController.h"

#include <stdexcept>

namespace brannoch {

TutorialController::TutorialController()
{
    if (instance)
        throw std::logic_error("A scene has one tutorial");
    instance = this;
}

TutorialController::~TutorialController()
{
    if (instance == this)
        instance = nullptr;
}

bool TutorialController::Exists()
{
    return instance != nullptr;
}

TutorialController& TutorialController::Instance()
{
    if (!instance)
        throw std::logic_error("There is no tutorial in this scene");
    return *instance;
}

bool TutorialController::InTutorial()
{
    return instance && instance->_inTutorial;
}

int TutorialController::TutorialPage()
{
    return instance ? instance->_tutorialPage : 0;
}

void TutorialController::TryMoveNextPage(int page)
{
    if (!InTutorial() || instance->_tutorialPage != page)
        return;
    ++instance->_tutorialPage;
}

void TutorialController::ShowTip(const std::string&) { }

void TutorialController::OpenEmployeesTutorial() { }

} // namespace brannoch
