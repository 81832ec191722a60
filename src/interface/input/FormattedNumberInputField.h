#pragma once

#include <cstdint>
#include <optional>
#include <sigc++/signal.h>
#include <string>
#include <string_view>

namespace brannoch {

/// A text field for a whole number that shows its thousands separators as the player types, keeping the caret where
/// it was counted from the end of the number.
class FormattedNumberInputField {
public:
    /// Caret, selection anchor and selection focus, in characters.
    struct Caret {
        int position = 0;
        int anchor = 0;
        int focus = 0;
        friend bool operator==(const Caret&, const Caret&) = default;
    };
    /// What a changed text becomes: the text to show and, when it was rewritten, where the caret goes.
    struct Edit {
        std::string text;
        std::optional<Caret> caret;
    };

    /// The number in `text` once the separators are removed and the ends trimmed; nothing for an empty text, a lone
    /// sign, any other character, or a number that does not fit. The most negative number is refused too: no
    /// formatter can show its magnitude.
    static std::optional<std::int64_t> Parse(std::string_view text, std::string_view separator);
    /// The occurrences of `separator` among the first `count` characters of `text`.
    static int SeparatorsBefore(std::string_view text, int count, std::string_view separator);
    /// Where a position `p` of the typed text `typed` lies in the formatted text `formatted`.
    static int CorrectedPosition(int p, std::string_view typed, std::string_view formatted, std::string_view separator);

    std::int64_t Value() const { return _currentValue; }
    /// Stores `value` and gives the text to show.
    std::string SetValue(std::int64_t value);
    /// The text changed, by typing or by code.
    Edit TextChanged(const std::string& typed, Caret caret);
    /// Editing ended: the text to show.
    std::string EndEdit() const;

    sigc::signal<void(std::int64_t)> onValueChanged;

private:
    std::int64_t _currentValue = 0;
};

} // namespace brannoch
