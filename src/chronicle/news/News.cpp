/*
 * Keeps the feed of news items, posts new ones and turns them into readable text. Items hold text
 * keys and parameters; the title and body are put together from the loaded text table each time a
 * screen asks. Both AddNew forms end in the one that appends, and the place in the list becomes
 * the id that companies, notifications and screens use to refer to the item. LoadData replaces
 * feed and texts together and hooks Save to the save event.
 */
#include "chronicle/news/News.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/hud/UIController.h"
#include "market/companies/CompaniesController.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace brannoch {

namespace {
constexpr const char* NotificationIcon = "icon.news";
constexpr const char* RebrandingName = "company_rebranding_name";

// Reads one number of a date, leading zeros included: "03" gives 3. `date` only serves the error
// message.
int DatePart(std::string_view text, const std::string& date)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("The news date \"" + date + "\" is not a day, a month and a year");
    return value;
}

const std::string& FirstOrBlank(const std::vector<std::string>& parameters)
{
    static const std::string blank;
    return parameters.empty() ? blank : parameters.front();
}

/// The changes of a rebranding as one phrase: "a, b and c".
std::string ChangesPhrase(const std::vector<std::string>& parameters)
{
    const bool renamed = std::find(parameters.begin(), parameters.end(), RebrandingName) != parameters.end();
    // The first parameter is not a change, and after a renaming the last one is the new name, so
    // both stay out of the list. With { "A", "x", "company_rebranding_name", "B" } `end` is 3: "x"
    // and the renaming become phrases, and "B" is filled into the latter.
    const std::size_t end = renamed && parameters.size() > 1 ? parameters.size() - 1 : parameters.size();
    std::vector<std::string> phrases;
    for (std::size_t i = 1; i < end; ++i) {
        std::string phrase = News::GetString(parameters[i]);
        if (parameters[i] == RebrandingName)
            phrase = Format(phrase, parameters.back());
        phrases.push_back(std::move(phrase));
    }
    if (phrases.empty())
        return {};
    std::string text;
    // Commas join all phrases but the last, which follows the table's word for "and"; a single
    // phrase stands alone.
    for (std::size_t i = 0; i + 1 < phrases.size(); ++i)
        text += (i == 0 ? "" : ", ") + phrases[i];
    if (phrases.size() > 1)
        text += " " + News::GetString("and") + " ";
    return text + phrases.back();
}
} // namespace

News::News() = default;

News::~News()
{
    // The connected slot holds `this`, so a save after the feed is gone would call into a dead
    // object.
    _writer.disconnect();
}

void News::AddNew(const std::string& type, const std::string& title, const std::string& text, const std::string& icon,
    std::vector<std::string> parameters, const std::vector<std::string>& companies, bool playerCompany)
{
    New item;
    item.type = type;
    item.title = title;
    item.text = text;
    item.icon = icon;
    item.date = TimeController::GetDateString();
    item.parameters = std::move(parameters);
    // The item is appended before it is filed, because the companies store its id and that is
    // known only now.
    const std::int32_t id = AddNew(std::move(item));

    if (playerCompany && CompanyDataController::Exists())
        CompanyDataController::AddNew(id);
    std::vector<std::string> filed;
    for (const std::string& company : companies) {
        // A company named twice in the list gets the id once.
        if (std::find(filed.begin(), filed.end(), company) != filed.end())
            continue;
        filed.push_back(company);
        CompaniesController::AddNew(company, id);
    }
}

std::int32_t News::AddNew(New item)
{
    News& feed = Instance();
    // The text must be made before the item is moved into the feed. A title that cannot be built,
    // such as a releases item with a malformed date, therefore throws with nothing appended.
    const std::string notification = GetNotificationText(item);
    feed._data.news.push_back(std::move(item));
    const auto id = static_cast<std::int32_t>(feed._data.news.size() - 1);
    if (UIController::Exists()) {
        // The click opens the item announced, even when later ones were posted since.
        std::function<void()> open;
        // Listeners are looked for at posting time: a notification shown while there are none
        // stays without a click action even if one connects later.
        if (!feed.onOpenNew.empty())
            open = [id] { OpenNewFromNotification(id); };
        UIController::Instance().ShowNotification(notification, NotificationIcon, std::move(open));
    }
    return id;
}

std::int32_t News::GetNewsNumber()
{
    return static_cast<std::int32_t>(Instance()._data.news.size());
}

// The reference points into the feed's vector, and the next posted item may move its storage, so
// don't keep it across an AddNew.
const New& News::GetNew(std::int32_t id)
{
    return Instance().Item(id);
}

