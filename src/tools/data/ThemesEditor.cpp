/*
 * Loads the themes table into editable rows and writes it back with texts trimmed. Save joins the
 * shown rows with the combinations that Open put aside, so Open has to succeed first.
 */
#include "tools/data/ThemesEditor.h"

#include "core/data/DataManager.h"
#include "tools/data/EditorFile.h"
#include "tools/data/GameDataEditingController.h"
#include "tools/data/TextTrim.h"

namespace brannoch {

namespace {
constexpr const char* Key = "themes";
}

bool ThemesEditor::Open()
{
    std::optional<DataManager::ThemeArray> file = EditorFile::Load<DataManager::ThemeArray>(Key);
    if (!file)
        return false;
    _table.Assign(std::move(file->themes));
    _themeCombos = std::move(file->themeCombos);
    _open = true;
    return true;
}

std::size_t ThemesEditor::AddTheme()
{
    _table.Add(GameTheme {});
    return _table.ShownCount() - 1;
}

bool ThemesEditor::Save()
{
    DataManager::ThemeArray file;
    file.themes = _table.ShownRecords();
    // Trimming changes the copy being written, so after a failed write the open page still holds
    // the texts as typed.
    for (GameTheme& theme : file.themes) {
        theme.key = TrimBlanks(theme.key);
        theme.titleKey = TrimBlanks(theme.titleKey);
    }
    file.themeCombos = _themeCombos;
    if (!EditorFile::Write(Key, RecordJson::ToText(file))) {
        GameDataEditingController::OpenSaveErrorPanel();
        return false;
    }
    _open = false;
    return true;
}

} // namespace brannoch
