/*
 * Holds a page's open flag and creates its row model, telling QML about the flag only when it
 * really changes.
 */
#include "tools/ui/data/EditorPageScreen.h"

namespace brannoch {

EditorPageScreen::EditorPageScreen(std::vector<QByteArray> roles, EditorRowsModel::Read read, QObject* parent)
    : QObject(parent)
    , _rows(new EditorRowsModel(std::move(roles), std::move(read), this))
{ }

void EditorPageScreen::SetOpen(bool open)
{
    if (_open == open)
        return;
    _open = open;
    Q_EMIT openChanged();
}

} // namespace brannoch
