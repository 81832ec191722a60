/*
 * Cuts large amounts toward zero to round steps by plain integer arithmetic, keeping no state
 * between calls.
 */
#include "core/text/ValueFormatter.h"

namespace brannoch {

namespace {
std::int64_t TruncateTo(std::int64_t value, std::int64_t step)
{
    // The remainder has the sign of the value, so both signs move toward zero: with step 1000,
    // 12345 gives 12000 and -12345 gives -12000.
    return value - value % step;
}
} // namespace

std::int64_t ValueFormatter::FormatBalanceForDisplay(std::int64_t balance)
{
    if (balance >= -9999 && balance <= 9999)
        return balance;
    return TruncateTo(balance, 1000);
}

std::int64_t ValueFormatter::FormatBalanceForListener(std::int64_t balance)
{
    return FormatBalanceForDisplay(balance);
}

std::int64_t ValueFormatter::FormatFansForDisplay(std::int64_t fans)
{
    // Negative fans also leave here uncut.
    if (fans < 10000)
        return fans;
    if (fans <= 99999)
        return TruncateTo(fans, 100);
    return TruncateTo(fans, 1000);
}

std::int64_t ValueFormatter::FormatFansForListener(std::int64_t fans)
{
    if (fans >= -9999 && fans <= 9999)
        return fans;
    if (fans >= -99999 && fans <= 99999)
        return TruncateTo(fans, 100);
    return TruncateTo(fans, 1000);
}

} // namespace brannoch
