/*
 * Checks how typed text becomes a whole number and how that number is written back with
 * separators. TextChanged reads the text, stores and reports the value, and returns the text to
 * show, with a caret only if the text could be read. The separator follows a setting held by
 * SavesController, so the typing tests keep a controller beside the field.
 */
#include "interface/input/FormattedNumberInputField.h"
#include "core/saves/SavesController.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

using Field = FormattedNumberInputField;
using Caret = Field::Caret;

TEST(FormattedNumberInputFieldTest, ParsesWholeNumbersWithOrWithoutTheirSeparators)
{
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    };
    // Spaces may surround the number but not split the sign from its digits, and a second sign is
    // refused. A magnitude above 9223372036854775807 gives no value instead of wrapping round.
    for (const Case& c : std::vector<Case> { { "1,234", 1234 }, { "  -1,234,567 ", -1234567 }, { "+12", 12 },
             { "000", 0 }, { "9,223,372,036,854,775,807", max }, { "-9223372036854775807", -max }, { "", std::nullopt },
             { "-", std::nullopt }, { "+", std::nullopt }, { "+-5", std::nullopt }, { "12a", std::nullopt },
             { "1.5", std::nullopt }, { "- 5", std::nullopt }, { "9223372036854775808", std::nullopt },
             // The most negative number has no magnitude that a formatter could show.
             { "-9223372036854775808", std::nullopt } })
        EXPECT_EQ(Field::Parse(c.text, ","), c.value) << '"' << c.text << '"';
    EXPECT_EQ(Field::Parse("1.234.567", "."), 1234567);
    EXPECT_EQ(Field::Parse("1 234", " "), 1234);
}

class FormattedNumberFieldTyping : public ::testing::Test {
protected:
    // Declared before the field, so it is built first and destroyed last.
    SavesController saves;
    Field field;
};

TEST_F(FormattedNumberFieldTyping, TheCaretKeepsItsPlaceCountedFromTheEnd)
{
    struct Case {
        const char* typed;
        int caret;
        const char* shown;
        int caretAfter;
        std::int64_t value;
    };
    // The count of characters right of the caret is kept: "1,2534" at 4 has 2 after it, so in
    // "12,534" the caret lands at 6 - 2 = 4. If the new text is shorter than that count, as with
    // "0", the caret stops at 0.
    for (const Case& c : std::vector<Case> {
             { "1,2345", 6, "12,345", 6, 12345 }, // a 5 typed at the end of 1,234
             { "1,2534", 4, "12,534", 4, 12534 }, // typed in the middle
             { ",000", 0, "0", 0, 0 }, // the leading 1 of 1,000 deleted
             { "1,00", 3, "100", 2, 100 }, // a zero deleted before the caret
             { "-1234567", 8, "-1,234,567", 10, -1234567 },
         }) {
        const Field::Edit edit = field.TextChanged(c.typed, { c.caret, c.caret, c.caret });
        EXPECT_EQ(edit.text, c.shown) << c.typed;
        // Has to stop the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(edit.caret) << c.typed;
        EXPECT_EQ(edit.caret->position, c.caretAfter) << c.typed;
        EXPECT_EQ(field.Value(), c.value) << c.typed;
    }
}

TEST_F(FormattedNumberFieldTyping, AnUnreadableTextStaysAsTypedAndCountsAsZero)
{
    std::vector<std::int64_t> reported;
    field.onValueChanged.connect([&](std::int64_t v) { reported.push_back(v); });
    // The listener is already connected, so the absence of 42 from the reported values shows that
    // SetValue is silent.
    field.SetValue(42);
    const Field::Edit edit = field.TextChanged("-", { 1, 1, 1 });
    EXPECT_EQ(edit.text, "-");
    EXPECT_FALSE(edit.caret);
    EXPECT_EQ(field.Value(), 0);
    EXPECT_EQ(field.TextChanged("-9223372036854775808", {}).text, "-9223372036854775808");
    // The second 0 is reported although the value was 0 already.
    EXPECT_EQ(reported, (std::vector<std::int64_t> { 0, 0 }));
}

TEST_F(FormattedNumberFieldTyping, WrittenValuesShowWithTheChosenSeparator)
{
    EXPECT_EQ(field.SetValue(-1234567), "-1,234,567");
    saves.ReplaceSettings(saves.Settings(), true);
    SavesController::SetStringSetting("number_separator", ".");
    // The same field picks up the new separator without being built again.
    EXPECT_EQ(field.SetValue(1234567), "1.234.567");
    const Field::Edit edit = field.TextChanged("1.234.5678", { 10, 10, 10 });
    EXPECT_EQ(edit.text, "12.345.678");
    EXPECT_EQ(edit.caret, (Caret { 10, 10, 10 }));
}

} // namespace brannoch
