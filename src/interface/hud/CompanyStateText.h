#pragma once

#include <cstdint>
#include <functional>
#include <sigc++/connection.h>
#include <string>
#include <vector>

namespace brannoch {

/// A label anywhere in the game that shows the studio's balance, fans or research points and follows every
/// change at once, inside a game day too, without counting.
class CompanyStateText {
public:
    enum class Type { Balance = 0, ResearchPoints = 1, Fans = 2 };
    enum class FormattingType {
        /// Rounded like the HUD and grouped.
        Basic = 0,
        /// The plain decimal number.
        NoFormatting = 1
    };

    /// `show` receives each new text. Binds at once when the game data has loaded, else when it does.
    CompanyStateText(Type type, FormattingType formattingType, std::string formatString,
        std::function<void(const std::string&)> show);
    ~CompanyStateText();
    CompanyStateText(const CompanyStateText&) = delete;
    CompanyStateText& operator=(const CompanyStateText&) = delete;

    /// Follows the value and shows it now.
    void DataLoaded();
    void UpdateLongValue(std::int64_t value);
    bool Bound() const { return _bound; }

    /// `formatString` with the value in place of "{0}".
    static std::string Format(
        Type type, FormattingType formattingType, const std::string& formatString, std::int64_t value);

private:
    Type _type;
    FormattingType _formattingType;
    std::string _formatString;
    std::function<void(const std::string&)> _show;
    bool _bound = false;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
