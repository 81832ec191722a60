#pragma once

#include "core/data/RandomEvent.h"
#include "core/finances/FinancesController.h"
#include "core/text/Format.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

class RandomEventsController;

/// What every event of the catalogue does alike: its texts from the event table, its amounts written with
/// separators, the money it pays in, the sound and touch that answer a choice, and what it leaves in the news, in
/// the record of the player's deeds and in a follow-up dialog.
class EventRules {
public:
    /// What a dilemma's button answers: whether the choice was taken, and the response shown under it.
    using Answer = std::pair<bool, std::string>;

    /// The key's text in the event table, its first character upper-cased.
    static std::string Text(const std::string& key);
    template <typename... Args> static std::string Text(const std::string& key, const Args&... arguments)
    {
        return Format(Text(key), arguments...);
    }
    /// 1,250,000 for 1250000.
    static std::string Money(std::int64_t amount);

    /// The money an event pays, with its sound.
    static void Earn(std::int64_t amount, FinancesController::IncomeType type);

    /// The answer of a choice button taken without success or failure: the click, with the touch of a refusal.
    /// A refused or a completed choice answers as every screen does (`Feedback`).
    static void ClickFeedback();

    /// A dilemma's button index; one the dialog does not show throws std::out_of_range.
    static std::int32_t CheckButton(std::int32_t button, std::size_t count);

    /// The studio's balance and staff count, 0 while there is no studio.
    static std::int64_t Balance();
    static std::int32_t StaffCount();
    /// The player's games on sale, none while nothing sells.
    static std::vector<std::int32_t> GamesOnSale();

    /// A news item in the feed, a deed in the player's record, and a follow-up dialog: nothing without the scene.
    static void PostNews(RandomEventsController& scheduler, const std::string& type, const std::string& title,
        const std::string& text, const std::string& icon);
    static void Report(RandomEventsController& scheduler, const std::string& title);
    static void Show(RandomEventsController& scheduler, const RandomEvent& event);

    /// A plain message without weight, condition or picture, as the follow-ups of an event show it.
    static RandomEvent Message(std::string text);
};

} // namespace brannoch
