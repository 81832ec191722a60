/*
 * Edits a list of conditions as rows and hands the result to the callback given to Open. The
 * editor holds the working rows, the model reads them through a lambda, and each change of the row
 * count is made in the editor first and then told to the model. Confirming passes the new list on,
 * while leaving drops the callback.
 */
#include "tools/ui/data/ConditionsPanelScreen.h"

#include "interface/ui/ScreenGuard.h"

#include <utility>

namespace brannoch {

namespace {
// Same order as the role names passed to the model, which asks by position.
enum Role { Choices, Choice, Text, Number, TakesText, TakesNumber };

QStringList ChoicesOf(const ConditionListEditor::Row& row)
{
    QStringList choices;
    // A stored type that matches none offered (type below 0) takes place 0 and shifts the others
    // by one: with three types the row has four choices, and choice 1 is type 0.
    if (row.type < 0)
        choices.append(QString::fromStdString(row.StoredKey()));
    for (const ConditionType& type : ConditionListEditor::ConditionTypes())
        choices.append(QString::fromUtf8(type.key));
    return choices;
}
} // namespace

// The model is a QObject child of this panel, which deletes it. _editor is declared before _rows,
// so it exists when the lambda is made.
ConditionsPanelScreen::ConditionsPanelScreen(QObject* parent)
    : QObject(parent)
    , _rows(new EditorRowsModel(
          { "choices", "choice", "text", "number", "takesText", "takesNumber" },
          [this](int index, int role) -> QVariant {
              const ConditionListEditor::Row& row = _editor.Shown(static_cast<std::size_t>(index));
              switch (role) {
              case Choices:
                  return ChoicesOf(row);
              case Choice:
                  return row.type < 0 ? 0 : row.type;
              case Text:
                  return QString::fromStdString(row.text);
              case Number:
                  return QString::fromStdString(row.number);
              case TakesText:
                  return ConditionListEditor::TakesText(row.type);
              default:
                  return ConditionListEditor::TakesNumber(row.type);
              }
          },
          this))
{ }

void ConditionsPanelScreen::Open(
    const std::vector<std::string>& conditions, std::function<void(std::vector<std::string>)> confirmed)
{
    _editor.Init(conditions);
    _confirmed = std::move(confirmed);
    _rows->Reset(static_cast<int>(_editor.ShownCount()));
    SetOpen(true);
}

void ConditionsPanelScreen::addCondition()
{
    Guarded("Adding a condition", [this] {
        // A reused row comes back in its own place among the shown ones.
        _editor.AddCondition();
        _rows->Reset(static_cast<int>(_editor.ShownCount()));
    });
}

void ConditionsPanelScreen::remove(int row)
{
    Guarded("Removing a condition", [&] {
        _editor.Remove(static_cast<std::size_t>(row));
        _rows->Removed(row);
    });
}

void ConditionsPanelScreen::choose(int row, int choice)
{
    Guarded("Choosing a condition type", [&] {
        const int current = _editor.Shown(static_cast<std::size_t>(row)).type;
        // Undoes the shift from ChoicesOf. For an unmatched row, choice 0 gives -1 and is ignored
        // below, and choice 2 gives type 1; for a matched row the choice is the type.
        const int type = current < 0 ? choice - 1 : choice;
        // Showing the row's own choice again is no edit: the row keeps its stored condition.
        if (type < 0 || type == current)
            return;
        _editor.SetType(static_cast<std::size_t>(row), type);
        // The new type decides which inputs the row takes, and an unmatched row loses its extra
        // first choice, so the row is read again.
        _rows->Changed(row);
    });
}

void ConditionsPanelScreen::setText(int row, const QString& text)
{
    Guarded("Editing a condition", [&] { _editor.SetText(static_cast<std::size_t>(row), text.toStdString()); });
}

void ConditionsPanelScreen::setNumber(int row, const QString& number)
{
    Guarded("Editing a condition", [&] { _editor.SetNumber(static_cast<std::size_t>(row), number.toStdString()); });
}

void ConditionsPanelScreen::confirm()
{
    Guarded("Confirming the conditions", [this] {
        // Closing first and emptying _confirmed before the call lets the callback open the panel
        // on another list.
        SetOpen(false);
        if (const auto confirmed = std::exchange(_confirmed, nullptr))
            confirmed(_editor.Confirm());
    });
}

void ConditionsPanelScreen::leave()
{
    // Without the callback a later confirm() hands nothing to the owner.
    _confirmed = nullptr;
    SetOpen(false);
}

void ConditionsPanelScreen::SetOpen(bool open)
{
    if (_open == open)
        return;
    _open = open;
    Q_EMIT openChanged();
}

} // namespace brannoch
