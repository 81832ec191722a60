/*
 * Binds one label to one company figure and passes it finished text through a callback. The
 * constructor binds at once if the game data is loaded and otherwise waits for the load event.
 * DataLoaded then subscribes to the source chosen by the type and pushes the present value, and
 * from there each change runs through UpdateLongValue and Format. The connections are kept so that
 * the destructor can cut them.
 */
#include "interface/hud/CompanyStateText.h"

#include "core/finances/FinancesController.h"
#include "core/scenes/DataLoadingOrderController.h"
#include "core/text/StringUtility.h"
#include "interface/hud/UIController.h"

namespace brannoch {

namespace {
std::int64_t RoundedBalance(std::int64_t balance)
{
    // Integer division cuts towards zero: 12345 becomes 12000 and -12345 becomes -12000, while
    // 9999 stays exact.
    return balance >= 10000 || balance <= -10000 ? balance / 1000 * 1000 : balance;
}

std::int64_t RoundedFans(std::int64_t fans)
{
    // The larger bound is tested first. 123456 becomes 123000, 12345 becomes 12300, and smaller
    // numbers stay exact.
    if (fans >= 100000)
        return fans / 1000 * 1000;
    if (fans >= 10000)
        return fans / 100 * 100;
    return fans;
}
} // namespace

CompanyStateText::CompanyStateText(
    Type type, FormattingType formattingType, std::string formatString, std::function<void(const std::string&)> show)
    : _type(type)
    , _formattingType(formattingType)
    , _formatString(std::move(formatString))
    , _show(std::move(show))
{
    if (DataLoadingOrderController::DataLoaded())
        DataLoaded();
    else
        _connections.push_back(DataLoadingOrderController::ON_DATA_LOADED_EVENT().connect([this] { DataLoaded(); }));
}

CompanyStateText::~CompanyStateText()
{
    // The slots capture this object, so a signal raised after its end must not reach them.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
}

void CompanyStateText::DataLoaded()
{
    // A second call would connect again, and each change would then be shown twice.
    if (_bound)
        return;
    _bound = true;
    switch (_type) {
    case Type::Balance:
        _connections.push_back(
            FinancesController::OnBalanceChanged().connect([this](std::int64_t value) { UpdateLongValue(value); }));
        // The signal reports changes only, so the present value has to be shown by hand.
        UpdateLongValue(FinancesController::Balance());
        break;
    case Type::Fans:
        _connections.push_back(
            FinancesController::OnFansNumberChanged().connect([this](std::int64_t value) { UpdateLongValue(value); }));
        UpdateLongValue(FinancesController::Fans());
        break;
    case Type::ResearchPoints:
        // Research points come from the HUD controller, which has to exist when the label binds.
        if (UIController::Exists()) {
            UIController& hud = UIController::Instance();
            _connections.push_back(hud.onResearchPointsChanged.connect([this](int value) { UpdateLongValue(value); }));
            UpdateLongValue(hud.ResearchPoints());
        }
        break;
    }
}

void CompanyStateText::UpdateLongValue(std::int64_t value)
{
    // Calling an empty std::function would throw.
    if (_show)
        _show(Format(_type, _formattingType, _formatString, value));
}

std::string CompanyStateText::Format(
    Type type, FormattingType formattingType, const std::string& formatString, std::int64_t value)
{
    std::string number;
    // This choice skips the rounding as well as the grouping.
    if (formattingType == FormattingType::NoFormatting) {
        number = std::to_string(value);
    } else {
        const std::int64_t shown = type == Type::Balance ? RoundedBalance(value)
            : type == Type::Fans                         ? RoundedFans(value)
                                                         : value;
        number = StringUtility::FormatInt(shown);
    }
    std::string text = formatString;
    // Replaces each placeholder and resumes behind the inserted number: "{0} / {0}" with 5 becomes
    // "5 / 5". A format without a placeholder comes back unchanged.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

} // namespace brannoch
