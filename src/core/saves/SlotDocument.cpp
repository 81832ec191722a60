#include "core/saves/SlotDocument.h"

#include "core/saves/BlankText.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace brannoch {

namespace {
/// The year of a clock record when it can be read as a whole number after the member "year" and its colon.
std::optional<std::int64_t> YearIn(std::string_view json)
{
    constexpr std::string_view member = "\"year\":";
    const std::size_t start = json.find(member);
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = json.substr(start + member.size());
    std::size_t end = rest.find(',');
    if (end == std::string_view::npos)
        end = rest.find('}');
    const std::string_view digits = BlankText::Trim(rest.substr(0, end));
    std::int64_t year = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), year);
    if (error != std::errc() || last != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return year;
}
} // namespace

SaveObject& SlotDocument::Document()
{
    if (!_save)
        throw std::logic_error("No save is loaded yet");
    return *_save;
}

const SaveObject& SlotDocument::Document() const
{
    if (!_save)
        throw std::logic_error("No save is loaded yet");
    return *_save;
}

void SlotDocument::SetFile(const std::string& key, const std::string& json)
{
    SaveObject& document = Document();
    // A clock record without a real year would send the calendar back on the next load. Any year from 1 on is a
    // date the game can reach (a custom start date or a long career), so only those below are refused.
    if (key == "time_data" && !json.empty()) {
        if (const auto year = YearIn(json); year && *year < 1) {
            Log::Error("[SavesController.SetFile] Invalid year in time_data: " + std::to_string(*year));
            return;
        }
    }
    _files.Set(key, json);
    if (std::find(document.files.begin(), document.files.end(), key) == document.files.end())
        document.files.push_back(key);
}

void SlotDocument::Replace(SaveObject save, StringDictionary files)
{
    _save = std::move(save);
    _files = std::move(files);
}

} // namespace brannoch