New& News::Item(std::int32_t id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= _data.news.size())
        throw std::out_of_range("There is no news item " + std::to_string(id));
    return _data.news[static_cast<std::size_t>(id)];
}

std::string News::GetString(const std::string& key)
{
    // Without a feed or a matching entry the key itself comes back, so plain text given as a title
    // or text still shows.
    if (Exists()) {
        const auto& texts = Instance()._texts;
        const auto found = texts.find(key);
        if (found != texts.end())
            return found->second;
    }
    return key;
}

std::string News::GetCapString(const std::string& key)
{
    return StringUtility::ToCap(GetString(key));
}

std::string News::QuarterLabel(const std::string& date)
{
    const std::size_t first = date.find('.');
    const std::size_t second = first == std::string::npos ? first : date.find('.', first + 1);
    if (second == std::string::npos)
        throw std::invalid_argument("The news date \"" + date + "\" is not a day, a month and a year");
    const std::string_view text(date);
    const int month = DatePart(text.substr(first + 1, second - first - 1), date);
    const int year = DatePart(text.substr(second + 1), date);
    // A month from January to March belongs to the fourth quarter of the year before: "01.01.2000"
    // gives "1999 Q4". Later months use whole division: April gives (4 - 1) / 3 = 1, so
    // "01.04.1999" gives "1999 Q1".
    if (month <= 3)
        return Format("{0} Q{1}", std::to_string(year - 1), std::string("4"));
    return Format("{0} Q{1}", std::to_string(year), std::to_string((month - 1) / 3));
}

std::string News::GetNotificationText(const New& item)
{
    // The news tables hold no markup, so the whole title is escaped.
    return "<b>" + RichText::Escape(GetNewTitleString(item)) + "</b>";
}

std::string News::GetNewTitleString(const New& item)
{
    // The parameters of a releases item are flags and games, not words for the title, so the
    // quarter is filled in instead.
    if (item.type == "game_releases")
        return Format(GetCapString(item.title), QuarterLabel(item.date));
    if (item.type == "popular_genre")
        return StringUtility::ToCap(
            Format(GetString(item.title), LanguageController::Localize(FirstOrBlank(item.parameters), false)));
    // ToCap runs after the parameters are filled in, so it also covers a title that begins with
    // one of them.
    return StringUtility::ToCap(FormatText(GetString(item.title), item.parameters));
}

std::string News::GetNewText(const New& item)
{
    if (item.type == "rebranding")
        return Format(GetCapString(item.text), FirstOrBlank(item.parameters), ChangesPhrase(item.parameters));
    if (item.type == "popular_genre")
        return StringUtility::ToCap(
            Format(GetString(item.text), LanguageController::Localize(FirstOrBlank(item.parameters), false)));
    if (item.type == "game_releases")
        return Format(GetCapString(item.text), QuarterLabel(item.date));
    return StringUtility::ToCap(FormatText(GetString(item.text), item.parameters));
}

void News::OpenNewFromNotification(std::int32_t id)
{
    News& feed = Instance();
    // Called only for its range check: an unknown id throws before any listener hears of it.
    feed.Item(id);
    feed.onOpenNew.emit(id);
}

void News::MarkRead(std::int32_t id)
{
    Item(id).isRead = true;
}

void News::LoadData()
{
    // Texts and feed are read into locals and taken over at the end, so a record that fails to
    // parse leaves the current ones in place.
    auto texts = LanguageController::LoadCustomLocalizationFile(TextTable);
    SaveData data;
    std::string json;
    if (SavesController::TryGetFile(FileKey, json)) {
        data = RecordJson::FromText<SaveData>(json);
    } else if (DataManager::CheckPlatform("ps1")) {
        // A new game opens on the news of the console that leads the market when the studio is founded.
        const GamingPlatform& platform = DataManager::GetPlatform("ps1");
        // The seed goes straight into the list instead of through AddNew, so it keeps its own date
        // and raises no notification.
        New seed;
        seed.type = "platform_release";
        seed.title = "x_released";
        seed.text = "ps_release_text";
        seed.icon = "platform.ps";
        seed.date = "03.12.1994";
        seed.parameters = { "ps1", platform.title, CompaniesController::GetCompanyName(platform.producer) };
        data.news.push_back(std::move(seed));
        // Id 0 is the seed's place, as the list was empty before it.
        CompaniesController::AddNew("sony", 0);
    }
    _texts = std::move(texts);
    _data = std::move(data);
    // Loading again would otherwise leave the earlier connection alive, and each save would write
    // the feed twice.
    _writer.disconnect();
    _writer = SavesController::OnSaveEvent().connect([this] { Save(); });
}

void News::Save() const
{
    SavesController::SetFile(FileKey, RecordJson::ToText(_data));
}

} // namespace brannoch
