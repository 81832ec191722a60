/*
 * Relays the page's onChanged to QML as changed() until the panel is destroyed.
 */
#include "menu/ui/MenuPanel.h"

namespace brannoch {

MenuPanel::MenuPanel(QObject* parent)
    : QObject(parent)
{
    _connection = _page.onChanged.connect([this] { Q_EMIT changed(); });
}

MenuPanel::~MenuPanel()
{
    _connection.disconnect();
}

} // namespace brannoch
