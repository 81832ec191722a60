#pragma once

#include "core/random/GlobalRandom.h"

#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brannoch {

/// Shuffling in place, from the shared generator, so that a seeded game shuffles alike on every load.
class ListExtensions {
public:
    template <typename T> static void Shuffle(std::vector<T>& list)
    {
        if (list.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::out_of_range("Too many entries to shuffle");
        auto remaining = static_cast<std::int32_t>(list.size());
        while (remaining > 1) {
            const auto k = static_cast<std::size_t>(GlobalRandom::Range(0, remaining));
            --remaining;
            using std::swap;
            swap(list[k], list[static_cast<std::size_t>(remaining)]);
        }
    }
};

} // namespace brannoch
