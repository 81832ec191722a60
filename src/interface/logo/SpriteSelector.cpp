/*
 * Builds the picker's categories by listing the sprites under each source's prefix and then
 * placing the themes among them.
 */
#include "interface/logo/SpriteSelector.h"

#include "core/sprites/RuntimeSpritesController.h"
#include "interface/logo/CustomImageController.h"

namespace brannoch {

std::vector<SpriteSelector::SpriteCategory> SpriteSelector::BuildCategories(const std::vector<CategorySource>& sources,
    const std::vector<std::string>& themeKeys, const std::string& companyLogoKey)
{
    std::vector<SpriteCategory> categories;
    for (const CategorySource& source : sources) {
        SpriteCategory category { source.key, RuntimeSpritesController::ListSprites(source.prefix) };
        // Only a key with the user images marker is put in front; any other company logo key is
        // ignored here.
        if (source.key == "logos"
            && companyLogoKey.find(RuntimeSpritesController::UserImagesMarker) != std::string::npos)
            category.sprites.insert(category.sprites.begin(), companyLogoKey);
        categories.push_back(std::move(category));
    }
    SpriteCategory themes { "themes", {} };
    for (const std::string& theme : themeKeys)
        themes.sprites.push_back(CustomImageController::ThemeSpritePrefix + theme);
    // Place 1 exists only after a first category, so with no sources the themes go to place 0.
    categories.insert(categories.begin() + (categories.empty() ? 0 : 1), std::move(themes));
    return categories;
}

std::vector<SpriteSelector::CategorySource> SpriteSelector::EditorCategories()
{
    // The full stop keeps "logo." from matching keys that begin with "logo_shape.".
    return { { "logos", "logo." }, { "shapes", "logo_shape." }, { "backgrounds", "logo_background." },
        { "genres", "genre." } };
}

} // namespace brannoch
