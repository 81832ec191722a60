/*
 * Shows the editor's tunable values to QML as rows and passes edits back by row index. The row
 * model pulls each cell through the lambda given to the base, so the values live in _editor alone.
 * Opening sets the row count before the page shows, and closing sets it to zero.
 */
#include "tools/ui/data/BalanceValuesEditorScreen.h"

#include "interface/ui/ScreenGuard.h"

#include <algorithm>
#include <cmath>

namespace brannoch {

namespace {
// The order must match the field names passed to the base, as the model hands over a position: 0
// is "title", 3 is "longValue".
enum Field { Title, Kind, Text, LongValue };
}

BalanceValuesEditorScreen::BalanceValuesEditorScreen(QObject* parent)
    : EditorPageScreen(
        { "title", "kind", "text", "longValue" },
        [this](int row, int field) -> QVariant {
            // The base is built before _editor, so this may run only once construction is over.
            const BalanceValuesEditor::Row& value = _editor.Rows().at(static_cast<std::size_t>(row));
            switch (field) {
            case Title:
                return QString::fromStdString(value.Title());
            case Kind:
                return QString::fromUtf8(BalanceValuesEditor::TypeName(value.type));
            case Text:
                return QString::fromStdString(value.text);
            default:
                return static_cast<double>(value.longValue);
            }
        },
        parent)
{ }

void BalanceValuesEditorScreen::openEditor()
{
    Guarded("Opening the balance values", [this] {
        if (!_editor.Open())
            return;
        _rows->Reset(static_cast<int>(_editor.Rows().size()));
        SetOpen(true);
    });
}

void BalanceValuesEditorScreen::setText(int row, const QString& text)
{
    Guarded("Editing a balance value", [&] { _editor.SetText(static_cast<std::size_t>(row), text.toStdString()); });
}

void BalanceValuesEditorScreen::setLong(int row, double value)
{
    // The number field holds script numbers: out-of-range or fractional input is clamped to a whole number.
    constexpr double limit = 9.2e18;
    // The limit lies just under 2^63, which keeps the cast to 64 bits defined: 2.7 gives 2, -2.7
    // gives -2, 1e30 gives 9.2e18, and NaN or infinity gives 0.
    const double whole = std::isfinite(value) ? std::trunc(std::clamp(value, -limit, limit)) : 0;
    Guarded("Editing a balance value",
        [&] { _editor.SetLong(static_cast<std::size_t>(row), static_cast<std::int64_t>(whole)); });
}

void BalanceValuesEditorScreen::save()
{
    Guarded("Saving the balance values", [this] {
        // A failed save leaves the page and its rows open.
        if (!_editor.Save())
            return;
        _rows->Reset(0);
        SetOpen(false);
    });
}

void BalanceValuesEditorScreen::close()
{
    Guarded("Closing the balance values", [this] {
        _editor.Close();
        _rows->Reset(0);
        SetOpen(false);
    });
}

} // namespace brannoch
