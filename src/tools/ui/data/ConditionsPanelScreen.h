#pragma once

#include "tools/data/ConditionListEditor.h"
#include "tools/ui/data/EditorRowsModel.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace brannoch {

/// The condition panel of the data editor for QML: one row per condition with its type choice and the inputs that
/// type takes, an add, a remove per row, confirm and leave. The owner page opens it on one of its lists.
class ConditionsPanelScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its editor page")
    Q_PROPERTY(bool open READ open NOTIFY openChanged)
    Q_PROPERTY(brannoch::EditorRowsModel* rows READ rows CONSTANT)

public:
    explicit ConditionsPanelScreen(QObject* parent);

    /// Opens on `conditions`; `confirmed` takes the confirmed list. Leaving changes nothing.
    void Open(const std::vector<std::string>& conditions, std::function<void(std::vector<std::string>)> confirmed);

    bool open() const { return _open; }
    EditorRowsModel* rows() const { return _rows; }

    Q_INVOKABLE void addCondition();
    Q_INVOKABLE void remove(int row);
    /// The row's choice among its type choices: the offered types, after the stored type when none matches it.
    Q_INVOKABLE void choose(int row, int choice);
    Q_INVOKABLE void setText(int row, const QString& text);
    Q_INVOKABLE void setNumber(int row, const QString& number);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void openChanged();

private:
    void SetOpen(bool open);

    ConditionListEditor _editor;
    EditorRowsModel* _rows;
    std::function<void(std::vector<std::string>)> _confirmed;
    bool _open = false;
};

} // namespace brannoch
