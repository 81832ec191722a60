/*
 * Builds the money and market events as RandomEvent records whose closures hold their rules,
 * gathered by Create. CheckCanInvokeFunction tells whether an event may happen; InvokeAndGetText
 * applies a plain event and returns its text. In a dilemma the money moves in DilemmaButtonAction,
 * which answers false when the payment is refused, before anything else has changed. Amounts are
 * worked out when a closure runs, except the strange file's reward, fixed when its record is
 * built. The crisis takes two steps, joined by the scheduler's timer. Closures that capture the
 * scheduler hold a reference, so it must outlive them.
 */
#include "market/events/MarketRandomEvents.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/math/ArrayUtility.h"
#include "core/random/GameRandom.h"
#include "core/time/TimeController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/Feedback.h"
#include "market/events/EventRules.h"
#include "market/events/RandomEventsController.h"
#include "market/events/catalogue/RivalShocks.h"
#include "market/marketing/MarketingController.h"
#include "market/sales/SalesController.h"
#include "studio/offices/OfficesController.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

namespace {

using Income = FinancesController::IncomeType;
using Expense = FinancesController::ExpenseType;
using Answer = EventRules::Answer;

// One key ties the crisis together: the timer stores it, Create registers the ending under it, and
// the closing message uses it as both its key and its text. A different key in one of these places
// would break the link.
constexpr const char* CrisisEndedKey = "economic_crisis_ended";

/// A whole number from `min` to `max`, both included.
std::int32_t Whole(std::int32_t min, std::int32_t max)
{
    // The integer Range leaves its upper bound out, hence the + 1: Whole(0, 1) gives 0 or 1.
    return GameRandom::Range(min, max + 1);
}

std::int32_t TotalDays()
{
    return TimeController::TotalDays();
}
std::int32_t ReleasedGames()
{
    return CompanyDataController::GetGamesNumber();
}

/// Every game on sale gets a new popularity from its current one.
template <typename Change> void ChangeGamesOnSale(Change&& change)
{
    // `change` receives the current popularity and its result is stored as it is, so each caller
    // has to keep its own limits. With no game on sale nothing happens.
    for (const std::int32_t id : EventRules::GamesOnSale()) {
        Game& game = CompanyDataController::GetGameForUpdate(id);
        game.popularity = change(game.popularity);
    }
}

// With no background given the string stays empty, and the dialog then takes its default picture
// and default colour, ignoring the colour set here.
RandomEvent Event(std::string key, std::int32_t weight, std::string background = {}, Color32 colour = {})
{
    RandomEvent event;
    event.Key = std::move(key);
    event.Probability = weight;
    event.Background = std::move(background);
    event.BackgroundColor = colour;
    return event;
}

constexpr Color32 White { 255, 255, 255, 255 };

// The found file pays what the studio's balance at load suggests a collector would give.
std::int64_t StrangeFileReward(std::int64_t balance)
{
    // Each bound belongs to the step above it: a balance of 99,999 gives 100,000, while exactly
    // 100,000 gives 200,000.
    if (balance < 100000)
        return 100000;
    if (balance < 500000)
        return 200000;
    if (balance < 1000000)
        return 500000;
    if (balance < 2500000)
        return 750000;
    return 1000000;
}

RandomEvent StrangeFile()
{
    RandomEvent event = Event("strange_file", 3);
    event.SingleCall = true;
    event.IsDilemma = true;
    // Read once while the record is built and captured by value, so the sum paid does not follow
    // the balance during play. The condition below, in contrast, is worked out anew at each check.
    const std::int64_t reward = StrangeFileReward(EventRules::Balance());
    event.CheckCanInvokeFunction = [] { return TotalDays() > 500 && ReleasedGames() > 4; };
    event.InvokeAndGetText = [] { return EventRules::Text("strange_file_text"); };
    event.DilemmaTextFunction = [] {
        return std::vector<std::string> { EventRules::Text("yes"), EventRules::Text("no") };
    };
    event.DilemmaButtonAction = [reward](std::int32_t button) -> Answer {
        if (EventRules::CheckButton(button, 2) == 0) {
            EventRules::Earn(reward, Income::RandomEvents);
            return { true, EventRules::Text("strange_file_response", EventRules::Money(reward)) };
        }
        // Declining still counts as an accepted choice; the empty response makes the dialog close
        // at once instead of typing an answer.
        EventRules::ClickFeedback();
        return { true, {} };
    };
    return event;
}

RandomEvent OfficeFire()
{
    RandomEvent event = Event("officer_fire", 5, "random_event.office_fire", { 160, 130, 130, 255 });
    event.CheckCanInvokeFunction
        = [] { return OfficesController::GetOfficeCapacity() > 1 && EventRules::Balance() > 0; };
    event.InvokeAndGetText = [] {
        // A tenth of the office price, held between 100,000 and 1,000,000, then cut to whole
        // thousands. A price of 2,345,678 gives 234,567 and so 234,000; a price of 600,000 gives
        // 60,000, raised to 100,000. Both limits are whole thousands, so the rounding cannot leave
        // the range.
        const std::int64_t cost
            = std::clamp<std::int64_t>(OfficesController::GetOffice().price / 10, 100000, 1000000) / 1000 * 1000;
        // An office that cannot pay is spared the bill; the text speaks of the damage either way.
        FinancesController::RemoveMoney(cost, Expense::EmergencyExpenses);
        AudioController::PlaySound("fire");
        return EventRules::Text("fire_event_text", EventRules::Money(cost));
    };
    return event;
}

RandomEvent EcologicalCatastrophe(RandomEventsController& scheduler)
{
    RandomEvent event
        = Event("ecological_catastrophe", 3, "random_event.ecological_catastrophe", { 200, 200, 200, 255 });
    event.CheckCanInvokeFunction = [] { return TotalDays() > 500 && EventRules::Balance() > 1000000; };
    event.InvokeAndGetText = [&scheduler] {
        AudioController::PlaySound("fire");
        // The news goes out before the draw, so it appears whether or not the studio is hit. The
        // report, the loss and the shock to the rivals follow only when the draw is 1.
        EventRules::PostNews(
            scheduler, "catastrophe", "ecological_catastrophe_title", "ecological_catastrophe_text", "icon.hype");
        if (Whole(0, 1) == 0)
            return EventRules::Text("ecological_catastrophe_no_damage");
        EventRules::Report(scheduler, "ecological_catastrophe_title");
        // The smaller of the drawn sum and a tenth of the balance, cut to whole thousands. With a
        // balance of 1,234,567 and a draw of 7, 700,000 is limited to 123,456 and ends as 123,000.
        // The rivals' shock gets this same rounded figure.
        const std::int64_t loss
            = std::min<std::int64_t>(100000LL * Whole(1, 100), EventRules::Balance() / 10) / 1000 * 1000;
        FinancesController::RemoveMoney(loss, Expense::EmergencyExpenses);
        RivalShocks::Catastrophe(loss);
        return EventRules::Text("ecological_catastrophe_damage", EventRules::Money(loss));
    };
    return event;
}

RandomEvent TaxDeduction()
{
    RandomEvent event = Event("tax_deduction", 5, "random_event.finances", White);
    event.CheckCanInvokeFunction = [] { return TotalDays() > 365 && ReleasedGames() > 3; };
    event.InvokeAndGetText = [] {
        // From 50,000 to 500,000 in steps of 10,000.
        const std::int64_t amount = 10000LL * Whole(5, 50);
        EventRules::Earn(amount, Income::RandomEvents);
        return EventRules::Text("tax_deduction", EventRules::Money(amount));
    };
    return event;
}

// One row of the charity offer: the price, the fans it brings, and the points added both to the
// popularity of games on sale and to the hype of an announced project.
struct Donation {
    std::int64_t money;
    std::int64_t fans;
    std::int32_t popularity;
};
// The row order is the button order, and the refusal button comes after the last row. A new row
// therefore adds its own button and moves the refusal along without further changes.
constexpr std::array<Donation, 3> Donations { { { 500000, 5000, 3 }, { 2500000, 10000, 6 }, { 10000000, 25000, 10 } } };

RandomEvent Charity()
{
    RandomEvent event = Event("charity", 15, "random_event.charity", White);
    event.IsDilemma = true;
    // This covers the smallest donation only; the larger ones are offered as well and are refused
    // on the click if the money is not there.
    event.CheckCanInvokeFunction = [] { return EventRules::Balance() >= 1000000; };
    event.InvokeAndGetText = [] { return EventRules::Text("charity_event_text"); };
    event.DilemmaTextFunction = [] {
        std::vector<std::string> texts;
        for (const Donation& donation : Donations)
            texts.push_back(EventRules::Text("spend_x", EventRules::Money(donation.money)));
        texts.push_back(EventRules::Text("no"));
        return texts;
    };
    event.DilemmaButtonAction = [](std::int32_t button) -> Answer {
        // Three donations make four buttons: 0 to 2 choose a row and 3 declines. The check runs
        // first, so the index used for the row below is within the table.
        if (EventRules::CheckButton(button, Donations.size() + 1) == static_cast<std::int32_t>(Donations.size())) {
            EventRules::ClickFeedback();
            return { true, {} };
        }
        const Donation& donation = Donations.at(static_cast<std::size_t>(button));
        // The dialog gives every refused choice its error feedback; given here as well, it would sound twice.
        if (!FinancesController::RemoveMoney(donation.money, Expense::Charity))
            return { false, {} };
        EventRules::ClickFeedback();
        FinancesController::AddFans(donation.fans);
        // The popularity stays within 0 and 100: the second donation adds 6, so a game at 97 ends
        // at 100, not 103.
        ChangeGamesOnSale(
            [&donation](std::int32_t popularity) { return std::clamp(popularity + donation.popularity, 0, 100); });
        if (MarketingController::CheckCurrentProjectAnnounced())
            MarketingController::AddGameHype(donation.popularity);
        return { true, EventRules::Text("charity_event_response", EventRules::Money(donation.fans)) };
    };
    return event;
}

// `early` lowers the sum in the lower three balance steps: a balance of 3,000,000 brings 250,000
// early and 500,000 later. From 10,000,000 up both cases bring 1,000,000.
std::int64_t InvestorAmount(std::int64_t balance, bool early)
{
    if (balance < 1000000)
        return early ? 100000 : 250000;
    if (balance < 5000000)
        return early ? 250000 : 500000;
    if (balance < 10000000)
        return early ? 500000 : 1000000;
    return 1000000;
}

RandomEvent BigInvestor()
{
    RandomEvent event = Event("big_investor", 5, "random_event.finances", White);
    event.CheckCanInvokeFunction = [] { return ReleasedGames() > 2; };
    event.InvokeAndGetText = [] {
        // The balance is read before the money is added, so the investment does not lift itself
        // into a higher step. Early means fewer than 500 days played.
        const std::int64_t amount = InvestorAmount(EventRules::Balance(), TotalDays() < 500);
        EventRules::Earn(amount, Income::Investments);
        return EventRules::Text("big_investor", EventRules::Money(amount));
    };
    return event;
}

// The condition, the button label and the payment all use this constant, so the price shown is the
// price taken.
constexpr std::int64_t CertificationPrice = 5000000;
constexpr std::int64_t CertificationFans = 25000;

RandomEvent EcologicalCertification()
{
    RandomEvent event = Event("ecological_certification", 10, "random_event.ecology", { 90, 130, 90, 255 });
    event.SingleCall = true;
    event.IsDilemma = true;
    event.CheckCanInvokeFunction = [] { return TotalDays() > 1000 && EventRules::Balance() >= CertificationPrice; };
    event.InvokeAndGetText = [] {
        AudioController::PlaySound("nature");
        return EventRules::Text("ecological_certification_text");
    };
    event.DilemmaTextFunction = [] {
        return std::vector<std::string> {
            EventRules::Text("yes") + " (-" + EventRules::Money(CertificationPrice) + "$)", EventRules::Text("no")
        };
    };
    event.DilemmaButtonAction = [](std::int32_t button) -> Answer {
        if (EventRules::CheckButton(button, 2) == 0) {
            // The payment comes first because its result decides the answer: on a refusal the fans
            // are not added and the dialog stays open for another choice.
            if (!FinancesController::RemoveMoney(CertificationPrice, Expense::Certification))
                return { false, {} };
            FinancesController::AddFans(CertificationFans);
            EventRules::ClickFeedback();
            return { true,
                EventRules::Text("ecological_certification_completed", EventRules::Money(CertificationFans)) };
        }
        EventRules::ClickFeedback();
        return { true, {} };
    };
    return event;
}

// The button order of the stakes; as with the donations, the index after the last one declines.
constexpr std::array<std::int64_t, 3> Stakes { 1000000, 5000000, 25000000 };

RandomEvent StartupInvestment()
{
    RandomEvent event = Event("startup_investement", 15, "random_event.finances", White);
    event.IsDilemma = true;
    event.CheckCanInvokeFunction = [] { return EventRules::Balance() > 1000000; };
    event.InvokeAndGetText = [] { return EventRules::Text("startup_investment_text"); };
    event.DilemmaTextFunction = [] {
        std::vector<std::string> texts;
        for (const std::int64_t stake : Stakes)
            texts.push_back(EventRules::Text("invest_x", EventRules::Money(stake)));
        texts.push_back(EventRules::Text("no"));
        return texts;
    };
    event.DilemmaButtonAction = [](std::int32_t button) -> Answer {
        if (EventRules::CheckButton(button, Stakes.size() + 1) == static_cast<std::int32_t>(Stakes.size())) {
            EventRules::ClickFeedback();
            return { true, {} };
        }
        const std::int64_t stake = Stakes.at(static_cast<std::size_t>(button));
        // The stake is taken before the draw, so a failed start-up needs no further charge and
        // costs exactly the stake.
        if (!FinancesController::RemoveMoney(stake, Expense::Investments))
            return { false, {} };
        // Draws 0 to 4 of the ten lose, an even chance.
        if (Whole(0, 9) < 5) {
            Feedback::Error();
            return { true, EventRules::Text("startup_failed") };
        }
        // The payout includes the stake already taken: 5,000,000 with a draw of 3 pays 15,000,000,
        // a gain of 10,000,000. AddMoney is called directly, so the sound of Earn does not join
        // the success feedback.
        const std::int64_t payout = stake * Whole(2, 4);
        FinancesController::AddMoney(payout, Income::Investments);
        Feedback::Success();
        return { true, EventRules::Text("startup_succeeded", EventRules::Money(payout)) };
    };
    return event;
}

RandomEvent SocialMedia()
{
    RandomEvent event = Event("social_media", 10, "random_event.social_media", { 140, 120, 160, 255 });
    // A game on sale is required because the event picks one from that list and changes it.
    event.CheckCanInvokeFunction = [] { return TimeController::Year() >= 2000 && !EventRules::GamesOnSale().empty(); };
    event.InvokeAndGetText = [] {
        const std::vector<std::int32_t> onSale = EventRules::GamesOnSale();
        // The lucky game is the interface's pick, not the simulation's.
        const std::int32_t id = ArrayUtility::GetRandomElement(std::span<const std::int32_t>(onSale));
        Game& game = CompanyDataController::GetGameForUpdate(id);
        // The boost never exceeds what the game already has; the weekly step brings it back under 100.
        const std::int32_t boost = std::min(5 * Whole(2, 5), game.popularity);
        game.popularity += boost;
        return EventRules::Text("social_media", game.title, std::to_string(boost));
    };
    return event;
}

RandomEvent EconomicCrisis(RandomEventsController& scheduler)
{
    RandomEvent event = Event("economic_crisis", 1);
    // The scheduler has one timer and one action key, so a crisis waits until the timer has run
    // out; starting earlier would overwrite the pending action.
    event.CheckCanInvokeFunction = [&scheduler] { return TotalDays() >= 500 && scheduler.Data().timer <= 0; };
    event.InvokeAndGetText = [&scheduler] {
        RandomEventsController::SaveData& data = scheduler.Data();
        // The timer and its key must be set together: they lead to EndEconomicCrisis, which puts
        // the sales multiplier back to 1.
        data.timer = Whole(180, 349);
        data.timerActionKey = CrisisEndedKey;
        // Sales are multiplied by 0.75 to 0.8 during the crisis, and the rivals are struck with
        // the same factor.
        const float crisis = GameRandom::Range(0.75f, 0.8f);
        SalesController::SetCrisisMultiplier(crisis);
        EventRules::PostNews(
            scheduler, "catastrophe", "economic_crisis_started_title", "economic_crisis_started_text", "icon.dollar");
        EventRules::Report(scheduler, "economic_crisis_started_title");
        RivalShocks::Crisis(crisis);
        return EventRules::Text("economic_crisis");
    };
    return event;
}

// Runs as the timer's action. The multiplier is restored first and does not depend on the scene,
// whereas the news, the report and the message are dropped without its services.
void EndEconomicCrisis(RandomEventsController& scheduler)
{
    SalesController::SetCrisisMultiplier(1);
    EventRules::PostNews(
        scheduler, "crisis_ended", "economic_crisis_ended_title", "economic_crisis_ended_text", "icon.dollar");
    EventRules::Report(scheduler, "economic_crisis_ended_title");
    // Weight 0 is enough here, as this message is shown directly and is not part of the list
    // Create returns.
    RandomEvent message = Event(CrisisEndedKey, 0);
    message.CheckCanInvokeFunction = [] { return true; };
    message.InvokeAndGetText = [] { return EventRules::Text(CrisisEndedKey); };
    EventRules::Show(scheduler, message);
}

RandomEvent DataLeak()
{
    RandomEvent event = Event("data_leak", 5);
    event.CheckCanInvokeFunction = [] {
        return EventRules::Balance() > 1000000 && EventRules::StaffCount() >= 4 && FinancesController::Fans() >= 1000;
    };
    event.InvokeAndGetText = [] {
        // At most a fifth of the balance, cut to whole hundred thousands: 1,700,000 allows
        // 340,000, so a draw of 7 ends at 300,000.
        const std::int64_t money
            = std::min<std::int64_t>(100000LL * Whole(1, 10), EventRules::Balance() / 5) / 100000 * 100000;
        FinancesController::RemoveMoney(money, Expense::EmergencyExpenses);
        // The same pattern in whole thousands, with a floor of 1,000: for 3,400 fans a fifth is
        // 680, which rounds to 0 and is raised to 1,000. The condition's minimum of 1,000 fans
        // matches that floor.
        const std::int64_t fans = std::max<std::int64_t>(
            std::min<std::int64_t>(10000LL * Whole(1, 5), FinancesController::Fans() / 5) / 1000 * 1000, 1000);
        FinancesController::RemoveFans(fans);
        return EventRules::Text("data_leak_text", EventRules::Money(money), EventRules::Money(fans));
    };
    return event;
}

constexpr std::int64_t CoverUpPrice = 1000000;

RandomEvent FinancialScandal()
{
    RandomEvent event = Event("financial_scandal", 5);
    event.IsDilemma = true;
    event.CheckCanInvokeFunction = [] { return EventRules::Balance() >= 1000000 && EventRules::StaffCount() > 3; };
    event.InvokeAndGetText = [] { return EventRules::Text("financial_scandal_text"); };
    event.DilemmaTextFunction = [] {
        return std::vector<std::string> { EventRules::Text("cover_up", EventRules::Money(CoverUpPrice)),
            EventRules::Text("ignore_scandal") };
    };
    event.DilemmaButtonAction = [](std::int32_t button) -> Answer {
        if (EventRules::CheckButton(button, 2) == 0) {
            if (!FinancesController::RemoveMoney(CoverUpPrice, Expense::EmergencyExpenses))
                return { false, {} };
            // Limited to the fans there are, so the text reports what was really lost: with 6,000
            // fans it says 6,000, not 10,000.
            const std::int64_t lost = std::min<std::int64_t>(FinancesController::Fans(), 10000);
            FinancesController::RemoveFans(lost);
            EventRules::ClickFeedback();
            return { true, EventRules::Text("financial_scandal_cover", EventRules::Money(lost)) };
        }
        // The other button lands here: no money is asked, but up to 25,000 fans leave and the
        // games on sale suffer.
        const std::int64_t lost = std::min<std::int64_t>(FinancesController::Fans(), 25000);
        FinancesController::RemoveFans(lost);
        // Ten points less with a floor of 1: a game at 45 falls to 35, one at 8 ends at 1.
        ChangeGamesOnSale([](std::int32_t popularity) { return std::max(popularity - 10, 1); });
        EventRules::ClickFeedback();
        return { true, EventRules::Text("financial_scandal_ignore", EventRules::Money(lost)) };
    };
    return event;
}

// The grant grows with the balance: 499,999 brings 100,000, exactly 500,000 brings 250,000, and
// from 2,500,000 up it stays at 1,000,000.
std::int64_t GrantAmount(std::int64_t balance)
{
    if (balance < 500000)
        return 100000;
    if (balance < 1000000)
        return 250000;
    if (balance < 2500000)
        return 500000;
    return 1000000;
}

RandomEvent GovernmentGrant()
{
    RandomEvent event = Event("government_grant", 5, "random_event.finances", White);
    event.SingleCall = true;
    event.CheckCanInvokeFunction = [] { return ReleasedGames() > 4; };
    event.InvokeAndGetText = [] {
        // Worked out when the event happens, unlike the strange file's reward, so it follows the
        // balance of that moment.
        const std::int64_t amount = GrantAmount(EventRules::Balance());
        EventRules::Earn(amount, Income::RandomEvents);
        return EventRules::Text("government_grant", EventRules::Money(amount));
    };
    return event;
}

} // namespace

std::vector<RandomEvent> MarketRandomEvents::Create(RandomEventsController& scheduler)
{
    // Registered on each call, not when a crisis starts, so the ending is known to the scheduler
    // even if the timer was already running when the events were built.
    scheduler.RegisterTimerAction(CrisisEndedKey, [&scheduler] { EndEconomicCrisis(scheduler); });
    return { StrangeFile(), OfficeFire(), EcologicalCatastrophe(scheduler), TaxDeduction(), Charity(), BigInvestor(),
        EcologicalCertification(), StartupInvestment(), SocialMedia(), EconomicCrisis(scheduler), DataLeak(),
        FinancialScandal(), GovernmentGrant() };
}

} // namespace brannoch
