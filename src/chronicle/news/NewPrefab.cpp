/*
 * Fills one row of the news list from the feed. UpdateContent turns the row into an item id, reads
 * that item's title and date through News and its look through NewsPreviews, then chooses between
 * console and icon. NewPanel uses ConsoleOf too, so list and reading view agree on which items
 * show a console.
 */
#include "chronicle/news/NewPrefab.h"

#include "chronicle/news/News.h"
#include "chronicle/news/NewsPreviews.h"
#include "core/company/CompanyDataController.h"

namespace brannoch {

std::int32_t NewPrefab::ItemId(std::int32_t count, std::int32_t row)
{
    // With 5 items row 0 gives id 4 and row 4 gives id 0; row 5 gives -1, which News::GetNew
    // rejects by throwing.
    return count - 1 - row;
}

bool NewPrefab::IsConsoleType(const std::string& type)
{
    return type == "player_console_release" || type == "player_console_support_ended";
}

std::string NewPrefab::ConsoleOf(const New& item)
{
    if (!IsConsoleType(item.type) || item.parameters.empty() || !CompanyDataController::Exists())
        return {};
    // An item whose console is not among the player's (a damaged file) shows its icon instead.
    return CompanyDataController::GetConsole(item.parameters.front()) ? item.parameters.front() : std::string();
}

void NewPrefab::UpdateContent(std::int32_t row)
{
    const std::int32_t shown = ItemId(News::GetNewsNumber(), row);
    const New& item = News::GetNew(shown);
    id = shown;
    title = News::GetNewTitleString(item);
    date = item.date;

    style = NewsPreviews::Style(item.type);

    console = ConsoleOf(item);
    if (!console.empty()) {
        showIcon = false;
        icon.clear();
    } else if (item.icon.empty()) {
        // An item without an icon falls back on its kind's, and shows none when the kind has none
        // either.
        showIcon = style.useIcon;
        icon = style.useIcon ? style.iconKey : std::string();
    } else {
        showIcon = true;
        icon = item.icon;
    }
}

} // namespace brannoch
