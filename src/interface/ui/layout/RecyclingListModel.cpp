/*
 * Shows the pool of a RecyclableScrollRect to QML views as model rows. A changed setting drops the
 * list and has initialize build it anew, a changed count sets the same list up again, and
 * scrolling goes to Follow, which updates only what moved. _rows is the number of rows the views
 * have been told of, and it may change only between Qt's begin and end calls.
 */
#include "RecyclingListModel.h"

#include "interface/ui/ScreenGuard.h"

#include <set>

namespace brannoch {

RecyclingListModel::RecyclingListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

RecyclingListModel::~RecyclingListModel() = default;

// Serves the grid, cell and spacing setters. The value is converted before it is compared: were
// the field a float, a qreal of 0.1 would never equal its stored form, and repeating the same
// write would rebuild the list each time.
template <typename T, typename V>
void RecyclingListModel::ChangeSetting(T& field, V value, void (RecyclingListModel::*changed)())
{
    const T converted = static_cast<T>(value);
    if (field == converted)
        return;
    field = converted;
    // The list was built from the old settings, and initialize builds one only where there is
    // none, so the old one must go first. Handlers of the signal below read a contentHeight of 0
    // meanwhile.
    _list.reset();
    Q_EMIT(this->*changed)();
    initialize();
}

void RecyclingListModel::setColumns(int columns)
{
    ChangeSetting(_settings.columns, columns, &RecyclingListModel::gridChanged);
}
void RecyclingListModel::setRowsVisible(int rows)
{
    ChangeSetting(_settings.rowsVisible, rows, &RecyclingListModel::gridChanged);
}
void RecyclingListModel::setCellWidth(qreal width)
{
    ChangeSetting(_settings.cellSize.x, width, &RecyclingListModel::cellSizeChanged);
}
void RecyclingListModel::setCellHeight(qreal height)
{
    ChangeSetting(_settings.cellSize.y, height, &RecyclingListModel::cellSizeChanged);
}
void RecyclingListModel::setSpacingX(qreal spacing)
{
    ChangeSetting(_settings.spacing.x, spacing, &RecyclingListModel::spacingChanged);
}
void RecyclingListModel::setSpacingY(qreal spacing)
{
    ChangeSetting(_settings.spacing.y, spacing, &RecyclingListModel::spacingChanged);
}

void RecyclingListModel::setTotalItems(int count)
{
    if (count == _totalItems)
        return;
    _totalItems = count;
    Q_EMIT totalItemsChanged();
    // The settings are the same, so the list is kept and only given the new count.
    initialize();
}

void RecyclingListModel::setScrollY(qreal y)
{
    if (y == _scrollY)
        return;
    _scrollY = y;
    Q_EMIT scrollChanged();
    Follow();
}

void RecyclingListModel::setViewportHeight(qreal height)
{
    if (height == _viewportHeight)
        return;
    _viewportHeight = height;
    Q_EMIT scrollChanged();
    Follow();
}

qreal RecyclingListModel::contentHeight() const
{
    return _list ? _list->ContentHeight() : 0;
}

int RecyclingListModel::activeCount() const
{
    return _list ? static_cast<int>(_list->ActiveItems().size()) : 0;
}

void RecyclingListModel::componentComplete()
{
    _complete = true;
    initialize();
}

void RecyclingListModel::initialize()
{
    // Property writes while QML creates the object end here; componentComplete makes the first
    // call that counts.
    if (!_complete)
        return;
    // A grid whose cells have no size yet (its layout has not run) waits for them rather than failing.
    const bool sized = _settings.cellSize.x + _settings.spacing.x > 0 && _settings.cellSize.y + _settings.spacing.y > 0;
    // What must be above 0 is the step from cell to cell, so a cell of 0 with a spacing of 10
    // counts as sized.
    if (!sized)
        _list.reset();
    Guarded("RecyclingList", [this, sized] {
        if (!_list && sized)
            _list = std::make_unique<RecyclableScrollRect>(_settings);
        if (!_list) {
            // The range given to Qt includes its last row, so with no rows it would run from 0 to
            // -1.
            if (_rows > 0) {
                beginRemoveRows({}, 0, _rows - 1);
                _rows = 0;
                endRemoveRows();
            }
            // Leaves only the lambda; the two signals at the end still go out.
            return;
        }
        _list->Initialize(_totalItems, static_cast<float>(_scrollY), static_cast<float>(_viewportHeight));
        // The pool is made anew, but a view keeps its delegates: rows that stay are only refilled.
        const int rows = static_cast<int>(_list->Pool().size());
        // Rows are removed before the refill and added after it, so dataChanged names only rows
        // the views know. From 8 rows to 5, rows 5 to 7 go and 0 to 4 are refilled; from 5 to 8, 0
        // to 4 are refilled and 5 to 7 are inserted.
        if (rows < _rows) {
            beginRemoveRows({}, rows, _rows - 1);
            _rows = rows;
            endRemoveRows();
        }
        if (_rows > 0)
            Q_EMIT dataChanged(index(0), index(_rows - 1));
        if (rows > _rows) {
            beginInsertRows({}, _rows, rows - 1);
            _rows = rows;
            endInsertRows();
        }
    });
    Q_EMIT contentHeightChanged();
    Q_EMIT shownChanged();
}

void RecyclingListModel::Follow()
{
    if (!_list)
        return;
    Guarded("RecyclingList", [this] {
        const auto changed
            = _list->UpdateVisibleItems(static_cast<float>(_scrollY), static_cast<float>(_viewportHeight));
        const int rows = static_cast<int>(_list->Pool().size());
        // The set signals an item once even if it is listed twice. Items from _rows on are
        // skipped, as the insertion below announces them.
        for (const int item : std::set<int>(changed.begin(), changed.end()))
            if (item < _rows)
                Q_EMIT dataChanged(index(item), index(item));
        if (rows > _rows) {
            beginInsertRows({}, _rows, rows - 1);
            _rows = rows;
            endInsertRows();
        }
    });
    Q_EMIT shownChanged();
}

int RecyclingListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : _rows;
}

QVariant RecyclingListModel::data(const QModelIndex& index, int role) const
{
    // Between a dropped list and the next initialize, views may still ask for rows they know; they
    // get an empty value.
    if (!_list || !index.isValid() || index.row() >= static_cast<int>(_list->Pool().size()))
        return {};
    const auto& item = _list->Pool()[static_cast<std::size_t>(index.row())];
    switch (role) {
    case DataIndexRole:
        return item.dataIndex;
    case ItemXRole:
        return item.x;
    case ItemYRole:
        return item.y;
    case ShownRole:
        // An inactive item keeps its row and reports false, so its delegate can hide and wait for
        // reuse.
        return item.active;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecyclingListModel::roleNames() const
{
    return { { DataIndexRole, "dataIndex" }, { ItemXRole, "itemX" }, { ItemYRole, "itemY" }, { ShownRole, "shown" } };
}

} // namespace brannoch
