#pragma once

// The whole JSON library: include this only from source files.

#include "core/saves/RecordError.h"
#include "core/saves/SerializableDictionary.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brannoch {

/// A stored record: it lists its fields once, in their stored order, and both reading and writing walk that list.
///
///     template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
///     {
///         field("companyName", self.companyName);
///         field("balance", self.balance);
///     }
template <typename Record>
concept StoredRecord = requires(Record& record)
{
    Record::Fields(record, [](const char*, auto&) {});
};

/// How stored records become compact JSON text and back: members in declared order, maps as two parallel lists
/// "keys" and "values" in the map's order, 64-bit whole numbers exact, and every float in the shortest form that
/// reads back as the same float. A member that is absent (or null) leaves the field as constructed; members the
/// record does not know are skipped.
class RecordJson {
public:
    using Json = nlohmann::ordered_json;

    /// How maps are written in the text read: the stored form's two lists, or a plain JSON object from key to value
    /// (the form a person writes by hand, as in a mod's data files).
    enum class MapForm { KeysAndValues, PlainObject };

    /// The text that `Write(record).dump(-1, ' ', false, Json::error_handler_t::replace)` gives, written straight
    /// out without building the document first. Throws RecordError.
    template <StoredRecord Record> static std::string ToText(const Record& record) { return ToText(record, {}); }

    /// The same, with the record's members named in `nullMembers` written as null in their places: a record that
    /// tells an absent part from an empty one.
    template <StoredRecord Record>
    static std::string ToText(const Record& record, std::span<const std::string_view> nullMembers)
    {
        std::string text;
        AppendRecord(text, record, nullMembers);
        return text;
    }

    /// Throws RecordError.
    template <StoredRecord Record> static Record FromText(std::string_view text)
    {
        Record record {};
        Read(Parse(text), record, "");
        return record;
    }

    /// The same, with every map a plain JSON object. Throws RecordError.
    template <StoredRecord Record> static Record FromPlainText(std::string_view text)
    {
        Record record {};
        Read<Record, MapForm::PlainObject>(Parse(text), record, "");
        return record;
    }

    static Json Parse(std::string_view text)
    {
        try {
            return Json::parse(text.begin(), text.end());
        } catch (const Json::exception& error) {
            throw RecordError(std::string("The record is not valid JSON: ") + error.what());
        }
    }

