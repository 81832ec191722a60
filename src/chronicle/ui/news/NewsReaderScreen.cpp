/*
 * Copies one news item into the reader's properties whenever the news signals that an item is to
 * be opened, then asks the interface to show it. The constructor links that signal to Open, which
 * reads the texts and the icon, has the helpers build the rows of a releases item, and signals
 * only if the whole read succeeded.
 */
#include "NewsReaderScreen.h"

#include "chronicle/news/News.h"
#include "core/company/CompanyDataController.h"
#include "core/data/CompanyGame.h"
#include "core/data/Game.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/companies/CompaniesController.h"
#include "market/names/GameReleasesController.h"

#include <QVariantMap>
#include <fmt/format.h>
#include <string>

namespace brannoch {

namespace {
/// What an item without an icon of its own shows.
constexpr const char* DefaultIcon = "icon.news";

QVariantMap ReleaseRow(const std::string& title, const std::string& studio, float rating, const std::string& logo)
{
    QVariantMap row;
    row["title"] = Q(title);
    row["studio"] = Q(studio);
    // One decimal is kept: 8.46 becomes "8.5".
    row["rating"] = Q(fmt::format("{:.1f}", rating));
    row["logo"] = Q(logo);
    return row;
}

/// The games of a releases item: its first parameter marks each following one as the player's ("True") or a rival's.
QVariantList Releases(const New& item)
{
    QVariantList rows;
    if (item.type != "game_releases" || item.parameters.size() < 2)
        return rows;
    // The flags are separated by dots and matched by position with the keys that follow: with
    // "True.False", "12" and "abc", game 12 is looked up among the player's and abc among the
    // rivals'.
    const std::string& flags = item.parameters.front();
    std::size_t start = 0;
    for (std::size_t index = 1; index < item.parameters.size(); ++index) {
        const std::size_t end = flags.find('.', start);
        const bool player = flags.substr(start, end == std::string::npos ? end : end - start) == "True";
        // The start moves on before the lookup, so a rival's game that is not found loses its row
        // without shifting the later flags. Once the flags run out it stays at their end, where
        // substr gives an empty text, and further keys count as rivals'.
        start = end == std::string::npos ? flags.size() : end + 1;
        const std::string& key = item.parameters[index];
        if (player) {
            const Game& game = CompanyDataController::GetGame(std::stoi(key));
            rows.append(ReleaseRow(game.title, CompanyDataController::GetCompanyName(), game.rating, game.logo));
        } else if (const CompanyGame* game = GameReleasesController::GetGame(key)) {
            rows.append(ReleaseRow(
                game->title, CompaniesController::GetCompanyName(game->developer), game->rating, game->logo));
        }
    }
    return rows;
}
} // namespace

NewsReaderScreen::NewsReaderScreen(QObject* parent)
    : QObject(parent)
{
    if (News::Exists())
        _open = News::Instance().onOpenNew.connect([this](std::int32_t id) { Open(id); });
}

NewsReaderScreen::~NewsReaderScreen()
{
    // The handler captures this object, so the link must not outlive it.
    _open.disconnect();
}

void NewsReaderScreen::Open(int id)
{
    const bool read = Guarded("news item", [this, id] {
        const New& item = News::GetNew(id);
        _title = Q(News::GetNewTitleString(item));
        _text = Q(News::GetNewText(item));
        _date = Q(item.date);
        const bool ownIcon = !item.icon.empty() && RuntimeSpritesController::LoadSprite(item.icon) != nullptr;
        _icon = ownIcon ? Q(item.icon) : QString::fromLatin1(DefaultIcon);
        _releases = Releases(item);
        _id = id;
    });
    if (!read)
        return;
    Q_EMIT changed();
    Q_EMIT showRequested();
}

} // namespace brannoch
