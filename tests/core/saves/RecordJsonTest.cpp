/*
 * Checks how RecordJson turns records into text and back. A record names its members in a static
 * Fields template, which hands each name and member to a visitor, and the order of those calls is
 * the order in the text. The tests pin exact texts, compare the direct writer with the JSON
 * document built from the same record, and separate input that is read leniently (absent, null or
 * unknown members) from input refused with RecordError.
 */
#include "core/saves/RecordJson.h"
#include "core/saves/SavesController.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace brannoch {

namespace {
using SaveObject = SavesController::SaveObject;

struct Shelf {
    DoubleDictionary prices;
    std::vector<KeyValuePairStringString> labels;
    // The default is not zero, so a test can tell an absent member, which leaves 7, from one that
    // was read as 0.
    std::int32_t count = 7;

    // Self is a template parameter so that one list of members serves both a const record and one
    // being filled.
    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("prices", self.prices);
        field("labels", self.labels);
        field("count", self.count);
    }
};

/// A member of every kind the writer knows.
struct Crate {
    enum class Size { Small = 1, Large = 3 };
    bool sealed = true;
    Size size = Size::Large;
    std::int64_t serial = -42;
    // vector<bool> hands out proxies and not references to bool, so it cannot be treated quite
    // like the other lists.
    std::vector<bool> flags { true, false };
    std::vector<std::string> labels;
    std::vector<double> weights;
    std::vector<float> ratios;
    SerializableDictionary<std::vector<std::int32_t>> bins;
    std::vector<Shelf> shelves;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("sealed", self.sealed);
        field("size", self.size);
        field("serial", self.serial);
        field("flags", self.flags);
        field("labels", self.labels);
        field("weights", self.weights);
        field("ratios", self.ratios);
        field("bins", self.bins);
        field("shelves", self.shelves);
    }
};

template <typename Record> std::string RecordErrorOf(const std::string& text)
{
    try {
        // The result is dropped, as just the failure matters here. Exceptions other than
        // RecordError pass through and fail the test.
        RecordJson::FromText<Record>(text);
    } catch (const RecordError& error) {
        return error.what();
    }
    return "no error";
}
} // namespace

TEST(RecordJson, WritesCompactMembersInDeclaredOrderAndMapsInInsertionOrder)
{
    SaveObject document;
    document.strings.Set("zeta", "last name first");
    // Set after "zeta" though it sorts before it, so a writer that sorted its keys would fail.
    document.strings.Set("alpha", "Nimbus \"Works\"");
    document.ints.Set("office_level", 2);
    document.ints.Set("tasks_cooldown", 14);
    document.files = { "time_data", "company_data" };
    // A map is written as two lists that belong together by position: "office_level" goes with 2
    // and "tasks_cooldown" with 14. Empty maps are written too.
    const std::string expected
        = R"({"ints":{"keys":["office_level","tasks_cooldown"],"values":[2,14]},)"
          R"("longs":{"keys":[],"values":[]},"bools":{"keys":[],"values":[]},)"
          R"("floats":{"keys":[],"values":[]},)"
          R"("strings":{"keys":["zeta","alpha"],"values":["last name first","Nimbus \"Works\""]},)"
          R"("files":["time_data","company_data"]})";
    EXPECT_EQ(RecordJson::ToText(document), expected);
    EXPECT_EQ(RecordJson::FromText<SaveObject>(expected), document);
    EXPECT_EQ(RecordJson::ToText(SaveObject {}),
        R"({"ints":{"keys":[],"values":[]},"longs":{"keys":[],"values":[]},"bools":{"keys":[],"values":[]},)"
        R"("floats":{"keys":[],"values":[]},"strings":{"keys":[],"values":[]},"files":[]})");
}

