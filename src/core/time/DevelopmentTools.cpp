/*
 * Fills the developers' panel from the clock and the accounts, and writes the edited fields back
 * on confirmation. Open takes a snapshot of the values as text; Confirm parses each field by
 * itself and compares it with the account's value at that moment, not with the snapshot. Opening
 * and closing both pass through SetOpen, which raises the signal.
 */
#include "core/time/DevelopmentTools.h"

#include "core/math/CustomMath.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "core/time/TimeController.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <optional>

namespace brannoch {

namespace {
/// A field's text as a whole number of the given type, blanks around it and a leading sign allowed.
template <typename Whole> std::optional<Whole> ReadWhole(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
    // std::from_chars reads a minus sign but not a plus, so the plus is taken off first.
    if (text.front() == '+')
        text.remove_prefix(1);
    Whole value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the "a" and is refused, as are a lone "+" and
    // a number too large for the type.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
} // namespace

DevelopmentTools::DevelopmentTools(CompanyAccounts* accounts)
    : _accounts(accounts)
{ }

DevelopmentTools::~DevelopmentTools() = default;

void DevelopmentTools::Open()
{
    _shown = Values {};
    _shown.timeScale = TimeController::TimeScaleMultiplier();
    if (_accounts) {
        _shown.balance = std::to_string(_accounts->Balance());
        _shown.fans = std::to_string(_accounts->Fans());
        _shown.researchPoints = std::to_string(_accounts->ResearchPoints());
    }
    // The values are filled in first, so a listener of onOpenChanged can already read them.
    SetOpen(true);
}

void DevelopmentTools::Confirm(
    float slider, std::string_view balance, std::string_view fans, std::string_view researchPoints)
{
    TimeController::SetTimeScaleMultiplier(RoundedTimeScale(slider));
    if (_accounts) {
        if (const auto wanted = ReadWhole<std::int64_t>(balance)) {
            // The accounts take changes of money, not totals: a balance of 500 and a wanted 200
            // give -300, which goes out as RemoveMoney(300). The smallest 64-bit value has no
            // positive counterpart and is left out.
            std::int64_t difference = 0;
            if (__builtin_sub_overflow(*wanted, _accounts->Balance(), &difference))
                Log::Warning("[DevelopmentTools] The balance change does not fit a whole number; left as it is");
            else if (difference > 0)
                _accounts->AddMoney(difference);
            else if (difference < 0 && difference != std::numeric_limits<std::int64_t>::min())
                _accounts->RemoveMoney(-difference);
        }
        if (const auto wanted = ReadWhole<std::int64_t>(fans))
            _accounts->SetFans(*wanted);
        if (const auto wanted = ReadWhole<std::int32_t>(researchPoints)) {
            // The wider type holds the difference of any two ints: 2000000000 wanted with
            // -2000000000 present gives 4000000000, which is then refused instead of wrapping.
            const long long difference = static_cast<long long>(*wanted) - _accounts->ResearchPoints();
            if (difference < std::numeric_limits<int>::min() || difference > std::numeric_limits<int>::max())
                Log::Warning("[DevelopmentTools] The research points change does not fit; left as they are");
            else if (difference != 0)
                _accounts->AddResearchPoints(static_cast<int>(difference));
        }
    }
    SetOpen(false);
}

void DevelopmentTools::Cancel()
{
    SetOpen(false);
}

float DevelopmentTools::RoundedTimeScale(float slider)
{
    // Both limits have at most one decimal, so rounding after the clamp cannot leave the range.
    return CustomMath::Round(std::clamp(slider, MinTimeScale, MaxTimeScale), 1);
}

std::string DevelopmentTools::TimeScaleLabel(float slider)
{
    return Format(
        LanguageController::GetString("dev_time_scale_multiplier"), fmt::format("{}", RoundedTimeScale(slider)));
}

void DevelopmentTools::SetOpen(bool open)
{
    // Opening an open panel renews its values but raises no signal.
    if (_open == open)
        return;
    _open = open;
    onOpenChanged.emit();
}

} // namespace brannoch
