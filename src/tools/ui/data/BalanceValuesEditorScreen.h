#pragma once

#include "tools/data/BalanceValuesEditor.h"
#include "tools/ui/data/EditorPageScreen.h"

namespace brannoch {

/// The balance values page: one row per tunable value, a text field for reals and texts, a number field for whole
/// numbers.
class BalanceValuesEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BalanceValuesEditorScreen(QObject* parent = nullptr);

    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void setText(int row, const QString& text);
    Q_INVOKABLE void setLong(int row, double value);
    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

private:
    BalanceValuesEditor _editor;
};

} // namespace brannoch
