#pragma once

#include <cstdint>

namespace brannoch {

/// How the HUD rounds the balance and the fans before it shows them, so that large values do not flicker in their
/// last digits. The "Display" forms serve the daily counting animation, the "Listener" forms the change events.
class ValueFormatter {
public:
    /// -9999 to 9999 as they are; beyond, cut toward zero to whole thousands.
    static std::int64_t FormatBalanceForDisplay(std::int64_t balance);
    static std::int64_t FormatBalanceForListener(std::int64_t balance);
    /// Below 10000 as they are; up to 99999 cut down to hundreds; above that to thousands.
    static std::int64_t FormatFansForDisplay(std::int64_t fans);
    /// Like the display form, but symmetric: negative values are cut toward zero by their magnitude.
    static std::int64_t FormatFansForListener(std::int64_t fans);
};

} // namespace brannoch
