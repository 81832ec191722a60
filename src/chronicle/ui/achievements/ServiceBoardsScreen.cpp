#include "ServiceBoardsScreen.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/services/FolderGameService.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace brannoch {

namespace {
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

/// The service's identifier in the player's words where the texts know it.
QString NameOf(const std::string& id)
{
    return Q(LanguageController::HasString(id) ? LanguageController::GetCapString(id) : id);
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
            _rows.append(QVariantMap { { "name", NameOf(id) },
                { "value", QStringLiteral("%1%").arg(static_cast<int>(std::floor(percent))) },
                { "share", std::clamp(percent / 100.0, 0.0, 1.0) } });
        }
    } else {
        for (const auto& [id, score] : service->Leaderboards()) {
            _rows.append(QVariantMap {
                { "name", NameOf(id) }, { "value", Q(StringUtility::FormatInt(score)) }, { "share", -1.0 } });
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
