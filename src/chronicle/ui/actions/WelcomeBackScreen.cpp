/*
 * Keeps a copy of the greeting line and the recent deeds for QML and hands the player's two button
 * presses back to the recent-actions controller. The controller's onShow signal is passed on as
 * showRequested and fills nothing; the text and rows are built when opened() is called, which then
 * emits changed.
 */
#include "WelcomeBackScreen.h"

#include "chronicle/actions/RecentActionsController.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "studio/employees/EmployeesController.h"

#include <QVariantMap>

namespace brannoch {

namespace {
using Recent = RecentActionsController;

} // namespace

WelcomeBackScreen::WelcomeBackScreen(QObject* parent)
    : QObject(parent)
{
    // The subscription is made only here, so a screen built before the controller exists does not
    // emit showRequested later.
    if (Recent::Exists())
        _show = Recent::Instance().onShow.connect([this] { Q_EMIT showRequested(); });
}

WelcomeBackScreen::~WelcomeBackScreen()
{
    // The handler captures this, so it must not outlive the screen.
    _show.disconnect();
}

void WelcomeBackScreen::opened()
{
    Guarded("welcome back", [this] {
        if (!Recent::Exists())
            return;
        // The player's own character is the studio's first employee.
        const Employee* self = EmployeesController::Exists() ? EmployeesController::GetEmployee(0) : nullptr;
        // Without a first employee the line is formatted with an empty name.
        _greeting = Q(Format(LanguageController::Localize("get_back_assistant_text", true), self ? self->name : ""));
        _rows.clear();
        const auto& actions = Recent::Instance().Actions();
        for (std::size_t i = 0; i < actions.size() && i < Recent::MaxActions; ++i) {
            const Recent::Action& action = actions[i];
            QVariantMap row;
            row["icon"] = QString::fromLatin1(Recent::GetActionIcon(action.type));
            row["date"] = Q(action.date);
            row["text"] = Q(Recent::GetActionText(action.type, action.parameters));
            _rows.push_back(row);
        }
    });
    // Sent outside the guarded block, so it also goes out when the block returned early.
    Q_EMIT changed();
}

void WelcomeBackScreen::close()
{
    Guarded("welcome back close", [] {
        if (Recent::Exists())
            Recent::Instance().CloseButtonClick();
    });
}

void WelcomeBackScreen::dontShowAgain()
{
    Guarded("welcome back off", [] {
        if (Recent::Exists())
            Recent::Instance().DontShowAgainButtonClick();
    });
}

} // namespace brannoch
