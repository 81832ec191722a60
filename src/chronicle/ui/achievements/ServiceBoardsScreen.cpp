#include "ServiceBoardsScreen.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/services/FolderGameService.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <optional>

namespace brannoch {

namespace {
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

/// A text of the game under `key`, when it has one.
std::optional<std::string> Text(const std::string& key)
{
    if (!LanguageController::HasString(key))
        return std::nullopt;
    return LanguageController::GetCapString(key);
}

/// An achievement's service identifier in the player's words: its own title, or its family's title with the stage
/// ("balance.2" is the second stage of "money in the bank"); the identifier itself when the texts know neither.
QString AchievementName(const std::string& id)
{
    std::string underscored = id;
    std::replace(underscored.begin(), underscored.end(), '.', '_');
    if (const auto title = Text("achievement_" + underscored))
        return Q(*title);
    const std::size_t dot = id.rfind('.');
    if (dot != std::string::npos) {
        if (const auto family = Text("achievement_" + id.substr(0, dot)))
            return Q(*family + " " + id.substr(dot + 1));
    }
    return Q(id);
}

/// A leaderboard's service identifier in the player's words.
QString LeaderboardName(const std::string& id)
{
    const std::size_t dot = id.rfind('.');
    const std::string key = dot == std::string::npos ? id : id.substr(dot + 1);
    return Q(Text("service_leaderboard_" + key).value_or(id));
}

/// The one screen that answers the service; the newest made.
ServiceBoardsScreen* current = nullptr;
} // namespace

ServiceBoardsScreen::ServiceBoardsScreen(QObject* parent)
    : QObject(parent)
{
    current = this;
    FolderGameService::SetScreens(
        [] {
            if (current)
                current->Show(Board::Achievements);
        },
        [] {
            if (current)
                current->Show(Board::Leaderboards);
        });
}

ServiceBoardsScreen::~ServiceBoardsScreen()
{
    if (current == this) {
        current = nullptr;
        FolderGameService::SetScreens(nullptr, nullptr);
    }
}

QString ServiceBoardsScreen::title() const
{
    return Q(LanguageController::GetCapString(
        _board == Board::Achievements ? "service_achievements_title" : "service_leaderboards_title"));
}

QString ServiceBoardsScreen::icon() const
{
    return _board == Board::Achievements ? QStringLiteral("emoji_events") : QStringLiteral("leaderboard");
}

QString ServiceBoardsScreen::emptyText() const
{
    return Q(LanguageController::GetCapString(
        _board == Board::Achievements ? "service_achievements_empty" : "service_leaderboards_empty"));
}

void ServiceBoardsScreen::Show(Board board)
{
    const auto* service = dynamic_cast<const FolderGameService*>(&GameService::Current());
    if (!service)
        return;
    _board = board;
    _rows.clear();
    if (board == Board::Achievements) {
        for (const auto& [id, percent] : service->Achievements()) {
            _rows.append(QVariantMap { { "name", AchievementName(id) },
                { "value", QStringLiteral("%1%").arg(static_cast<int>(std::floor(percent))) },
                { "share", std::clamp(percent / 100.0, 0.0, 1.0) } });
        }
    } else {
        for (const auto& [id, score] : service->Leaderboards()) {
            _rows.append(QVariantMap {
                { "name", LeaderboardName(id) }, { "value", Q(StringUtility::FormatInt(score)) }, { "share", -1.0 } });
        }
    }
    _shown = true;
    Q_EMIT changed();
}

void ServiceBoardsScreen::close()
{
    _shown = false;
    Q_EMIT changed();
}

} // namespace brannoch
