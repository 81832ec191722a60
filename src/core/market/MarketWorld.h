#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brannoch {

/// One of the player's consoles as the platform market sees it.
struct MarketConsole {
    std::string title;
    /// Out of 10.
    float rating = 0;
    /// Date text of its release; blank while it is not out.
    std::string releaseDate;
    std::int64_t popularity = 0;
};

/// A news item the market posts.
struct MarketNews {
    std::string type;
    std::string titleKey;
    std::string textKey;
    /// Empty for none.
    std::string iconKey;
    std::vector<std::string> parameters;
    /// Keys of the rival companies it is filed under.
    std::vector<std::string> companies;
    /// Also listed among the player company's news.
    bool aboutPlayer = false;
};

/// What the platform market asks of the world around it: the rival companies that make consoles, the player's
/// company with its consoles and their sales, and the news feed. The game scene connects the components that know;
/// while none is connected no company is bankrupt, the player has no console and no news is posted.
class MarketWorld {
public:
    virtual ~MarketWorld() = default;

    virtual bool CompanyBankrupted(const std::string& company) const = 0;
    /// The rival company's name; the key itself when there is no such company.
    virtual std::string GetCompanyName(const std::string& company) const = 0;
    virtual void AddConsole(const std::string& company, const std::string& platform) = 0;

    virtual std::string PlayerCompanyName() const = 0;
    /// The player's consoles, oldest first (the index is the console's id).
    virtual std::vector<MarketConsole> PlayerConsoles() const = 0;
    virtual bool ConsoleOnSale(const std::string& title) const = 0;
    virtual void StopConsoleSales(const std::string& title) = 0;

    virtual void AddNew(const MarketNews& news) = 0;

    static MarketWorld* Current();
    /// Connects the game's world (nullptr disconnects). The caller keeps it alive while connected.
    static void Connect(MarketWorld* world);
};

} // namespace brannoch
