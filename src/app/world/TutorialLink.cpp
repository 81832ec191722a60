/*
 * Builds the tutorial controller and gives it two callbacks, one that asks the research tree about
 * the own engine and one that turns named events into analytics calls.
 */
#include "app/world/TutorialLink.h"

#include "core/services/AnalyticsController.h"
#include "interface/animation/Animations.h"
#include "interface/tutorial/TutorialController.h"
#include "studio/research/Researches.h"

namespace brannoch {

namespace {
TutorialController::Services Services()
{
    TutorialController::Services services;
    // Evaluated at each call, so it follows the research state; without a Researches object the
    // answer is false.
    services.ownEngineAvailable = [] {
        const char* key = TutorialController::OwnEngineTechnology;
        return Researches::Exists()
            && (Researches::CheckTechnologyResearched(key) || Researches::CheckTechnologyAvailable(key));
    };
    services.analytics = [](const std::string& event, const std::vector<std::pair<std::string, int>>& parameters) {
        // The step is the first parameter's value, whatever its name, or 0 without parameters.
        // Unlisted event names are ignored.
        const int step = parameters.empty() ? 0 : parameters.front().second;
        if (event == "tutorial_begin")
            AnalyticsController::LogTutorialBegin();
        else if (event == "tutorial_step")
            AnalyticsController::LogTutorialStep(step);
        else if (event == "tutorial_skip")
            AnalyticsController::LogTutorialSkip(step);
        else if (event == "tutorial_complete")
            AnalyticsController::LogTutorialComplete();
    };
    return services;
}
} // namespace

TutorialLink::TutorialLink()
    : _controller(std::make_unique<TutorialController>(Animations::Instance(), Services()))
{ }

// Defined here because unique_ptr needs the complete TutorialController to delete it, and the
// header only declares that class.
TutorialLink::~TutorialLink() = default;

} // namespace brannoch
