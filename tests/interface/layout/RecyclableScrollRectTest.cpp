/*
 * Checks a scrolling grid that shows a long list with a small pool of reused items. Initialize
 * sets the item count and first view, UpdateVisibleItems moves the view and returns what changed,
 * and ActiveItems maps a data index to a position in Pool. The same four-column grid serves
 * throughout, so expected rows and coordinates follow from index / 4 and index % 4.
 */
#include "interface/layout/RecyclableScrollRect.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace brannoch {

namespace {
RecyclableScrollRect::Settings Grid()
{
    RecyclableScrollRect::Settings settings;
    settings.cellSize = { 100, 80 };
    settings.spacing = { 10, 20 };
    return settings; // 5 rows in view, 4 columns, a pitch of 100
}

// Gathers the data indices on screen in ascending order, so begin and rbegin are the first and
// last one shown. Two items showing the same index would count once and make the set too small.
std::set<int> Shown(const RecyclableScrollRect& list)
{
    std::set<int> indices;
    for (const auto& item : list.Pool())
        if (item.active)
            indices.insert(item.dataIndex);
    return indices;
}
} // namespace

TEST(RecyclableScrollRect, ShowsOneRowMoreThanFits)
{
    RecyclableScrollRect list(Grid());
    list.Initialize(10, 0, 200);
    EXPECT_EQ(list.TotalRows(), 3);
    EXPECT_FLOAT_EQ(list.ContentHeight(), 3 * 100 - 20);
    EXPECT_EQ(list.Pool().size(), 24u);
    EXPECT_EQ(list.ActiveItems().size(), 10u);
    EXPECT_EQ(Shown(list), (std::set<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    // Data index 9 is row 2, column 1, hence x = 1 * 110 and y = 2 * 100. The pool position has to
    // be looked up, as it need not equal the data index.
    const auto& ninth = list.Pool()[static_cast<std::size_t>(list.ActiveItems().at(9))];
    EXPECT_FLOAT_EQ(ninth.x, 110);
    EXPECT_FLOAT_EQ(ninth.y, 200);

    list.Initialize(0, 0, 200);
    EXPECT_FLOAT_EQ(list.ContentHeight(), 0);
    EXPECT_TRUE(list.ActiveItems().empty());
}

TEST(RecyclableScrollRect, ScrollingReusesItemsOfTheSameColumn)
{
    RecyclableScrollRect list(Grid());
    list.Initialize(1000, 0, 450);
    ASSERT_EQ(list.Pool().size(), 24u);
    EXPECT_EQ(Shown(list).size(), 24u); // rows 0 to 5

    // Down to rows 30 to 35, then 31 to 36: one row of items moves from the top to the bottom.
    list.UpdateVisibleItems(3000, 450);
    // Looked up before the next scroll, which takes index 122 out of view and gives its item to
    // index 146, six rows further down in the same column.
    const int topOfColumn2 = list.ActiveItems().at(30 * 4 + 2);
    const auto changed = list.UpdateVisibleItems(3100, 450);
    EXPECT_EQ(list.Pool().size(), 24u);
    EXPECT_EQ(*Shown(list).begin(), 31 * 4);
    EXPECT_EQ(*Shown(list).rbegin(), 36 * 4 + 3);
    EXPECT_EQ(list.ActiveItems().at(36 * 4 + 2), topOfColumn2);
    EXPECT_FLOAT_EQ(list.Pool()[static_cast<std::size_t>(topOfColumn2)].x, 220);
    EXPECT_FLOAT_EQ(list.Pool()[static_cast<std::size_t>(topOfColumn2)].y, 3600);
    // One row of four changes; the items of the five rows that stay in view are left alone.
    EXPECT_EQ(std::set<int>(changed.begin(), changed.end()).size(), 4u);

    // Past either end the first or last rows stay in view.
    list.UpdateVisibleItems(-500, 450);
    EXPECT_EQ(*Shown(list).begin(), 0);
    list.UpdateVisibleItems(1e9f, 450);
    // 1000 items fill 250 rows, so the last row starts at 249 * 4 = 996.
    EXPECT_EQ(Shown(list), (std::set<int> { 996, 997, 998, 999 }));
}

TEST(RecyclableScrollRect, ATallerViewGrowsThePool)
{
    RecyclableScrollRect list(Grid());
    list.Initialize(1000, 0, 450);
    const auto changed = list.UpdateVisibleItems(0, 950); // rows 0 to 10
    // A height of 950 reaches into row 9, and one row more makes 11 rows of 4 items.
    EXPECT_EQ(list.Pool().size(), 44u);
    EXPECT_EQ(Shown(list).size(), 44u);
    EXPECT_EQ(*std::max_element(changed.begin(), changed.end()), 43);
}

TEST(RecyclableScrollRect, RefusesAGridWithoutColumnsOrRows)
{
    auto settings = Grid();
    settings.columns = 0;
    EXPECT_THROW(RecyclableScrollRect { settings }, std::invalid_argument);
    settings = Grid();
    // Cell height and spacing are both 0, so the row pitch is 0 and a scroll offset could not be
    // turned into a row number. The case with zero widths below does the same to the columns.
    settings.cellSize = { 100, 0 };
    settings.spacing = { 0, 0 };
    EXPECT_THROW(RecyclableScrollRect { settings }, std::invalid_argument);
    settings = Grid();
    settings.cellSize = { 0, 100 };
    settings.spacing = { 0, 20 };
    EXPECT_THROW(RecyclableScrollRect { settings }, std::invalid_argument);
    RecyclableScrollRect list(Grid());
    EXPECT_THROW(list.Initialize(-1, 0, 100), std::invalid_argument);
}

} // namespace brannoch
