#pragma once

#include <map>
#include <string>

namespace brannoch {

/// The two-click confirm of the marketing upgrades: a first click arms a channel's button for 2 s, a second one
/// within that time buys, and a channel just upgraded refuses another purchase for a quarter of a second, so a
/// burst of clicks buys one level.
class MarketingUpgradeClicks {
public:
    static constexpr float ArmedTime = 2;
    static constexpr float UpgradeDelay = 0.25f;

    enum class Result { Armed, Confirmed, TooSoon };

    Result Click(const std::string& key);
    /// The purchase went through: the button disarms and the delay starts.
    void Upgraded(const std::string& key);
    /// The purchase was refused: the button stays armed.
    bool Armed(const std::string& key) const;
    /// Lets time pass; the keys whose arming ran out disarm.
    void Frame(float seconds);
    void Reset() { _rows.clear(); }

private:
    struct Row {
        float armedLeft = 0;
        float delay = 0;
    };
    std::map<std::string, Row> _rows;
};

} // namespace brannoch
