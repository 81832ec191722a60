#include "app/world/TutorialLink.h"

#include "interface/animation/Animations.h"
#include "interface/tutorial/TutorialController.h"
#include "studio/research/Researches.h"

namespace brannoch {

namespace {
TutorialController::Services Services()
{
    TutorialController::Services services;
    services.ownEngineAvailable = [] {
        const char* key = TutorialController::OwnEngineTechnology;
        return Researches::Exists()
            && (Researches::CheckTechnologyResearched(key) || Researches::CheckTechnologyAvailable(key));
    };
    return services;
}
} // namespace

TutorialLink::TutorialLink()
    : _controller(std::make_unique<TutorialController>(Animations::Instance(), Services()))
{ }

TutorialLink::~TutorialLink() = default;

} // namespace brannoch
