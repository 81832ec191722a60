#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

namespace brannoch {

/// A long grid shown through a small pool of rows: only the rows in view (and one more) exist, and a row that
/// scrolls out is reused for the one that scrolls in. Items are numbered by creation; the view gives each number
/// its own visual and fills it for the data index it is told.
class RecyclableScrollRect {
public:
    struct Vector2 {
        float x = 0;
        float y = 0;
    };
    struct Settings {
        int rowsVisible = 5;
        int columns = 4;
        Vector2 cellSize { 100, 100 };
        Vector2 spacing { 0, 0 };
    };
    /// An item of the pool: whether it is shown, for which data index, and where its top-left corner stands,
    /// measured from the content's top-left corner (y grows downward).
    struct Item {
        bool active = false;
        int dataIndex = -1;
        float x = 0;
        float y = 0;
    };

    explicit RecyclableScrollRect(const Settings& settings);

    /// Sets the list up for `totalItems` items: a fresh pool of (rowsVisible + 1) x columns items, then the items
    /// in view at `scrollY` in a viewport `viewportHeight` high.
    void Initialize(int totalItems, float scrollY, float viewportHeight);
    /// Follows a scroll: the items that left the view go back to their column's queue and the indices that came
    /// into view take one. Returns the numbers of the items that changed; new items are appended to the pool.
    std::vector<int> UpdateVisibleItems(float scrollY, float viewportHeight);

    const std::vector<Item>& Pool() const { return _pool; }
    const std::map<int, int>& ActiveItems() const { return _active; }
    int TotalItems() const { return _totalItems; }
    int TotalRows() const { return _totalRows; }
    float ContentHeight() const { return _contentHeight; }
    const Settings& GetSettings() const { return _settings; }

private:
    int ColumnOf(const Item& item) const;
    void Recycle(int item);

    Settings _settings;
    int _totalItems = 0;
    int _totalRows = 0;
    float _contentHeight = 0;
    std::vector<Item> _pool;
    std::map<int, int> _active; // data index to item
    std::vector<std::deque<int>> _queues; // hidden items by column
};

} // namespace brannoch
