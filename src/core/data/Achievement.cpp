/*
 * Turns an achievement record into its title and its progress text. The record supplies the kind
 * of value, the target and the formatting. The caller's Values supply the current numbers, looked
 * up by `dataKey`, while completion is looked up by `key`. Neither method changes anything, so
 * both can be called again whenever the values move.
 */
#include "core/data/Achievement.h"

#include "core/math/CustomMath.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"

#include <fmt/format.h>

namespace brannoch {

namespace {
std::string Rounded(float value)
{
    return fmt::format("{}", CustomMath::Round(value, 2));
}

std::string Plain(std::int64_t value)
{
    return fmt::format("{}", value);
}
} // namespace

std::string Achievement::GetTitle() const
{
    // "income.3" gives "income"; without a dot, find returns npos and substr keeps the whole key.
    const std::string title = LanguageController::GetCapString(titleKey.substr(0, titleKey.find('.')));
    switch (formattingType) {
    case FormattingType::FormattedInt:
        return title + ": " + StringUtility::FormatInt(longAndIntValue);
    case FormattingType::Money:
        return title + ": " + StringUtility::FormatInt(longAndIntValue) + "$";
    default:
        return title;
    }
}

std::string Achievement::GetProgressText(const Values& values) const
{
    // Completion is decided by the stored progress, not by comparing the statistic with the
    // target.
    if (values.achievementsProgress.Get(key, 0.0f) >= 1.0f)
        return LanguageController::GetCapString("collected");
    // Tested before the statistics are read, so a hidden achievement gives away neither its target
    // nor its current value.
    if (isHidden || formattingType == FormattingType::IgnoreValue)
        return LanguageController::GetCapString("not_collected");
    switch (dataType) {
    case DataType::Float:
        return Format("{0} / {1}", Rounded(values.floatValues.Get(dataKey, 0.0f)), Rounded(floatValue));
    case DataType::Int: {
        const std::int64_t current = values.intValues.Get(dataKey, 0);
        if (formattingType == FormattingType::FormattedInt)
            return StringUtility::FormatInt3Symbols(current) + " / "
                + StringUtility::FormatInt3Symbols(longAndIntValue);
        // Shifts both sides for a statistic counted from 0: current 0 with target 4 reads "1 / 5".
        if (formattingType == FormattingType::NoFormattingAddOne)
            return Format("{0} / {1}", Plain(current + 1), Plain(longAndIntValue + 1));
        return Format("{0} / {1}", Plain(current), Plain(longAndIntValue));
    }
    case DataType::Long: {
        const std::string current = StringUtility::FormatInt3Symbols(values.longValues.Get(dataKey, 0));
        const std::string target = StringUtility::FormatInt3Symbols(longAndIntValue);
        if (formattingType == FormattingType::Money)
            return current + "$ / " + target + "$";
        return current + " / " + target;
    }
    // A yes-or-no statistic has no partial amount, so it falls through to the plain "not
    // collected" text.
    case DataType::Bool:
        break;
    }
    return LanguageController::GetCapString("not_collected");
}

} // namespace brannoch
