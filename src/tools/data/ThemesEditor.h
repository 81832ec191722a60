#pragma once

#include "core/data/GameTheme.h"
#include "tools/data/EditorTable.h"

#include <string>
#include <vector>

namespace brannoch {

/// The themes page of the data editor: the player's copy of "themes", one row per theme with its key, title key and
/// its fit to genres and audiences. The theme combinations are not shown and are written back as read.
class ThemesEditor {
public:
    /// Reads the custom file. False (logged) when it is missing or no themes table: the page then stays closed.
    bool Open();
    bool IsOpen() const { return _open; }

    EditorTable<GameTheme>& Table() { return _table; }
    const EditorTable<GameTheme>& Table() const { return _table; }
    /// A new theme with empty texts and empty maps, shown last. Returns its row.
    std::size_t AddTheme();

    /// Writes the shown themes in list order, keys and title keys trimmed, with the combinations as read, and
    /// closes the page. When the write fails the shell's save-error panel opens and the page stays open.
    bool Save();
    /// Closes the page without writing.
    void Close() { _open = false; }

private:
    EditorTable<GameTheme> _table;
    std::vector<std::string> _themeCombos;
    bool _open = false;
};

} // namespace brannoch
