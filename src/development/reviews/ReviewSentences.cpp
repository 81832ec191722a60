/*
 * Picks a random wording for a sentence key and remembers the indices used under it, so that later
 * calls prefer wordings not yet heard. Forget clears that memory, and the table itself stays
 * unchanged. A key with no wordings comes back as its own text.
 */
#include "development/reviews/ReviewSentences.h"

#include "core/random/GlobalRandom.h"
#include "core/text/StringUtility.h"

#include <algorithm>
#include <cstdint>

namespace brannoch {

namespace {
// Bounds the search for an unused wording; when every redraw hits a used one, the last draw is
// taken.
constexpr int MaxRedraws = 25;
} // namespace

std::string ReviewSentences::Get(const std::string& key)
{
    const auto found = _table.find(key);
    if (found == _table.end() || found->second.empty())
        return key;
    const std::vector<std::string>& variants = found->second;
    const auto count = static_cast<std::int32_t>(variants.size());
    auto index = static_cast<std::size_t>(GlobalRandom::Range(0, count));
    auto used = _used.find(key);
    // Once as many draws are recorded as there are wordings, neither branch runs and repeats are
    // accepted. A key with one wording gets there after its first use.
    if (used == _used.end()) {
        _used[key].push_back(index);
    } else if (used->second.size() < variants.size()) {
        const auto isUsed
            = [&] { return std::find(used->second.begin(), used->second.end(), index) != used->second.end(); };
        for (int redraw = 0; redraw < MaxRedraws && isUsed(); ++redraw)
            index = static_cast<std::size_t>(GlobalRandom::Range(0, count));
        used->second.push_back(index);
    }
    return variants.at(index);
}

std::string ReviewSentences::GetCap(const std::string& key)
{
    return StringUtility::ToCap(Get(key));
}

} // namespace brannoch