    template <typename Value> static Json Write(const Value& value)
    {
        if constexpr (std::same_as<Value, bool> || std::same_as<Value, std::string>) {
            return Json(value);
        } else if constexpr (std::is_enum_v<Value>) {
            return Json(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_integral_v<Value>) {
            return Json(static_cast<std::int64_t>(value));
        } else if constexpr (std::same_as<Value, float>) {
            return ShortestFloat(value);
        } else if constexpr (std::same_as<Value, double>) {
            CheckFinite(value);
            return Json(value);
        } else if constexpr (IsList<Value>::value) {
            Json list = Json::array();
            for (const auto& item : value)
                list.push_back(Write(item));
            return list;
        } else if constexpr (IsDictionary<Value>::value) {
            Json keys = Json::array();
            Json values = Json::array();
            for (const auto& [key, item] : value) {
                keys.push_back(key);
                values.push_back(Write(item));
            }
            Json map = Json::object();
            map["keys"] = std::move(keys);
            map["values"] = std::move(values);
            return map;
        } else {
            static_assert(StoredRecord<Value>, "this type has no stored JSON form");
            Json object = Json::object();
            Value::Fields(value, [&object](const char* name, const auto& field) { object[name] = Write(field); });
            return object;
        }
    }

    /// Reads `json` into `value`; `where` names the member in errors.
    template <typename Value, MapForm form = MapForm::KeysAndValues>
    static void Read(const Json& json, Value& value, const std::string& where)
    {
        if constexpr (std::same_as<Value, bool>) {
            if (!json.is_boolean())
                Fail(where, "expects true or false");
            value = json.get<bool>();
        } else if constexpr (std::same_as<Value, std::string>) {
            if (!json.is_string())
                Fail(where, "expects a text");
            value = json.get<std::string>();
        } else if constexpr (std::is_enum_v<Value>) {
            std::underlying_type_t<Value> number {};
            Read<std::underlying_type_t<Value>, form>(json, number, where);
            value = static_cast<Value>(number);
        } else if constexpr (std::is_integral_v<Value>) {
            value = WholeNumber<Value>(json, where);
        } else if constexpr (std::is_floating_point_v<Value>) {
            if (!json.is_number())
                Fail(where, "expects a number");
            const double number = json.get<double>();
            if constexpr (std::same_as<Value, float>)
                value = NarrowToFloat(number, where);
            else
                value = number;
        } else if constexpr (IsList<Value>::value) {
            if (!json.is_array())
                Fail(where, "expects a list");
            value.clear();
            for (const Json& item : json) {
                typename Value::value_type element {};
                Read<typename Value::value_type, form>(item, element, where + "[]");
                value.push_back(std::move(element));
            }
        } else if constexpr (IsDictionary<Value>::value) {
            if constexpr (form == MapForm::PlainObject)
                ReadPlainDictionary(json, value, where);
            else
                ReadDictionary(json, value, where);
        } else {
            static_assert(StoredRecord<Value>, "this type has no stored JSON form");
            if (!json.is_object())
                Fail(where, "expects an object");
            Value::Fields(value, [&json, &where](const char* name, auto& field) {
                const auto member = json.find(name);
                if (member != json.end() && !member->is_null())
                    Read<std::remove_cvref_t<decltype(field)>, form>(
                        *member, field, where.empty() ? std::string(name) : where + "." + name);
            });
        }
    }

private:
    template <typename Value> static void Append(std::string& text, const Value& value)
    {
        if constexpr (std::same_as<Value, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::same_as<Value, std::string>) {
            AppendString(text, value);
        } else if constexpr (std::is_enum_v<Value> || std::is_integral_v<Value>) {
            char digits[24];
            const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(value));
            text.append(digits, written.ptr);
        } else if constexpr (std::same_as<Value, float> || std::same_as<Value, double>) {
            // The writer's own shortest form of a double, as the document's text has it.
            double number = value;
            if constexpr (std::same_as<Value, float>)
                number = ShortestDouble(value);
            else
                CheckFinite(number);
            char digits[64];
            text.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof digits, number));
        } else if constexpr (IsList<Value>::value) {
            text += '[';
            bool first = true;
            for (const auto& item : value) {
                if (!first)
                    text += ',';
                first = false;
                Append(text, item);
            }
            text += ']';
        } else if constexpr (IsDictionary<Value>::value) {
            text += "{\"keys\":[";
            bool first = true;
            for (const auto& [key, item] : value) {
                if (!first)
                    text += ',';
                first = false;
                AppendString(text, key);
            }
            text += "],\"values\":[";
            first = true;
            for (const auto& [key, item] : value) {
                if (!first)
                    text += ',';
                first = false;
                Append(text, item);
            }
            text += "]}";
        } else {
            AppendRecord(text, value, {});
        }
    }

    template <typename Value>
    static void AppendRecord(std::string& text, const Value& value, std::span<const std::string_view> nullMembers)
    {
        static_assert(StoredRecord<Value>, "this type has no stored JSON form");
        text += '{';
        bool first = true;
        Value::Fields(value, [&](const char* name, const auto& field) {
            if (!first)
                text += ',';
            first = false;
            AppendString(text, name);
            text += ':';
            if (std::find(nullMembers.begin(), nullMembers.end(), std::string_view(name)) != nullMembers.end())
                text += "null";
            else
                Append(text, field);
        });
        text += '}';
    }

    /// A text as the document's writer escapes it. Printable ASCII, the common case, is copied here with its quotes
    /// and backslashes escaped; a text with any other byte goes through the writer itself.
    static void AppendString(std::string& text, std::string_view value)
    {
        if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7f; })) {
            text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
            return;
        }
        text += '"';
        for (std::size_t start = 0;;) {
            const std::size_t special = value.find_first_of("\"\\", start);
            text.append(value.substr(start, special - start));
            if (special == std::string_view::npos)
                break;
            text += '\\';
            text += value[special];
            start = special + 1;
        }
        text += '"';
    }

    template <typename T> struct IsList : std::false_type { };
    template <typename T> struct IsList<std::vector<T>> : std::true_type { };
    template <typename T> struct IsList<std::deque<T>> : std::true_type { };
    template <typename T> struct IsDictionary : std::false_type { };
    template <typename T> struct IsDictionary<SerializableDictionary<T>> : std::true_type { };

    [[noreturn]] static void Fail(const std::string& where, const std::string& what)
    {
        throw RecordError((where.empty() ? std::string("The record") : "\"" + where + "\"") + " " + what + ".");
    }

    static void CheckFinite(double value)
    {
        if (!std::isfinite(value))
            throw RecordError("A number that is not finite cannot be stored.");
    }

    /// The double whose shortest text is the float's shortest text, so that the writer prints 0.1 for 0.1f.
    static Json ShortestFloat(float value) { return Json(ShortestDouble(value)); }

    static double ShortestDouble(float value)
    {
        CheckFinite(value);
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value);
        double wide = 0;
        std::from_chars(text, written.ptr, wide);
        return wide;
    }

    /// A float's shortest text may read as a double a little beyond the largest float; such a value is that float.
    static float NarrowToFloat(double number, const std::string& where)
    {
        constexpr double largest = std::numeric_limits<float>::max();
        // Half a step (2^104) beyond the largest float: from there on the value rounds to no float at all.
        constexpr double limit = largest + 0x1p103;
        const double magnitude = std::fabs(number);
        if (magnitude >= limit)
            Fail(where, "holds a number too large for its field");
        if (magnitude > largest)
            return number < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
        return static_cast<float>(number);
    }

    template <typename Whole> static Whole WholeNumber(const Json& json, const std::string& where)
    {
        using Limits = std::numeric_limits<Whole>;
        if (json.is_number_unsigned()) {
            const std::uint64_t number = json.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(Limits::max()))
                Fail(where, "holds a number too large for its field");
            return static_cast<Whole>(number);
        }
        if (json.is_number_integer()) {
            const std::int64_t number = json.get<std::int64_t>();
            if (number < static_cast<std::int64_t>(Limits::min())
                || (number > 0 && static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(Limits::max())))
                Fail(where, "holds a number out of range for its field");
            return static_cast<Whole>(number);
        }
        if (json.is_number_float()) {
            // A whole number written with a fraction part, such as 3.0.
            const double number = json.get<double>();
            if (std::trunc(number) != number || number < static_cast<double>(Limits::min())
                || number >= static_cast<double>(Limits::max()) + 1.0)
                Fail(where, "expects a whole number");
            return static_cast<Whole>(number);
        }
        Fail(where, "expects a whole number");
    }

    template <typename Item>
    static void ReadPlainDictionary(const Json& json, SerializableDictionary<Item>& map, const std::string& where)
    {
        if (!json.is_object())
            Fail(where, "expects an object");
        map.Clear();
        for (const auto& [key, item] : json.items()) {
            Item value {};
            Read<Item, MapForm::PlainObject>(item, value, where + "." + key);
            map.Set(key, std::move(value));
        }
    }

    template <typename Item>
    static void ReadDictionary(const Json& json, SerializableDictionary<Item>& map, const std::string& where)
    {
        if (!json.is_object())
            Fail(where, "expects an object of keys and values");
        std::vector<std::string> keys;
        std::vector<Item> values;
        if (const auto member = json.find("keys"); member != json.end() && !member->is_null())
            Read(*member, keys, where + ".keys");
        if (const auto member = json.find("values"); member != json.end() && !member->is_null())
            Read(*member, values, where + ".values");
        map.Clear();
        if (keys.size() != values.size())
            throw RecordError("there are " + std::to_string(keys.size()) + " keys and " + std::to_string(values.size())
                + " values after deserialization. Make sure that both key and value types are serializable.");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            try {
                map.Add(keys[i], std::move(values[i]));
            } catch (const std::invalid_argument& error) {
                throw RecordError(error.what());
            }
        }
    }
};

} // namespace brannoch
