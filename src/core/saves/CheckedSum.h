#pragma once

#include <stdexcept>
#include <string>

namespace brannoch {

/// A stored count plus an amount; a sum beyond the type's range throws instead of wrapping round.
template <typename Whole> Whole CheckedSum(Whole value, Whole amount, const std::string& key)
{
    Whole sum {};
    if (__builtin_add_overflow(value, amount, &sum))
        throw std::overflow_error("Adding to \"" + key + "\" goes beyond the range of its number");
    return sum;
}

} // namespace brannoch
