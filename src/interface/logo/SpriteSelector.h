#pragma once

#include <string>
#include <vector>

namespace brannoch {

/// What the logo editor's picture picker offers: every picture a layer or a background can show, in titled
/// categories. The scene names its categories by a sprite key prefix, so a new picture in the folder appears
/// without a change to the code.
class SpriteSelector {
public:
    /// One titled row of the picker: `key` is also the text key of its title.
    struct SpriteCategory {
        std::string key;
        std::vector<std::string> sprites;
        bool operator==(const SpriteCategory&) const = default;
    };

    /// A category of the scene: its key and the prefix of its pictures' keys.
    struct CategorySource {
        std::string key;
        std::string prefix;
    };

    /// The picker's categories in display order: the scene's, with "themes" (each catalogue theme's picture)
    /// in second place, and the company's own imported logo first among the "logos".
    static std::vector<SpriteCategory> BuildCategories(const std::vector<CategorySource>& sources,
        const std::vector<std::string>& themeKeys, const std::string& companyLogoKey);
    /// The scene's categories of the logo editor.
    static std::vector<CategorySource> EditorCategories();
};

} // namespace brannoch
