#include "interface/layout/RecyclableScrollRect.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace brannoch {

namespace {
/// A row number from a scroll distance, limited to the rows there are (and defined for any distance).
int RowAt(float rows, int totalRows)
{
    if (!(rows >= 0))
        return 0;
    return static_cast<int>(std::min(rows, static_cast<float>(totalRows - 1)));
}
} // namespace

RecyclableScrollRect::RecyclableScrollRect(const Settings& settings)
    : _settings(settings)
{
    if (_settings.columns < 1)
        throw std::invalid_argument("A recycling list needs at least one column");
    if (_settings.rowsVisible < 0)
        throw std::invalid_argument("A recycling list cannot show fewer than no rows");
    if (!(_settings.cellSize.y + _settings.spacing.y > 0))
        throw std::invalid_argument("A recycling list's rows need a height");
    if (!(_settings.cellSize.x + _settings.spacing.x > 0))
        throw std::invalid_argument("A recycling list's columns need a width");
    _queues.resize(static_cast<std::size_t>(_settings.columns));
}

void RecyclableScrollRect::Initialize(int totalItems, float scrollY, float viewportHeight)
{
    if (totalItems < 0)
        throw std::invalid_argument("A recycling list cannot hold fewer than no items");
    const int columns = _settings.columns;
    _totalItems = totalItems;
    _totalRows = totalItems / columns + (totalItems % columns != 0 ? 1 : 0);
    _contentHeight = _totalRows == 0
        ? 0.0f
        : (_settings.cellSize.y + _settings.spacing.y) * static_cast<float>(_totalRows) - _settings.spacing.y;

    _pool.clear();
    _active.clear();
    for (auto& queue : _queues)
        queue.clear();
    const int size = (_settings.rowsVisible + 1) * columns;
    for (int i = 0; i < size; ++i) {
        _pool.push_back({});
        _queues[static_cast<std::size_t>(i % columns)].push_back(i);
    }
    UpdateVisibleItems(scrollY, viewportHeight);
}

int RecyclableScrollRect::ColumnOf(const Item& item) const
{
    const float column = std::nearbyint(item.x / (_settings.cellSize.x + _settings.spacing.x));
    if (!(column >= 0))
        return 0;
    return static_cast<int>(std::min(column, static_cast<float>(_settings.columns - 1)));
}

void RecyclableScrollRect::Recycle(int item)
{
    Item& it = _pool[static_cast<std::size_t>(item)];
    it.active = false;
    _queues[static_cast<std::size_t>(ColumnOf(it))].push_back(item);
}

std::vector<int> RecyclableScrollRect::UpdateVisibleItems(float scrollY, float viewportHeight)
{
    std::vector<int> changed;
    if (_totalItems == 0) {
        for (const auto& [index, item] : _active) {
            Recycle(item);
            changed.push_back(item);
        }
        _active.clear();
        return changed;
    }

    const int columns = _settings.columns;
    const float pitch = _settings.cellSize.y + _settings.spacing.y;
    const int first = RowAt(std::floor(scrollY / pitch), _totalRows);
    const int last = RowAt(std::ceil((scrollY + viewportHeight) / pitch), _totalRows);
    std::set<int> wanted;
    for (int row = first; row <= last; ++row)
        for (int column = 0; column < columns; ++column)
            if (const int index = row * columns + column; index < _totalItems)
                wanted.insert(index);

    for (auto it = _active.begin(); it != _active.end();) {
        if (wanted.contains(it->first)) {
            ++it;
            continue;
        }
        Recycle(it->second);
        changed.push_back(it->second);
        it = _active.erase(it);
    }

    for (const int index : wanted) {
        if (_active.contains(index))
            continue;
        const int column = index % columns;
        auto& queue = _queues[static_cast<std::size_t>(column)];
        int item;
        if (queue.empty()) {
            item = static_cast<int>(_pool.size());
            _pool.push_back({});
        } else {
            item = queue.front();
            queue.pop_front();
        }
        const int row = index / columns;
        Item& it = _pool[static_cast<std::size_t>(item)];
        it.active = true;
        it.dataIndex = index;
        it.x = static_cast<float>(column) * (_settings.cellSize.x + _settings.spacing.x);
        it.y = static_cast<float>(row) * pitch;
        _active.emplace(index, item);
        changed.push_back(item);
    }
    return changed;
}

} // namespace brannoch
