/*
 * Registers itself as the current provider of the companies app's services, then answers from the
 * news archive, the statistics and the game world.
 */
#include "app/world/CompaniesAppLink.h"

#include "app/world/GameWorld.h"
#include "chronicle/news/News.h"
#include "chronicle/statistics/StatisticsController.h"

namespace brannoch {

CompaniesAppLink::CompaniesAppLink(GameWorld& world)
    : _world(world)
{
    CompaniesAppServices::Connect(this);
}

CompaniesAppLink::~CompaniesAppLink()
{
    // Clears the registration only while it still points here; if a newer link connected before
    // this one was destroyed, the newer one stays in place.
    if (CompaniesAppServices::Current() == this)
        CompaniesAppServices::Connect(nullptr);
}

void CompaniesAppLink::PostNews(const MarketNews& news)
{
    _world.AddNew(news);
}

void CompaniesAppLink::ReportAction(const std::string& type, std::vector<std::string> parameters)
{
    _world.ReportAction(type, std::move(parameters));
}

std::vector<CompanyNewsEntry> CompaniesAppLink::NewsEntries(const std::vector<std::int32_t>& ids) const
{
    std::vector<CompanyNewsEntry> entries;
    if (!News::Exists())
        return entries;
    for (const std::int32_t id : ids) {
        // Ids outside the archive are skipped, so the result can be shorter than the request and
        // positions need not match: with 5 news items, ids 4, 5 and -1 give one entry.
        if (id < 0 || id >= News::GetNewsNumber())
            continue;
        const New& item = News::GetNew(id);
        entries.push_back({ News::GetNewTitleString(item), item.date, News::GetNewText(item) });
    }
    return entries;
}

std::vector<std::int64_t> CompaniesAppLink::PlayerMonthlyRevenues() const
{
    return StatisticsController::GetLastYearRevenues();
}

std::vector<std::int64_t> CompaniesAppLink::PlayerPriceHistory() const
{
    return StatisticsController::GetLastYearCompanyPrices();
}

} // namespace brannoch
