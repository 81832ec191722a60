#include "AnalysisController.h"

#include <algorithm>
#include <stdexcept>

namespace brannoch {

namespace {
AnalysisController* s_instance = nullptr;

bool Contains(const std::vector<std::string>& list, const std::string& pair)
{
    return std::find(list.begin(), list.end(), pair) != list.end();
}

std::string Join(const std::string& first, const std::string& second)
{
    return first + "." + second;
}
} // namespace

AnalysisController::AnalysisController()
{
    s_instance = this;
}

AnalysisController::~AnalysisController()
{
    if (s_instance == this)
        s_instance = nullptr;
}

AnalysisController& AnalysisController::Instance()
{
    if (!s_instance)
        throw std::logic_error("There is no analysis controller outside the game scene");
    return *s_instance;
}

bool AnalysisController::Exists()
{
    return s_instance != nullptr;
}

const AnalysisController::SaveData* AnalysisController::Known()
{
    return s_instance ? &s_instance->_data : nullptr;
}

std::string AnalysisController::KeyFeaturesPair(const std::string& first, const std::string& second)
{
    return first < second ? Join(first, second) : Join(second, first);
}

bool AnalysisController::CheckThemeAndGenre(const std::string& theme, const std::string& genre)
{
    const SaveData* data = Known();
    return data && Contains(data->themeAndGenreCombinations, Join(theme, genre));
}

bool AnalysisController::CheckPlatformAndGenreCombination(const std::string& platform, const std::string& genre)
{
    const SaveData* data = Known();
    return data && Contains(data->genreAndPlatformCombinations, Join(genre, platform));
}

bool AnalysisController::CheckThemeAndTargetAudience(const std::string& theme, const std::string& targetAudience)
{
    const SaveData* data = Known();
    return data && Contains(data->themeAndTargetAudienceCombinations, Join(theme, targetAudience));
}

bool AnalysisController::CheckPlatformAndTargetAudience(const std::string& platform, const std::string& targetAudience)
{
    const SaveData* data = Known();
    return data && Contains(data->platformAndTargetAudienceCombinations, Join(platform, targetAudience));
}

bool AnalysisController::CheckKeyFeatures(const std::string& first, const std::string& second)
{
    const SaveData* data = Known();
    return data && Contains(data->keyFeatureCombinations, KeyFeaturesPair(first, second));
}

bool AnalysisController::CheckGenreAndAspect(const std::string& genre, const std::string& aspect)
{
    const SaveData* data = Known();
    return data && Contains(data->genreAspectsImportance, Join(genre, aspect));
}

bool AnalysisController::CheckPrototypingFeatures(const std::string& feature1, const std::string& feature2)
{
    const SaveData* data = Known();
    return data
        && (Contains(data->prototypingFeaturesCombinations, Join(feature1, feature2))
            || Contains(data->prototypingFeaturesCombinations, Join(feature2, feature1)));
}

bool AnalysisController::CheckPrototypingFeatureAndGenre(const std::string& feature, const std::string& genre)
{
    const SaveData* data = Known();
    return data && Contains(data->prototypingFeatureGenreCombinations, Join(feature, genre));
}

void AnalysisController::AddPrototypingFeatures(const std::string& feature1, const std::string& feature2)
{
    if (CheckPrototypingFeatures(feature1, feature2))
        return;
    Instance()._data.prototypingFeaturesCombinations.push_back(Join(feature1, feature2));
}

void AnalysisController::AddPrototypingFeatureAndGenre(const std::string& feature, const std::string& genre)
{
    if (CheckPrototypingFeatureAndGenre(feature, genre))
        return;
    Instance()._data.prototypingFeatureGenreCombinations.push_back(Join(feature, genre));
}

} // namespace brannoch
