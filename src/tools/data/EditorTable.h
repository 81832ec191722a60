#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

/// Swaps the record at `places[row]` of `list` with the one at the place `step` rows away (-1 up, 1 down). Returns
/// false, and moves nothing, when either row is outside `places`.
template <typename List> bool SwapRows(List& list, const std::vector<std::size_t>& places, std::size_t row, int step)
{
    const std::ptrdiff_t other = static_cast<std::ptrdiff_t>(row) + step;
    if (row >= places.size() || other < 0 || other >= static_cast<std::ptrdiff_t>(places.size()))
        return false;
    std::swap(list[places[row]], list[places[static_cast<std::size_t>(other)]]);
    return true;
}

/// The records of one list page of the data editor while it is open. Rows are never destroyed: removing hides a
/// record, and adding reuses the first hidden place in the list. The list order is what is saved; the shown order
/// is what the page draws, where a reused row comes last though it keeps its place in the list.
template <typename Record> class EditorTable {
public:
    /// Replaces every record (an opening or a reset): all shown, in list order.
    void Assign(std::vector<Record> records)
    {
        _records = std::move(records);
        _shown.assign(_records.size(), true);
        _order.clear();
        for (std::size_t index = 0; index < _records.size(); ++index)
            _order.push_back(index);
    }

    /// Puts `record` in the first hidden place, or at the end of the list, and shows it last. Returns its place.
    std::size_t Add(Record record)
    {
        const std::size_t place = Place(std::move(record));
        _order.push_back(place);
        return place;
    }

    /// Puts `record` in the first hidden place, or at the end of the list, and shows it in that place among the
    /// shown records, for a page whose shown order is its list order. Returns its shown row.
    std::size_t AddInPlace(Record record)
    {
        const std::size_t place = Place(std::move(record));
        const auto later
            = std::find_if(_order.begin(), _order.end(), [place](std::size_t shown) { return shown > place; });
        return static_cast<std::size_t>(_order.insert(later, place) - _order.begin());
    }

    /// Hides the record shown at `row`; it is left out of the next save.
    void Remove(std::size_t row)
    {
        const std::size_t place = PlaceOf(row);
        _shown[place] = false;
        _order.erase(_order.begin() + static_cast<std::ptrdiff_t>(row));
    }

    /// Swaps the record shown at `row` with its shown neighbour `step` rows away (-1 up, 1 down), both in the shown
    /// order and in the list. Returns false at either end. The records themselves move, so repeated keys are safe.
    bool Move(std::size_t row, int step) { return SwapRows(_records, _order, row, step); }

    std::size_t ShownCount() const { return _order.size(); }
    Record& Shown(std::size_t row) { return _records[PlaceOf(row)]; }
    const Record& Shown(std::size_t row) const { return _records[PlaceOf(row)]; }

    /// The shown records in list order: what a save writes.
    std::vector<Record> ShownRecords() const
    {
        std::vector<Record> result;
        for (std::size_t index = 0; index < _records.size(); ++index) {
            if (_shown[index])
                result.push_back(_records[index]);
        }
        return result;
    }

    /// The shown records in the order the page draws them.
    std::vector<Record> ShownInOrder() const
    {
        std::vector<Record> result;
        for (const std::size_t place : _order)
            result.push_back(_records[place]);
        return result;
    }

private:
    /// Stores `record` in the first hidden place, or at the end of the list, shown. Returns its place.
    std::size_t Place(Record record)
    {
        for (std::size_t index = 0; index < _records.size(); ++index) {
            if (!_shown[index]) {
                _records[index] = std::move(record);
                _shown[index] = true;
                return index;
            }
        }
        _records.push_back(std::move(record));
        _shown.push_back(true);
        return _records.size() - 1;
    }

    std::size_t PlaceOf(std::size_t row) const
    {
        if (row >= _order.size())
            throw std::out_of_range("No editor row " + std::to_string(row));
        return _order[row];
    }

    std::vector<Record> _records;
    std::vector<bool> _shown;
    std::vector<std::size_t> _order; // list places in shown order
};

} // namespace brannoch
