#pragma once

#include <string>
#include <vector>

namespace brannoch {

/// The sprites page of the data editor: it makes the player's own pictures, the PNG files of the data folder's
/// "Sprites", into sprites under their file names, so that the other editors' previews find them by key like the
/// game's own pictures. It writes no file.
class SpritesLoader {
public:
    static constexpr const char* Folder = "Sprites";

    /// Registers every file directly in the folder whose extension is exactly ".png" (a picture already cached
    /// under the same key is replaced) and appends its key to the loaded keys. A file that cannot be read or is no
    /// picture is skipped; with no folder nothing is loaded (logged). Returns how many loaded.
    std::size_t LoadSprites();
    const std::vector<std::string>& LoadedKeys() const { return _loadedKeys; }
    /// Forgets the loaded keys; the sprites stay cached.
    void Clear() { _loadedKeys.clear(); }

private:
    std::vector<std::string> _loadedKeys;
};

} // namespace brannoch
