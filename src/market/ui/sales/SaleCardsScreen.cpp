/*
 * Keeps one entry per product on sale and turns the sales controller's signals into changes the
 * column of cards can follow. Adding, removing and ordering edit _entries and then announce it
 * through change signals, while a day's revenue goes straight to the card object and the label
 * registered for the entry. Delayed and animated work carries an entry's text key or its kind and
 * id, not a pointer, and looks it up again. A removed entry stays for half a second as leaving,
 * and the layout, the count, the ordering and the refreshes pass over it.
 */
#include "SaleCardsScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/data/Game.h"
#include "core/time/TimeController.h"
#include "development/consoles/history/ConsolesHistory.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "interface/hud/UIController.h"
#include "interface/ui/ScreenGuard.h"
#include "market/sales/SalesController.h"
#include "platform/time/Tweener.h"

#include <QMetaObject>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace brannoch {

namespace {
/// How long the revenue counts, the bars move and a leaving card shrinks.
constexpr float RefreshSeconds = 0.5f;

// The kind goes in front so that a game and a console with the same id stay apart: id 7 gives
// "game.7" or "console.7".
QString KeyOf(bool isConsole, std::int32_t id)
{
    return (isConsole ? QStringLiteral("console.") : QStringLiteral("game.")) + QString::number(id);
}

std::int64_t Counted(double value)
{
    return static_cast<std::int64_t>(std::llround(value));
}
} // namespace

SaleCardsScreen::SaleCardsScreen(QObject* parent)
    : QObject(parent)
{
    // Cards already on sale are taken from the current list, since the signals connected below
    // only tell of later changes. They appear without the entrance.
    if (SalesController::Exists()) {
        for (const SalesController::SaleCard& card : SalesController::Instance().GetSaleCards())
            Add(card.isConsole, card.id, false);
    }
    _links.push_back(
        SalesController::ON_SALE_CARD_ADDED().connect([this](const SalesController::SaleCard& card, bool animate) {
            Guarded("Adding a sale card", [&] { Add(card.isConsole, card.id, animate); });
        }));
    _links.push_back(SalesController::ON_SALE_CARD_REMOVED().connect([this](const SalesController::SaleCard& card) {
        Guarded("Ending a sale card", [&] { Remove(card.isConsole, card.id); });
    }));
    _links.push_back(SalesController::ON_SALE_CARDS_ORDERED().connect(
        [this](const std::vector<SalesController::SaleCard>& cards, float delay) {
            // The signal's list is a reference, not to be relied on after the call, so the order
            // is copied as pairs that the delayed lambda keeps by value. Cards may come or go
            // during the delay; Order() looks each one up again.
            std::vector<std::pair<bool, std::int32_t>> order;
            for (const SalesController::SaleCard& card : cards)
                order.emplace_back(card.isConsole, card.id);
            Tweener::Instance().Delay(
                this, delay, [this, order] { Guarded("Ordering the sale cards", [&] { Order(order); }); });
        }));
    _links.push_back(SalesController::ON_GAME_REVENUE_UPDATED().connect([this](const Game& game, std::int32_t id) {
        Guarded("Refreshing a game's sale card", [&] {
            for (Entry& entry : _entries) {
                SalePanel::Refresh refresh;
                if (!entry.leaving && entry.panel.OnGameRevenueUpdated(game, id, TimeController::TotalDays(), refresh))
                    Refreshed(entry, refresh);
            }
        });
    }));
    _links.push_back(
        SalesController::ON_CONSOLE_REVENUE_UPDATED().connect([this](const PlayerConsole& console, std::int32_t id) {
            Guarded("Refreshing a console's sale card", [&] {
                for (Entry& entry : _entries) {
                    SalePanel::Refresh refresh;
                    if (!entry.leaving
                        && entry.panel.OnConsoleRevenueUpdated(console, id, TimeController::TotalDays(), refresh))
                        Refreshed(entry, refresh);
                }
            });
        }));
}

