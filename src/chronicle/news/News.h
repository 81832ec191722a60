#pragma once

#include "core/data/New.h"
#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <sigc++/connection.h>
#include <sigc++/signal.h>

namespace brannoch {

/// The news feed: every announcement of the world (platforms, trends, the quarter's releases, the awards, rivals
/// founded, overtaking each other, bought or bankrupt, the player's own news) is posted here, shown as a
/// notification and filed under the companies it concerns. An item's id is its place in the feed, which only ever
/// grows, so ids stay valid for the life of the save. The feed also turns an item into its title and text for every
/// screen that shows news. One lives in the game scene; its static operations reach it.
class News : public SoleInstance<News, "a news feed"> {
public:
    /// The stored record, "news_data".
    struct SaveData {
        std::vector<New> news;
        bool lightTheme = true;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("news", self.news);
            field("lightTheme", self.lightTheme);
        }
    };

    static constexpr const char* FileKey = "news_data";
    /// The news text table beside the language files.
    static constexpr const char* TextTable = "News/";

    /// Becomes the instance; throws std::logic_error while another one lives.
    News();
    ~News();

    /// Posts an item dated today: appends it, shows its notification, and files it under the player company when
    /// `playerCompany` and under each distinct active rival named in `companies` (other keys are skipped).
    static void AddNew(const std::string& type, const std::string& title, const std::string& text,
        const std::string& icon = {}, std::vector<std::string> parameters = {},
        const std::vector<std::string>& companies = {}, bool playerCompany = false);
    /// Appends the item as it is and shows its notification; returns its id.
    static std::int32_t AddNew(New item);

    static std::int32_t GetNewsNumber();
    /// Throws std::out_of_range for an id that is not in the feed.
    static const New& GetNew(std::int32_t id);

    /// A key's text in the news table, or the key itself.
    static std::string GetString(const std::string& key);
    static std::string GetCapString(const std::string& key);
    /// The item's title and body text as every news screen shows them.
    static std::string GetNewTitleString(const New& item);
    static std::string GetNewText(const New& item);
    /// The bubble that announces the item: its title in bold, the names in it shown as they were typed.
    static std::string GetNotificationText(const New& item);
    /// The quarter a releases item sums up, "1999 Q4", from the item's date: the quarter before the one it lies in.
    static std::string QuarterLabel(const std::string& date);

    /// A news notification was clicked: opens that item where the news can be read.
    static void OpenNewFromNotification(std::int32_t id);
    /// Raised with the id of the item to open. While nobody listens, news notifications are not clickable.
    sigc::signal<void(std::int32_t)> onOpenNew;

    /// The news app's reading of an item, and its look.
    void MarkRead(std::int32_t id);
    bool LightTheme() const { return _data.lightTheme; }
    /// The news app's switch between its light and dark look.
    void ChangeTheme() { _data.lightTheme = !_data.lightTheme; }

    /// The scene's load step, after the rivals: reads the text table and the slot's feed, or starts a new one, and
    /// only then registers the writer. Throws RecordError with nothing changed.
    void LoadData();
    void Save() const;

    const std::vector<New>& Items() const { return _data.news; }

private:
    New& Item(std::int32_t id);

    SaveData _data;
    std::unordered_map<std::string, std::string> _texts;
    sigc::connection _writer;
};

} // namespace brannoch
