#pragma once

#include "core/math/ArrayUtility.h"

#include <vector>

namespace brannoch {

/// Random picks from a list that may be missing.
class ListUtility {
public:
    /// An entry at a uniform position; the type's default when the list is missing or empty.
    template <typename T> static T GetRandomElement(const std::vector<T>* list)
    {
        return list ? ArrayUtility::GetRandomElement(std::span<const T>(*list)) : T {};
    }
    /// `count` distinct entries in random order; the list itself when it has no more than `count`, and an empty
    /// list when it is missing.
    template <typename T> static std::vector<T> GetRandomElements(const std::vector<T>* list, int count)
    {
        return list ? ArrayUtility::GetRandomElements(*list, count) : std::vector<T> {};
    }
};

} // namespace brannoch