SaleCardsScreen::~SaleCardsScreen()
{
    // Signals first, so that none starts new work, then the delays and counts registered under
    // this: all of them capture the bare pointer.
    for (sigc::connection& link : _links)
        link.disconnect();
    Tweener::Instance().Kill(this);
}

QStringList SaleCardsScreen::keys() const
{
    QStringList keys;
    for (const Entry& entry : _entries)
        keys.push_back(entry.key);
    return keys;
}

int SaleCardsScreen::count() const
{
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.leaving; }));
}

// The pointer leads into _entries, so treat it as good only until an entry is added or erased. A
// key occurs once, because Add() erases an entry with the same key before it pushes the new one.
SaleCardsScreen::Entry* SaleCardsScreen::Find(const QString& key)
{
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.key == key; });
    return found == _entries.end() ? nullptr : &*found;
}

const SaleCardsScreen::Entry* SaleCardsScreen::Find(const QString& key) const
{
    const auto found = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.key == key; });
    return found == _entries.end() ? nullptr : &*found;
}

SaleCardsScreen::Entry* SaleCardsScreen::Find(bool isConsole, std::int32_t id)
{
    return Find(KeyOf(isConsole, id));
}

QVariantMap SaleCardsScreen::card(const QString& key) const
{
    QVariantMap map;
    const Entry* entry = Find(key);
    if (entry == nullptr)
        return map;
    const SalePanel& panel = entry->panel;
    map["title"] = QString::fromStdString(panel.Title());
    map["popularity"] = panel.Popularity();
    map["isConsole"] = panel.IsConsole();
    map["stock"] = panel.Stock();
    map["marketShare"] = panel.MarketShare();
    // Reading a card also notes which button states it was given. Refreshed() compares the panel
    // with these notes and calls buttonsChanged only when one differs, so this getter has a side
    // effect although it is const.
    map["analysisShown"] = entry->readAnalysis = panel.AnalysisButtonActive();
    map["patchShown"] = entry->readPatch = panel.PatchButtonActive();
    map["slot"] = entry->slot;
    map["leaving"] = entry->leaving;
    map["animateIn"] = entry->animateIn;
    map["chart"] = chartOf(key);
    return map;
}

QVariantList SaleCardsScreen::chartOf(const QString& key) const
{
    QVariantList chart;
    if (const Entry* entry = Find(key)) {
        for (const std::int64_t week : entry->panel.Chart())
            chart.push_back(static_cast<double>(week));
    }
    return chart;
}

int SaleCardsScreen::slotOf(const QString& key) const
{
    const Entry* entry = Find(key);
    return entry == nullptr ? -1 : entry->slot;
}

void SaleCardsScreen::showRevenueOn(const QString& key, QObject* label)
{
    // The text is written at once, so the label need not wait for the next count. After that the
    // counts set it directly, without a change signal.
    if (Entry* entry = Find(key)) {
        entry->revenueLabel = label;
        ShowRevenue(*entry);
    }
}

void SaleCardsScreen::ShowRevenue(const Entry& entry)
{
    if (!entry.revenueLabel.isNull())
        entry.revenueLabel->setProperty("text",
            QString::fromStdString(SalePanel::RevenueText(Counted(entry.shownTotal), Counted(entry.shownWeek))));
}

void SaleCardsScreen::setSpacing(qreal spacing)
{
    if (spacing == _spacing)
        return;
    _spacing = spacing;
    LaidOut();
}

void SaleCardsScreen::setCardHeight(const QString& key, qreal height)
{
    Entry* entry = Find(key);
    if (entry == nullptr || entry->height == height)
        return;
    entry->height = height;
    LaidOut();
}

// Sums the cards in lower slots with a gap after each. With heights 100, 120 and 80 and a spacing
// of 10, the third card's top is 110 + 130 = 240. Leaving cards and those with a height below 0
// take no room, so the cards beneath a leaving one move up at once.
qreal SaleCardsScreen::topOf(const QString& key) const
{
    const Entry* card = Find(key);
    if (card == nullptr)
        return 0;
    qreal top = 0;
    for (const Entry& entry : _entries) {
        if (&entry != card && !entry.leaving && entry.height >= 0 && entry.slot < card->slot)
            top += entry.height + _spacing;
    }
    return top;
}

