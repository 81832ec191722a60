#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// One test that a platform must pass to come onto the market, or a technology to become researchable, written in
/// the data tables as a short text such as "games_developed.3" or "feature_level.multiplayer.2".
class GameCondition {
public:
    virtual ~GameCondition() = default;

    /// The condition of the text, or nothing when its first piece names no known type. Throws
    /// ConditionFormatError when a number is not a decimal whole number or an argument is missing.
    static std::unique_ptr<GameCondition> Parse(std::string_view text);
    /// A whole number as the condition texts write it: an optional sign and decimal digits, blanks around them
    /// allowed. Throws ConditionFormatError otherwise, also when it does not fit 32 bits.
    static std::int32_t ParseNumber(std::string_view text);

    virtual bool IsMet() const = 0;

    const std::string& Type() const { return _type; }
    const std::vector<std::string>& Values() const { return _values; }

protected:
    GameCondition(std::string type, std::vector<std::string> values)
        : _type(std::move(type))
        , _values(std::move(values))
    { }

private:
    std::string _type;
    std::vector<std::string> _values;
};

} // namespace brannoch
