#pragma once

#include "core/random/GlobalRandom.h"
#include "core/random/RandomGenerator.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brannoch {

/// Random picks from a fixed set of choices.
class ArrayUtility {
public:
    /// An entry at a uniform position, drawn from the shared generator; the type's default for an empty set.
    template <typename T> static T GetRandomElement(std::span<const T> items)
    {
        if (items.empty())
            return T {};
        return items[Index(GlobalRandom::Range(0, Count(items.size())))];
    }

    /// `count` entries from distinct positions in random order, or the set itself when it has no more than `count`.
    /// These picks come from a generator of their own, not from the game's seed.
    template <typename T> static std::vector<T> GetRandomElements(std::vector<T> items, int count)
    {
        if (count < 0)
            throw std::out_of_range("A negative number of random picks");
        if (static_cast<std::size_t>(count) >= items.size())
            return items;
        RandomGenerator generator = RandomGenerator::FromEntropy();
        std::vector<std::pair<std::int32_t, std::size_t>> keys;
        keys.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            keys.emplace_back(generator.Range(0, std::numeric_limits<std::int32_t>::max()), i);
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> picked;
        picked.reserve(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
            picked.push_back(std::move(items[keys[i].second]));
        return picked;
    }

private:
    static std::int32_t Count(std::size_t size)
    {
        if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::out_of_range("Too many entries to pick from");
        return static_cast<std::int32_t>(size);
    }
    static std::size_t Index(std::int32_t index) { return static_cast<std::size_t>(index); }
};

} // namespace brannoch
