#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brannoch {

/// The hash of a text-keyed map that is looked up by `std::string_view` or a literal without building a
/// `std::string`: a text hashes as the same characters in a `std::string` do.
struct TextHash {
    using is_transparent = void;
    /// Not `noexcept`: the standard library then keeps each key's hash beside it in the map, as it does under the
    /// hash of a `std::string`, so that a lookup compares hashes before texts instead of hashing the stored keys.
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
};

/// A map owning its text keys, looked up by any text.
template <typename Value> using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

} // namespace brannoch
