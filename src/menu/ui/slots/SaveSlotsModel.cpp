/*
 * Presents the controller's slot rows to QML as a flat list model. Row contents are read live from
 * the controller, but the row count is a copy, so that it changes only between Qt's begin and end
 * calls. Whoever changes the controller's rows must then call Follow, or views keep the old count.
 */
#include "SaveSlotsModel.h"

#include "menu/slots/SaveSelectorController.h"

#include <QString>

namespace brannoch {

SaveSlotsModel::SaveSlotsModel(const SaveSelectorController& selector, QObject* parent)
    : QAbstractListModel(parent)
    , _selector(selector)
    , _count(static_cast<int>(selector.Rows().size()))
{ }

int SaveSlotsModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : _count;
}

QVariant SaveSlotsModel::data(const QModelIndex& index, int role) const
{
    const auto& rows = _selector.Rows();
    // The check uses the live rows, not _count: between a change in the controller and Follow the
    // two can differ.
    if (!index.isValid() || index.row() < 0 || index.row() >= static_cast<int>(rows.size()))
        return {};
    const SaveSlotRow& row = rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SlotIdRole:
        return row.Id();
    case CompanyNameRole:
        return QString::fromStdString(row.CompanyName());
    case PlaceholderRole:
        return row.Placeholder();
    case BalanceRole:
        return QString::fromStdString(row.BalanceText());
    case DateRole:
        return QString::fromStdString(row.Date());
    case DifficultyRole:
        // A slot without a difficulty reports -1.
        return row.Difficulty() ? static_cast<int>(*row.Difficulty()) : -1;
    case SelectedRole:
        return row.Selected();
    case OffersBackupsRole:
        return row.OffersBackups();
    case OffersCopyRole:
        return row.OffersCopy();
    default:
        return {};
    }
}

QHash<int, QByteArray> SaveSlotsModel::roleNames() const
{
    return {
        { SlotIdRole, "slotId" },
        { CompanyNameRole, "companyName" },
        { PlaceholderRole, "placeholder" },
        { BalanceRole, "balance" },
        { DateRole, "date" },
        { DifficultyRole, "difficulty" },
        { SelectedRole, "selected" },
        { OffersBackupsRole, "offersBackups" },
        { OffersCopyRole, "offersCopy" },
    };
}

void SaveSlotsModel::Follow(int removed)
{
    const int count = static_cast<int>(_selector.Rows().size());
    // With three rows and slot 1 deleted, the live count is 2: row 1 is taken out, _count becomes
    // 2 and neither branch below runs. Without this step the view would drop the last row instead.
    if (removed >= 0 && removed < _count && count < _count) {
        beginRemoveRows({}, removed, removed);
        --_count;
        endRemoveRows();
    }
    if (count > _count) {
        // New rows are announced at the end: growing from 2 to 4 inserts rows 2 to 3.
        beginInsertRows({}, _count, count - 1);
        _count = count;
        endInsertRows();
    } else if (count < _count) {
        beginRemoveRows({}, count, _count - 1);
        _count = count;
        endRemoveRows();
    }
    // Naming no roles marks all of them as changed. An empty list has no first or last index to
    // report, hence the test.
    if (_count > 0)
        Q_EMIT dataChanged(index(0), index(_count - 1));
}

} // namespace brannoch
