/*
 * Answers QML's reads through a stored callback and keeps only the role names and a row count, so
 * the owner must report each change to its records here.
 */
#include "tools/ui/data/EditorRowsModel.h"

namespace brannoch {

EditorRowsModel::EditorRowsModel(std::vector<QByteArray> roles, Read read, QObject* parent)
    : QAbstractListModel(parent)
    , _roles(std::move(roles))
    , _read(std::move(read))
{ }

int EditorRowsModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : _count;
}

QVariant EditorRowsModel::data(const QModelIndex& index, int role) const
{
    // Qt::UserRole + 1 is field 0, the first role name, as roleNames hands them out.
    const int field = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= _count || field < 0 || field >= static_cast<int>(_roles.size()))
        return {};
    return _read(index.row(), field);
}

QHash<int, QByteArray> EditorRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (std::size_t index = 0; index < _roles.size(); ++index)
        names.insert(Qt::UserRole + 1 + static_cast<int>(index), _roles[index]);
    return names;
}

void EditorRowsModel::Reset(int count)
{
    beginResetModel();
    _count = count;
    endResetModel();
}

void EditorRowsModel::Appended()
{
    Inserted(_count);
}

void EditorRowsModel::Inserted(int row)
{
    // A row equal to the count is allowed: it adds at the end, which Appended relies on.
    if (row < 0 || row > _count)
        return;
    beginInsertRows({}, row, row);
    ++_count;
    endInsertRows();
}

void EditorRowsModel::Removed(int row)
{
    if (row < 0 || row >= _count)
        return;
    beginRemoveRows({}, row, row);
    --_count;
    endRemoveRows();
}

void EditorRowsModel::Changed(int row)
{
    if (row >= 0 && row < _count)
        Q_EMIT dataChanged(index(row), index(row));
}

} // namespace brannoch
