/*
 * Turns the PNG files of one folder into sprites held in a shared cache, keyed by file name
 * without extension. A failure to list the folder ends the load with 0, while a failure on one
 * file costs just that file. Keys pile up over repeated calls until Clear is called.
 */
#include "tools/data/SpritesLoader.h"

#include "core/sprites/ImageLoadingUtility.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "core/sprites/Sprite.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"

#include <memory>

namespace brannoch {

std::size_t SpritesLoader::LoadSprites()
{
    FileSystem& files = FileSystem::Current();
    const fs::path folder = Paths::DataFolder() / Folder;
    std::vector<fs::path> listing;
    try {
        if (!files.IsDirectory(folder)) {
            Log::Error("There is no \"Sprites\" folder in the data folder");
            return 0;
        }
        listing = files.ListFiles(folder);
    } catch (const IoError& error) {
        Log::Error(std::string("The \"Sprites\" folder cannot be read: ") + error.what());
        return 0;
    }

    std::size_t loaded = 0;
    for (const fs::path& path : listing) {
        // The comparison is case-sensitive, so "hero.PNG" is passed over, and so are links.
        if (path.extension().string() != ".png" || files.IsLink(path))
            continue;
        try {
            // The loaded texture serves only as a test that the file is a picture; the sprite
            // keeps the file's undecoded bytes.
            if (!ImageLoadingUtility::LoadTextureFromAbsolutePath(path))
                continue;
            auto sprite = std::make_shared<Sprite>();
            sprite->format = Sprite::Format::Png;
            sprite->bytes = files.ReadFile(path);
            const std::string key = path.stem().string();
            RuntimeSpritesController::AddSprite(key, std::move(sprite));
            _loadedKeys.push_back(key);
            ++loaded;
        } catch (const IoError&) {
            // A picture that cannot be read is left out, as one that is no picture.
        }
    }
    return loaded;
}

} // namespace brannoch