TEST(RecordJson, TheTextIsTheDocumentWrittenOut)
{
    Crate crate;
    // Covers escapes, control characters, characters of two to four bytes, and bytes that are not
    // valid UTF-8. The length 8 keeps the text after the zero byte, where a plain literal would
    // end.
    crate.labels = { "", "plain", "quote \" and \\ slash", "tab\tnew\nline", std::string("nul\0byte", 8),
        "\x01\x1f\x7f", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae", "cut \xc3", "stray \x80\xff", "/ < > & ' {}" };
    // Includes negative zero, the smallest and the largest double, and sizes where the notation
    // may change to an exponent.
    crate.weights = { 0.0, -0.0, 1.0, -3.0, 0.1, 1e21, 1e-7, 123456789012345680.0, 5e-324, 1.7976931348623157e308 };
    crate.ratios = { 0.1f, 1.0f / 3.0f, 16777216.0f, FLT_MAX, FLT_MIN, -2.5f };
    crate.bins.Set("odd", { 1, 3, 5 });
    crate.bins.Set("none", {});
    Shelf shelf;
    shelf.prices.Set("tau", 6.283185307179586);
    shelf.labels = { { "genre", "Racing" } };
    crate.shelves = { shelf, Shelf {} };
    const auto dump = [](const RecordJson::Json& json) {
        // Compact output with characters beyond ASCII left as they are. The `replace` handler puts
        // a replacement character for invalid UTF-8, where the library's default would throw.
        return json.dump(-1, ' ', false, RecordJson::Json::error_handler_t::replace);
    };
    EXPECT_EQ(RecordJson::ToText(crate), dump(RecordJson::Write(crate)));
    EXPECT_EQ(RecordJson::ToText(Crate {}), dump(RecordJson::Write(Crate {})));

    // Members written as null keep their places.
    RecordJson::Json json = RecordJson::Write(crate);
    json["serial"] = nullptr;
    json["shelves"] = nullptr;
    // The names stand in another order than Fields declares them, and the text must still follow
    // the declared order.
    const std::vector<std::string_view> absent { "shelves", "serial" };
    EXPECT_EQ(RecordJson::ToText(crate, absent), dump(json));
}

TEST(RecordJson, AbsentAndUnknownMembersReadAsEmpty)
{
    // Four ways to be empty: "ints" has no lists, "strings" is null, and "floats" and "files" are
    // not there at all. The unknown "later_member" is passed over.
    const SaveObject read = RecordJson::FromText<SaveObject>(R"({"bools":{"keys":["debug"],"values":[true]},)"
                                                             R"("ints":{},"strings":null,"later_member":[1,2]})");
    EXPECT_EQ(read.bools.Get("debug", false), true);
    EXPECT_TRUE(read.ints.Empty());
    EXPECT_TRUE(read.strings.Empty());
    EXPECT_TRUE(read.files.empty());
    EXPECT_EQ(RecordJson::FromText<Shelf>("{}").count, 7);
}

TEST(RecordJson, AMapWhoseListsDisagreeFailsTheWholeRecord)
{
    EXPECT_EQ(RecordErrorOf<SaveObject>(R"({"ints":{"keys":["a","b"],"values":[1]}})"),
        "there are 2 keys and 1 values after deserialization. Make sure that both key and value types are "
        "serializable.");
    // A repeated key is an error too; the second value does not replace the first.
    EXPECT_EQ(RecordErrorOf<SaveObject>(R"({"ints":{"keys":["a","a"],"values":[1,2]}})"),
        "An item with the same key has already been added. Key: a");
}

TEST(RecordJson, RefusesValuesOfTheWrongKindOrOutOfRange)
{
    // The numbers sit just past their limits: 2147483648 is one above the 32-bit maximum and
    // 9223372036854775808 one above the 64-bit one, while 1e39 is beyond the largest float, about
    // 3.4e38. Kinds are not converted: the text "2" is no number and 1 is no true.
    const char* cases[] = {
        R"(not json)",
        R"([])",
        R"({"ints":[1,2]})",
        R"({"ints":{"keys":["a"],"values":["2"]}})",
        R"({"ints":{"keys":["a"],"values":[2147483648]}})",
        R"({"ints":{"keys":["a"],"values":[2.5]}})",
        R"({"longs":{"keys":["a"],"values":[9223372036854775808]}})",
        R"({"bools":{"keys":["a"],"values":[1]}})",
        R"({"floats":{"keys":["a"],"values":[1e39]}})",
        R"({"strings":{"keys":[3],"values":["x"]}})",
        R"({"files":"time_data"})",
    };
    for (const char* text : cases)
        EXPECT_THROW(RecordJson::FromText<SaveObject>(text), RecordError) << text;
    // The message names the place by its path, with [] for an element of a list.
    EXPECT_EQ(RecordErrorOf<SaveObject>(R"({"bools":{"keys":["a"],"values":[1]}})"),
        "\"bools.values[]\" expects true or false.");
}

TEST(RecordJson, WholeNumbersStayExactAndFloatsReadBackAsTheSameFloat)
{
    SaveObject document;
    // 2^53 + 1 is the first whole number that a double cannot hold; on a way through double it
    // would end in 992 and not in 993.
    document.longs.Set("total_earned", (std::int64_t { 1 } << 53) + 1);
    document.longs.Set("lowest", INT64_MIN);
    document.ints.Set("whole", 3);
    for (const float value : { 0.1f, 1.0f / 3.0f, 16777216.0f, FLT_MAX, FLT_MIN, 1e-45f, -2.5f, 0.0f })
        document.floats.Set(std::to_string(document.floats.Count()), value);
    const std::string text = RecordJson::ToText(document);
    EXPECT_NE(text.find("[9007199254740993,-9223372036854775808]"), std::string::npos) << text;
    // Floats are written with the few digits a float needs, not with the longer digits of the same
    // value as a double.
    EXPECT_NE(text.find("[0.1,0.33333334,"), std::string::npos) << text;
    EXPECT_EQ(RecordJson::FromText<SaveObject>(text), document);

    // Whole numbers written as reals, as hand-edited files sometimes hold them.
    EXPECT_EQ(RecordJson::FromText<SaveObject>(R"({"ints":{"keys":["a"],"values":[3.0]}})").ints.At("a"), 3);

    Shelf shelf;
    shelf.prices.Set("tau", 6.283185307179586);
    shelf.prices.Set("tiny", 5e-324);
    EXPECT_EQ(RecordJson::FromText<Shelf>(RecordJson::ToText(shelf)).prices, shelf.prices);
}

TEST(RecordJson, RefusesToWriteNumbersThatAreNotFinite)
{
    SaveObject document;
    // JSON has no notation for NaN or infinity, so the writer throws and produces no text.
    document.floats.Set("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_THROW(RecordJson::ToText(document), RecordError);
    Shelf shelf;
    shelf.prices.Set("price", std::numeric_limits<double>::infinity());
    EXPECT_THROW(RecordJson::ToText(shelf), RecordError);
}

TEST(RecordJson, ListsOfPairsKeepOrderAndRepeats)
{
    Shelf shelf;
    // "genre" appears twice, which a map would refuse; a list of pairs is written as plain objects
    // and keeps both.
    shelf.labels = { { "genre", "Racing" }, { "genre", "Puzzle" }, { "theme", "Space" } };
    const std::string text = RecordJson::ToText(shelf);
    EXPECT_NE(text.find(R"([{"key":"genre","value":"Racing"},{"key":"genre","value":"Puzzle"},)"), std::string::npos);
    EXPECT_EQ(RecordJson::FromText<Shelf>(text).labels, shelf.labels);
}

TEST(RecordJson, EveryWriteStoresTheMapAsItIsThen)
{
    SaveObject document;
    document.ints.Set("a", 1);
    document.ints.Set("b", 2);
    const std::string first = RecordJson::ToText(document);
    document.ints.Remove("a");
    document.ints.Set("c", 3);
    // Setting a key that exists changes its value but not its place, so "b" stays ahead of "c",
    // which was added before this line.
    document.ints.Set("b", 4);
    EXPECT_NE(RecordJson::ToText(document), first);
    const SaveObject read = RecordJson::FromText<SaveObject>(RecordJson::ToText(document));
    ASSERT_EQ(read.ints.Count(), 2u);
    EXPECT_EQ(read.ints.Entries()[0], (IntDictionary::Entry { "b", 4 }));
    EXPECT_EQ(read.ints.Entries()[1], (IntDictionary::Entry { "c", 3 }));
}

} // namespace brannoch
