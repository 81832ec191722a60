#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace brannoch {

/// The rows of one data editor page for QML, in the page's shown order. The page reads each role from its records
/// and says which rows came, went or changed, so an edit refreshes one row and the others keep their delegates.
class EditorRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The value of a role (by index into the role names) for a shown row.
    using Read = std::function<QVariant(int row, int role)>;

    EditorRowsModel(std::vector<QByteArray> roles, Read read, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Every row anew, as after an opening.
    void Reset(int count);
    void Appended();
    /// A row that came in at `row`, the rows from there on moving one down.
    void Inserted(int row);
    void Removed(int row);
    void Changed(int row);

private:
    std::vector<QByteArray> _roles;
    Read _read;
    int _count = 0;
};

} // namespace brannoch
