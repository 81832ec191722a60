#pragma once

#include "chronicle/news/NewPreviewData.h"

#include <cstdint>
#include <string>

namespace brannoch {

struct New;

/// One row of the news app's list: the item's title and date over its kind's gradient or picture, with its icon or,
/// for the player's consoles, the console itself. Rows are few and refilled as the list scrolls, so a row only
/// knows the item it shows now. Row 0 shows the newest item.
class NewPrefab {
public:
    /// The item shown in row `row` of a feed of `count` items.
    static std::int32_t ItemId(std::int32_t count, std::int32_t row);
    /// Whether an item of `type` is drawn as the player's console named by its first parameter.
    static bool IsConsoleType(const std::string& type);
    /// The player's console that an item of a console kind shows, by its title; empty when it shows none.
    static std::string ConsoleOf(const New& item);

    /// Fills the row for row `row` of the feed.
    void UpdateContent(std::int32_t row);

    std::int32_t id = -1;
    std::string title;
    std::string date;
    /// The look of the item's kind: its gradient, or its picture when it uses one.
    NewPreviewData style;
    bool showIcon = false;
    std::string icon;
    /// The title of the player's console drawn in place of the icon, or empty.
    std::string console;
};

} // namespace brannoch
