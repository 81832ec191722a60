/*
 * Simulates how platforms share a market and returns one stacked bar per quarter. Run sorts the
 * platforms by release day into a queue, puts those due from the start on the market, and hands
 * QuarterCalendar the steps to call. On each simulated day the market first admits new releases,
 * and on every seventh it moves the shares along their curves and scales them back to 100. Draw
 * turns the current shares into a row whenever the calendar asks for one. The random draws make
 * two runs on the same table differ.
 */
#include "tools/PlatformsPopularitySimulation.h"

#include "core/balance/BalanceValuesController.h"
#include "core/data/DataLoader.h"
#include "core/data/DataManager.h"
#include "core/market/PopularityCurves.h"
#include "core/math/CustomMath.h"
#include "core/random/GlobalRandom.h"
#include "core/saves/RecordJson.h"
#include "core/time/TimeController.h"
#include "tools/InvariantNumber.h"
#include "tools/QuarterCalendar.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {

/// What follows the first "." of the first condition that names `type`, if any condition does.
std::optional<std::string> ConditionValue(const GamingPlatform& platform, std::string_view type)
{
    // The first condition that contains the type decides, and later ones are not looked at. One
    // without a point gives an empty string, which is still a found value and differs from
    // nullopt.
    for (const std::string& condition : platform.releaseConditions) {
        if (condition.find(type) == std::string::npos)
            continue;
        const std::size_t point = condition.find('.');
        return point == std::string::npos ? std::string() : condition.substr(point + 1);
    }
    return std::nullopt;
}

} // namespace

struct PlatformsPopularitySimulation::Market {
    std::vector<PlatformData> sets;
    std::vector<PlatformData> available;
    std::size_t released = 0;

    void CheckReleases(int counter)
    {
        // The list is sorted by release day, so a single index marks how far the releases have
        // come. The loop admits several platforms that are due on the same day, one after another.
        while (released < sets.size() && sets[released].releaseDay <= counter) {
            PlatformData entry = sets[released++];
            float share = entry.platform.releasePopularity * GlobalRandom::Range(0.8f, 1.2f);
            // The cap is applied first and the platform's own minimum last, so the minimum decides
            // if the two conflict.
            share = std::max(std::min(share, MaxReleaseShare), entry.platform.minPopularity);
            // The newcomer's share is taken from the others in proportion. With a share of 20,
            // platforms at 60 and 40 drop to 48 and 32, and the total stays 100. This happens
            // before the newcomer is added, so that it does not shrink itself.
            for (PlatformData& other : available)
                other.popularity *= (100.0f - share) / 100.0f;
            entry.popularity = share;
            available.push_back(std::move(entry));
        }
    }

    void UpdatePopularities(int counter)
    {
        const float floor = BalanceValuesController::GetFloat("min_platform_popularity", 5);
        float sum = 0;
        for (PlatformData& entry : available) {
            // A permanent platform's curve takes no age, while the other curve is given the days
            // since release.
            entry.popularity = entry.platform.isPermanent
                ? PopularityCurves::Permanent(entry.platform, entry.popularity, GlobalRandom::Range(0.97f, 1.03f))
                : PopularityCurves::Platform(
                    entry.platform, entry.popularity, counter - entry.releaseDay, GlobalRandom::Range(0.8f, 1.2f));
            // Only the platforms that stay are summed. The test mirrors the removal below, and the
            // two must agree or the shares would not add up to 100.
            if (entry.popularity >= floor)
                sum += entry.popularity;
        }
        std::erase_if(available, [floor](const PlatformData& entry) { return entry.popularity < floor; });
        // With nobody left the sum is 0, and dividing by it must be avoided.
        if (!(sum > 0))
            return;
        // Survivors at 30 and 20 become 60 and 40.
        for (PlatformData& entry : available)
            entry.popularity = entry.popularity / sum * 100.0f;
    }
};

