#pragma once

#include "tools/ui/data/EditorRowsModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// What every page of the data editor shows QML: whether it is open and its rows. A page opens over the menu of
/// editors when its file could be read, and closes when it is saved or left.
class EditorPageScreen : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool open READ open NOTIFY openChanged)
    Q_PROPERTY(brannoch::EditorRowsModel* rows READ rows CONSTANT)

public:
    bool open() const { return _open; }
    EditorRowsModel* rows() const { return _rows; }

Q_SIGNALS:
    void openChanged();

protected:
    EditorPageScreen(std::vector<QByteArray> roles, EditorRowsModel::Read read, QObject* parent);
    void SetOpen(bool open);

    EditorRowsModel* _rows;

private:
    bool _open = false;
};

} // namespace brannoch