qreal SaleCardsScreen::columnHeight() const
{
    qreal height = 0;
    for (const Entry& entry : _entries) {
        if (!entry.leaving && entry.height >= 0)
            height += entry.height + _spacing;
    }
    // The loop adds a gap after the last card too: heights 100, 120 and 80 with a spacing of 10
    // give 330, less 10 is 320. With no cards the result would be -10, hence the floor at 0.
    return std::max<qreal>(0, height - _spacing);
}

void SaleCardsScreen::appeared(const QString& key)
{
    if (Entry* entry = Find(key))
        entry->animateIn = false;
}

void SaleCardsScreen::Changed()
{
    Q_EMIT cardsChanged();
}

void SaleCardsScreen::attachCard(const QString& key, QObject* card)
{
    if (Entry* entry = Find(key))
        entry->card = card;
}

void SaleCardsScreen::LaidOut()
{
    ++_layoutRevision;
    Q_EMIT layoutChanged();
}

void SaleCardsScreen::Add(bool isConsole, std::int32_t id, bool animate)
{
    if (Entry* existing = Find(isConsole, id); existing != nullptr && !existing->leaving)
        return;
    Entry entry;
    entry.key = KeyOf(isConsole, id);
    // A card that leaves as its product comes back keeps showing it.
    if (const Entry* leaving = Find(entry.key)) {
        // Has to be copied before the erase below, which destroys the entry that leaving points
        // to.
        entry.card = leaving->card;
        entry.revenueLabel = leaving->revenueLabel;
    }
    std::erase_if(_entries, [&](const Entry& e) { return e.key == entry.key; });
    if (isConsole)
        entry.panel.StartUpdate(CompanyDataController::GetConsole(id), id);
    else
        entry.panel.StartUpdate(CompanyDataController::GetGame(id), id);
    // The shown figures start at the panel's own, so a new card does not count up from 0.
    entry.shownTotal = static_cast<double>(entry.panel.TotalRevenue());
    entry.shownWeek = static_cast<double>(entry.panel.WeeklyRevenue());
    // Taken before the push, so that the new card does not count itself: the first card gets slot
    // 0.
    entry.slot = count();
    entry.animateIn = animate;
    _entries.push_back(std::move(entry));
    Q_EMIT keysChanged();
    Changed();
    LaidOut();
}

void SaleCardsScreen::Remove(bool isConsole, std::int32_t id)
{
    Entry* entry = Find(isConsole, id);
    if (entry == nullptr || entry->leaving)
        return;
    // Set before the signals below, so that the other cards close the gap while this one, still in
    // the list, shrinks.
    entry->leaving = true;
    const SalePanel::EndNotice notice = entry->panel.StopSales();
    // The notice opens the product in its history: a console in the consoles history, a game in the games one.
    std::function<void()> open;
    if (isConsole) {
        // Captures only the id, so the notice does not depend on this screen still being there
        // when it is clicked.
        open = [id] {
            if (ConsolesHistory::Exists())
                ConsolesHistory::Instance().RequestOpenListConsole(id);
        };
    } else {
        open = [id] {
            if (SalesController::Exists())
                SalesController::Instance().OpenGameHistory(id);
        };
    }
    if (UIController::Exists())
        UIController::Instance().ShowNotification(notice.title, notice.description, notice.icon, std::move(open));
    const QString key = entry->key;
    Changed();
    LaidOut();
    Tweener::Instance().Delay(this, RefreshSeconds, [this, key] {
        // The leaving test spares a product that came back within the delay: Add() has by then put
        // a staying entry under the same key.
        std::erase_if(_entries, [&](const Entry& e) { return e.key == key && e.leaving; });
        Q_EMIT keysChanged();
        Changed();
        LaidOut();
    });
}

