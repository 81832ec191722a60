#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

class SaveSelectorController;

/// The rows of the save list for QML, one per slot in slot order. Its owner says which rows came, went or changed,
/// so the rows that stay keep their delegates and their selection eases over.
class SaveSlotsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        SlotIdRole = Qt::UserRole + 1,
        CompanyNameRole,
        PlaceholderRole,
        BalanceRole,
        DateRole,
        DifficultyRole,
        SelectedRole,
        OffersBackupsRole,
        OffersCopyRole,
    };

    explicit SaveSlotsModel(const SaveSelectorController& selector, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    /// Follows the list after an operation: rows added at the end or removed at `removed`, the others refreshed.
    void Follow(int removed = -1);

private:
    const SaveSelectorController& _selector;
    int _count = 0;
};

} // namespace brannoch
