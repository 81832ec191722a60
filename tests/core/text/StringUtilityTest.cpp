/*
 * Checks number, tag, key and name texts from StringUtility's static functions, mostly as tables
 * of input and expected text. Two pieces of state outlive a single call: the thousands separator,
 * which FormatInt takes from the loaded settings, and the company name source, which the
 * suggestions use when no earlier name is given.
 */
#include "core/text/StringUtility.h"
#include "core/saves/SavesController.h"

#include <gtest/gtest.h>
#include <limits>

namespace brannoch {

TEST(StringUtility, GroupsThousands)
{
    struct Case {
        std::int64_t value;
        bool toThousands;
        const char* expected;
    };
    // With toThousands the value is cut toward zero to whole thousands: 1999 gives 1,000, and -999
    // gives 0 with no minus sign. The lowest int64 has no positive counterpart, so its digits
    // cannot come from simply negating it.
    const Case cases[] = {
        { 0, false, "0" },
        { 999, false, "999" },
        { 1000, false, "1,000" },
        { 1234567, false, "1,234,567" },
        { -1234, false, "-1,234" },
        { 1999, true, "1,000" },
        { -1999, true, "-1,000" },
        { -999, true, "0" },
        { std::numeric_limits<std::int64_t>::max(), false, "9,223,372,036,854,775,807" },
        { std::numeric_limits<std::int64_t>::min(), false, "-9,223,372,036,854,775,808" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtility::FormatInt(c.value, c.toThousands), c.expected) << c.value;
}

TEST(StringUtility, TakesTheSeparatorFromTheSettingsOnceLoaded)
{
    SavesController saves;
    // The second argument says whether the settings are loaded. While it is false the stored
    // separator is ignored and the comma stays.
    saves.ReplaceSettings({}, false);
    SavesController::SetStringSetting("number_separator", ".");
    EXPECT_EQ(StringUtility::FormatInt(-1234), "-1,234"); // not loaded yet

    saves.ReplaceSettings(saves.Settings(), true);
    EXPECT_EQ(StringUtility::FormatInt(-1234), "-1.234");
    SavesController::SetStringSetting("number_separator", " ");
    EXPECT_EQ(StringUtility::ToFormattedString(1500000), "1 500 000");
}

TEST(StringUtility, WritesThreeSignificantDigits)
{
    struct Case {
        std::int64_t value;
        const char* expected;
    };
    // Below 100 units the scaled number is rounded to three digits and loses trailing zeros, so
    // 1500 gives 1.5k. From 100 units up the fraction is cut: 999999 gives 999k, not 1000k.
    const Case cases[] = {
        { 0, "0" },
        { 999, "999" },
        { -999, "-999" },
        { 1000, "1k" },
        { 1234, "1.23k" },
        { 1500, "1.5k" },
        { 10000, "10k" },
        { 12345, "12.3k" },
        { -12345, "-12.3k" },
        { 12250, "12.2k" }, // 12.25 is exact in single precision: the tie goes to the even neighbour
        { 12350, "12.4k" }, // 12.35 is stored a little above the tie
        { 99959, "99.9k" }, // 99.95 is stored a little below the tie
        { 99960, "100k" },
        { 99999, "100k" },
        { 123456, "123k" },
        { 999999, "999k" },
        { 1000000, "1m" },
        { 2500000000, "2.5b" },
        { 1000000000000000000, "1Q" },
        { std::numeric_limits<std::int64_t>::max(), "9.22Q" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringUtility::FormatInt3Symbols(c.value), c.expected) << c.value;
}

TEST(StringUtility, WritesTags)
{
    EXPECT_EQ(StringUtility::AlphaString(128), "<alpha=#80>");
    EXPECT_EQ(StringUtility::AlphaString(0), "<alpha=#00>");
    EXPECT_EQ(StringUtility::ColorString("hit", "#FF0000FF"), "<color=#FF0000FF>hit</color>");
    EXPECT_EQ(StringUtility::ColorString("x", Color { 1, 0.5f, 0, 1 }), "<color=#FF8000FF>x</color>");
}

TEST(StringUtility, CapitalisesAndMakesKeys)
{
    EXPECT_EQ(StringUtility::ToCap("a"), "A");
    EXPECT_EQ(StringUtility::ToCap(""), "");
    EXPECT_EQ(StringUtility::ToCap("hello World"), "Hello World");
    EXPECT_EQ(StringUtility::ToCap("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9"); // été
    EXPECT_EQ(StringUtility::ToCap("1st"), "1st");

    // A text with a blank keeps its capitals and has the blank swapped for an underscore. Without
    // one, it is split before inner capitals and digits and put in lower case.
    EXPECT_EQ(StringUtility::ConvertToKey("My Key"), "My_Key");
    EXPECT_EQ(StringUtility::ConvertToKey("myKey"), "my_key");
    EXPECT_EQ(StringUtility::ConvertToKey("abc1"), "abc_1");
    EXPECT_EQ(StringUtility::ConvertToKey("MyKey"), "my_key");
    EXPECT_EQ(StringUtility::ConvertToKey(""), "");
}

TEST(StringUtility, ProposesSequelNames)
{
    // The last word decides. In 1.5 the part before the point is raised. XV and Nineteen are still
    // raised, while XVI and Twenty get a 2 appended. Mix and Alone show that merely ending in a
    // numeral or number word is not enough. A new number word copies the case of the old: all
    // capitals, first capital, or lower.
    const std::pair<const char*, const char*> cases[] = {
        { "Racer 1.5", "Racer 2.5" },
        { "Racer 2", "Racer 3" },
        { "Racer 09", "Racer 10" },
        { "Game 9", "Game 10" },
        { "Quest II", "Quest III" },
        { "Quest xv", "Quest XVI" },
        { "V", "VI" },
        { "Quest XVI", "Quest XVI 2" },
        { "Mix", "Mix 2" },
        { "Part Two", "Part Three" },
        { "PART TWO", "PART THREE" },
        { "part two", "part three" },
        { "Part tWO", "Part three" },
        { "Nineteen", "Twenty" },
        { "Part Twenty", "Part Twenty 2" },
        { "Racer", "Racer 2" },
        { "Game 2!", "Game 2! 2" },
        { "Alone", "Alone 2" },
        { "Racer 99999999999", "Racer 99999999999 2" }, // too long for a number: next rules
        { "Racer 2147483647", "Racer 2147483648" },
        { "", " 2" },
    };
    for (const auto& [title, expected] : cases)
        EXPECT_EQ(StringUtility::GetSequelName(title), expected) << title;
}

TEST(StringUtility, SplitsVersionNumbers)
{
    struct Case {
        const char* name;
        const char* base;
        std::int64_t version;
    };
    // The base keeps the blank before the version, so a new number can be appended directly, and
    // 2.3 counts as 2. With no version found the result is 1.
    const Case cases[] = {
        { "Forge 2.3", "Forge ", 2 },
        { "Forge 7", "Forge ", 7 },
        { "Forge iv", "Forge ", 4 },
        { "Forge XX", "Forge XX", 1 },
        { "Forge  ", "Forge", 1 },
    };
    for (const Case& c : cases) {
        std::int64_t version = 0;
        EXPECT_EQ(StringUtility::ExtractBaseName(c.name, version), c.base) << c.name;
        EXPECT_EQ(version, c.version) << c.name;
    }
}

TEST(StringUtility, ProposesEngineAndConsoleNames)
{
    std::string company = "Acme";
    // The source refers to the local string, so the later change to Acme Games is seen without
    // setting it again.
    StringUtility::SetCompanyNameSource([&] { return company; });
    using Names = std::array<std::string, 3>;
    EXPECT_EQ(
        StringUtility::GetEngineNameSuggestions(""), (Names { "Acme Engine", "Acme Engine 1.0", "Acme Engine I" }));
    EXPECT_EQ(
        StringUtility::GetEngineNameSuggestions("  "), (Names { "Acme Engine", "Acme Engine 1.0", "Acme Engine I" }));
    EXPECT_EQ(StringUtility::GetEngineNameSuggestions("Forge 2.3"), (Names { "Forge 3", "Forge 3.0", "Forge III" }));
    EXPECT_EQ(StringUtility::GetEngineNameSuggestions("Forge"), (Names { "Forge 2", "Forge 2.0", "Forge II" }));
    // 21 gets no Roman numeral, so the third name falls back to digits and equals the first. XX is
    // not read as a version, which makes the next one 2.
    EXPECT_EQ(StringUtility::GetEngineNameSuggestions("Acme Engine 20"),
        (Names { "Acme Engine 21", "Acme Engine 21.0", "Acme Engine 21" }));
    EXPECT_EQ(StringUtility::GetEngineNameSuggestions("Acme Engine XX"),
        (Names { "Acme Engine XX 2", "Acme Engine XX 2.0", "Acme Engine XX II" }));

    EXPECT_EQ(
        StringUtility::GetConsoleNameSuggestions("", false), (Names { "Acme Console", "AcmeStation", "AcmeBox" }));
    EXPECT_EQ(StringUtility::GetConsoleNameSuggestions("", true), (Names { "AcmeDeck", "Acme Go", "Acme Mini" }));
    EXPECT_EQ(StringUtility::GetConsoleNameSuggestions("Orb 2", true), (Names { "Orb 3", "Orb 3.0", "Orb III" }));
    company = "Acme Games";
    EXPECT_EQ(StringUtility::GetConsoleNameSuggestions("", false),
        (Names { "Acme Games Console", "Acme Games Station", "Acme Games Box" }));
    EXPECT_EQ(StringUtility::GetConsoleNameSuggestions("", true),
        (Names { "Acme Games Deck", "Acme Games Go", "Acme Games Mini" }));
    // Must be cleared before company goes out of scope, or later calls would read a dead string. A
    // failed EXPECT does not end the test, so this line is still reached.
    StringUtility::SetCompanyNameSource({});
}

} // namespace brannoch