void SaleCardsScreen::Order(const std::vector<std::pair<bool, std::int32_t>>& order)
{
    int slot = 0;
    bool moved = false;
    // Slots go only to cards that are found and staying, so the run has no holes: for game 7, a
    // leaving game 9 and console 2, game 7 gets slot 0 and console 2 slot 1.
    for (const auto& [isConsole, id] : order) {
        if (Entry* entry = Find(isConsole, id); entry != nullptr && !entry->leaving) {
            moved = moved || entry->slot != slot;
            entry->slot = slot++;
        }
    }
    // Most days keep the order: the cards then have nothing to read again.
    if (!moved)
        return;
    Changed();
    LaidOut();
}

void SaleCardsScreen::Refreshed(Entry& entry, const SalePanel::Refresh& refresh)
{
    const QString key = entry.key;
    const double fromTotal = static_cast<double>(refresh.oldTotal);
    const double fromWeek = static_cast<double>(refresh.oldWeek);
    const double toTotal = static_cast<double>(entry.panel.TotalRevenue());
    const double toWeek = static_cast<double>(entry.panel.WeeklyRevenue());
    // The card's buttons first, when they change; then its chart and bars move to the day's figures.
    const SalePanel& panel = entry.panel;
    if (QObject* card = entry.card.data()) {
        if (panel.AnalysisButtonActive() != entry.readAnalysis || panel.PatchButtonActive() != entry.readPatch)
            QMetaObject::invokeMethod(card, "buttonsChanged");
        // Qt finds the card's function by name at run time, and an untyped QML function takes its
        // arguments as QVariant, so the name, number and order here must match the card's.
        QMetaObject::invokeMethod(card, "chartMoved", Q_ARG(QVariant, refresh.shiftChart),
            Q_ARG(QVariant, static_cast<double>(RefreshSeconds)),
            Q_ARG(QVariant, static_cast<double>(panel.Popularity())),
            Q_ARG(QVariant, static_cast<double>(panel.Stock())),
            Q_ARG(QVariant, static_cast<double>(panel.MarketShare())));
    }
    // At fast speed a day comes before the last day's count has ended: the new count takes over the text, and the
    // old one no longer lays it out only for the new one to lay it out again in the same frame.
    const std::uint64_t count = entry.count = ++_counts;
    // Each step finds the entry again, as it may have been erased meanwhile, and writes only while
    // its number is the latest: once count 6 starts, count 5 stops writing. Going from 1000 to
    // 1400, t = 0.25 shows 1100.
    Tweener::Instance().Run(this, RefreshSeconds, [this, key, count, fromTotal, fromWeek, toTotal, toWeek](float t) {
        if (Entry* counting = Find(key); counting != nullptr && counting->count == count) {
            counting->shownTotal = fromTotal + (toTotal - fromTotal) * t;
            counting->shownWeek = fromWeek + (toWeek - fromWeek) * t;
            ShowRevenue(*counting);
        }
    });
}

bool SaleCardsScreen::analyse(const QString& key)
{
    bool started = false;
    Guarded("Analysing a game on sale", [&] {
        Entry* entry = Find(key);
        // This return leaves only the lambda: started is still false, and the caller gets that
        // without the error sound, which is kept for a refused click.
        if (entry == nullptr || entry->leaving)
            return;
        started = entry->panel.AnalysisButtonClick();
        if (!started) {
            AudioController::PlayErrorSound();
            HapticController::PlayError();
        }
        // The other cards' buttons follow the busy staff at the day's refresh.
        Changed();
    });
    return started;
}

bool SaleCardsScreen::patch(const QString& key)
{
    bool started = false;
    Guarded("Patching a game on sale", [&] {
        Entry* entry = Find(key);
        if (entry == nullptr || entry->leaving)
            return;
        started = entry->panel.PatchButtonClick();
        if (!started) {
            AudioController::PlayErrorSound();
            HapticController::PlayError();
        }
        // Sent after a refusal too, so the cards are read again whatever the click did.
        Changed();
    });
    return started;
}

} // namespace brannoch
