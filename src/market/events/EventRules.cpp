/*
 * Gives the event catalogue one way to reach texts, money, sounds, studio figures and the scene.
 * The figures ask whether their controller exists first and fall back to 0 or an empty list, so
 * conditions can be tested without a studio. PostNews, Report and Show go through the scheduler's
 * services and do nothing when there are none.
 */
#include "market/events/EventRules.h"

#include "core/text/StringUtility.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "market/events/RandomEventsController.h"
#include "market/events/RandomEventsServices.h"
#include "market/sales/SalesController.h"
#include "studio/employees/EmployeesController.h"

#include <stdexcept>

namespace brannoch {

std::string EventRules::Text(const std::string& key)
{
    return RandomEventsController::GetString(key);
}

std::string EventRules::Money(std::int64_t amount)
{
    return StringUtility::ToFormattedString(amount);
}

// The amount is credited before the sound, and both happen on each call, so a payment with another
// sound has to go to FinancesController directly.
void EventRules::Earn(std::int64_t amount, FinancesController::IncomeType type)
{
    FinancesController::AddMoney(amount, type);
    AudioController::PlaySound("money");
}

void EventRules::ClickFeedback()
{
    AudioController::PlayClickSound();
    HapticController::PlayError();
}

// Returns the index unchanged so that a caller can compare it in the same expression: with a count
// of 2, buttons 0 and 1 come back and 2 or -1 throws.
std::int32_t EventRules::CheckButton(std::int32_t button, std::size_t count)
{
    if (button < 0 || static_cast<std::size_t>(button) >= count)
        throw std::out_of_range("The dilemma has no button " + std::to_string(button));
    return button;
}

std::int64_t EventRules::Balance()
{
    return FinancesController::Exists() ? FinancesController::Balance() : 0;
}

std::int32_t EventRules::StaffCount()
{
    return EmployeesController::Exists() ? EmployeesController::GetEmployeesNumber() : 0;
}

std::vector<std::int32_t> EventRules::GamesOnSale()
{
    return SalesController::Exists() ? SalesController::Instance().GetGamesOnSaleIDs() : std::vector<std::int32_t> {};
}

void EventRules::PostNews(RandomEventsController& scheduler, const std::string& type, const std::string& title,
    const std::string& text, const std::string& icon)
{
    if (RandomEventsServices* services = scheduler.Services())
        services->AddNew({ type, title, text, icon, {}, {}, false });
}

void EventRules::Report(RandomEventsController& scheduler, const std::string& title)
{
    if (RandomEventsServices* services = scheduler.Services())
        services->ReportAction("RandomEvent", { title });
}

void EventRules::Show(RandomEventsController& scheduler, const RandomEvent& event)
{
    if (RandomEventsServices* services = scheduler.Services())
        services->ShowRandomEvent(event);
}

RandomEvent EventRules::Message(std::string text)
{
    RandomEvent message;
    message.CheckCanInvokeFunction = [] { return true; };
    // The text is moved into the closure, so the message owns it and can be shown after the
    // caller's string is gone.
    message.InvokeAndGetText = [text = std::move(text)] { return text; };
    return message;
}

} // namespace brannoch
