#pragma once

#include "core/saves/SerializableDictionary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The shared compatibility panel of the data editor: one number input per key of a map from genre or audience
/// keys to a fit from 0 to 100 (60 neutral). It edits the caller's own map, which confirming fills in place.
class CompatibilityEditor {
public:
    /// The fit of a pair that nobody set.
    static constexpr std::int32_t Neutral = 60;

    /// The six genres, as the game's catalogue keys them.
    static const std::vector<std::string>& GenreKeys();
    /// The three target audiences.
    static const std::vector<std::string>& AudienceKeys();

    /// The text as a whole number, or nothing when it is none.
    static std::optional<std::int32_t> ReadWhole(std::string_view text);
    /// The band colour of a typed value: the game's compatibility bands, grey for a text that is no number.
    static Color BandColour(std::string_view text);

    explicit CompatibilityEditor(std::vector<std::string> keys);

    /// Opens on `values`, which stays the caller's: each input shows its key's value, or "60" when missing.
    void Init(IntDictionary& values);
    bool IsOpen() const { return _values != nullptr; }

    const std::vector<std::string>& Keys() const { return _keys; }
    const std::vector<std::string>& Texts() const { return _texts; }
    void SetText(std::size_t index, std::string text);

    /// Stores every input under its key, a text that is no whole number as 60, and lets go of the map.
    void Confirm();

private:
    std::vector<std::string> _keys;
    std::vector<std::string> _texts;
    IntDictionary* _values = nullptr;
};

} // namespace brannoch