int PlatformsPopularitySimulation::ReleaseDay(const GamingPlatform& platform, int startDateDays)
{
    int day = 0;
    // A condition ending in "game_days_passed.120" gives day 120. Text that is no whole number
    // gives 0, which falls through to the date condition.
    if (const auto days = ConditionValue(platform, "game_days_passed"))
        day = InvariantNumber::ParseInt(*days).value_or(0);
    if (day != 0)
        return day;
    if (const auto date = ConditionValue(platform, "date_passed")) {
        try {
            const int dateDays = TimeController::GetDateDays(*date);
            // The added 1 matches the calendar's counter: a date three days after the start gives
            // 4.
            if (dateDays != 0)
                return dateDays - startDateDays + 1;
        } catch (const std::invalid_argument&) {
            // A date that is no date counts as none: the platform is there from the start.
        }
    }
    return 0;
}

std::vector<GamingPlatform> PlatformsPopularitySimulation::LoadPlatforms()
{
    const std::optional<std::string> text = DataLoader::LoadJson("platforms");
    if (!text)
        return {};
    return RecordJson::FromText<DataManager::PlatformArray>(*text).platforms;
}

std::vector<QuarterBars> PlatformsPopularitySimulation::Run(const std::vector<GamingPlatform>& platforms, int colours)
{
    const std::string startText = BalanceValuesController::GetString("start_date", "01.01.1995");
    const QuarterCalendar::Date start = QuarterCalendar::ParseDate(startText);
    const int startDays = TimeController::GetDateDays(startText);

    Market market;
    for (const GamingPlatform& platform : platforms)
        market.sets.push_back({ platform, ReleaseDay(platform, startDays), 0, 0 });
    // The stable sort keeps the table's order among platforms of the same day. Colours are handed
    // out afterwards, so they follow the order of release.
    std::stable_sort(market.sets.begin(), market.sets.end(),
        [](const PlatformData& a, const PlatformData& b) { return a.releaseDay < b.releaseDay; });
    // With three colours the platforms get 0, 1, 2, 0 and so on; without any, the test avoids a
    // modulo by zero.
    for (std::size_t i = 0; i < market.sets.size(); ++i)
        market.sets[i].colour = colours > 0 ? static_cast<int>(i % static_cast<std::size_t>(colours)) : 0;

    // A platform that came out on or before the start date is on the market from the start.
    while (market.released < market.sets.size() && market.sets[market.released].releaseDay <= 0) {
        PlatformData entry = market.sets[market.released++];
        // Day 0 makes the platform's age equal to the day counter. Its share is the table's value
        // as it stands, without a random factor, and the first weekly update brings the shares to
        // a total of 100.
        entry.releaseDay = 0;
        entry.popularity = entry.platform.releasePopularity;
        market.available.push_back(std::move(entry));
    }

    std::vector<QuarterBars> rows;
    QuarterCalendar::Run(start, SimulationLength,
        { [&market](int counter) {
             // Releases run before the weekly update, so a platform that comes out on an update
             // day already takes part in it.
             market.CheckReleases(counter);
             if (counter % 7 == 0)
                 market.UpdatePopularities(counter);
         },
            nullptr, [&](const std::string& label, int) { rows.push_back(Draw(market.available, label)); } });
    return rows;
}

QuarterBars PlatformsPopularitySimulation::Draw(const std::vector<PlatformData>& market, const std::string& label)
{
    QuarterBars row { label, {} };
    double start = 0;
    for (const PlatformData& entry : market) {
        const double width = entry.popularity / 100.0;
        const float shown = CustomMath::Round(entry.popularity, 1);
        const std::string share = InvariantNumber::FormatReal(shown, 1);
        // The title depends on the exact share, not the rounded one: 9.96 reads "10%" and has no
        // title.
        row.bars.push_back({ start, width, entry.colour,
            entry.popularity >= 10 ? fmt::format("{}: {}%", entry.platform.title, share) : share + "%", {},
            share + "%" });
        start += width;
    }
    return row;
}

} // namespace brannoch
