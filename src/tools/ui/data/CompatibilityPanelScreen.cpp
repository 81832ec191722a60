/*
 * Passes the typed compatibilities between QML and the editor, by index into keys and texts, and
 * on confirm has the editor store them before the owner's callback runs.
 */
#include "tools/ui/data/CompatibilityPanelScreen.h"

#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"

#include <utility>

namespace brannoch {

CompatibilityPanelScreen::CompatibilityPanelScreen(std::vector<std::string> keys, QObject* parent)
    : QObject(parent)
    , _editor(std::move(keys))
{ }

// Confirm() is given no map of its own, so the owner's map must stay alive and in place until
// then.
void CompatibilityPanelScreen::Open(IntDictionary& values, std::function<void()> confirmed)
{
    _editor.Init(values);
    _confirmed = std::move(confirmed);
    Q_EMIT textsChanged();
    Q_EMIT openChanged();
}

QStringList CompatibilityPanelScreen::keys() const
{
    QStringList list;
    for (const std::string& key : _editor.Keys())
        list.append(QString::fromStdString(key));
    return list;
}

QStringList CompatibilityPanelScreen::texts() const
{
    QStringList list;
    for (const std::string& text : _editor.Texts())
        list.append(QString::fromStdString(text));
    return list;
}

void CompatibilityPanelScreen::setText(int index, const QString& text)
{
    // Sends no textsChanged, so typing does not reset the inputs.
    Guarded("Editing a compatibility", [&] { _editor.SetText(static_cast<std::size_t>(index), text.toStdString()); });
}

QColor CompatibilityPanelScreen::colourOf(const QString& text) const
{
    return ToQColor(CompatibilityEditor::BandColour(text.toStdString()));
}

void CompatibilityPanelScreen::confirm()
{
    Guarded("Confirming a compatibility", [this] {
        _editor.Confirm();
        Q_EMIT openChanged();
        // The member is emptied before the call, so the callback runs once per Open and may itself
        // open the panel again without losing the new callback.
        if (const std::function<void()> confirmed = std::exchange(_confirmed, nullptr))
            confirmed();
    });
}

} // namespace brannoch
