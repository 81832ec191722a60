/*
 * Builds localisation keys for themes, genres and graphics technologies and resolves them through
 * LanguageController, with the theme and genre title keys coming from DataManager.
 */
#include "development/reviews/ReviewTitles.h"

#include "core/data/DataManager.h"
#include "core/text/LanguageController.h"

namespace brannoch {

std::string ReviewTitles::Text(const std::string& key)
{
    return LanguageController::GetString(key);
}

std::string ReviewTitles::Theme(const std::string& key)
{
    return Text(DataManager::GetThemeTitleKey(key));
}

std::string ReviewTitles::Genre(const std::string& key)
{
    return Text(DataManager::GetGenreTitleKey(key));
}

std::string ReviewTitles::GraphicsTechnology(const std::string& key)
{
    return Text("technology_graphics_technology_" + key);
}

} // namespace brannoch
