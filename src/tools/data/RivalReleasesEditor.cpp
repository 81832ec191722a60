/*
 * Edits a list of game releases in two stages: a working list read from the data file, and a table
 * of text rows copied from it for one calendar quarter. Open loads and sorts the list, OpenQuarter
 * turns matching games into rows, and Save either turns the rows back into games or, with no
 * quarter selected, writes the list to disk. Whether _quarter holds a value decides which of the
 * two Save and Reset act on. Rows point back into the list by index, so an index is good only
 * until the list is rebuilt or sorted again.
 */
#include "tools/data/RivalReleasesEditor.h"

#include "core/time/TimeController.h"
#include "interface/logo/CustomImageController.h"
#include "market/names/GameReleasesController.h"
#include "tools/InvariantNumber.h"
#include "tools/data/EditorFile.h"
#include "tools/data/GameDataEditingController.h"
#include "tools/data/TextTrim.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace brannoch {

namespace {
constexpr const char* Key = "game_releases";
constexpr int FirstYear = 1995;
constexpr int QuartersPerYear = 4;
constexpr int MonthsPerQuarter = 3;
constexpr float NewRating = 8;
constexpr std::array<std::string_view, 3> Sizes { "Small", "Medium", "AAA" };
constexpr std::array<std::string_view, 3> Audiences { "all", "kids", "adults" };

/// The day count of a release date for ordering; a date that is none counts as 0.
int DayCountOf(const std::string& date)
{
    // Catching here keeps one unreadable date from breaking off the whole sort with an exception.
    try {
        return TimeController::GetDateDays(date);
    } catch (const std::exception&) {
        return 0;
    }
}

// Steps to the label after the current one and wraps at the end: "Medium" gives "AAA", and "AAA"
// gives "Small". Text that matches no label after trimming also goes to the first one.
std::string NextOf(const std::string& current, const std::array<std::string_view, 3>& labels)
{
    const auto found = std::find(labels.begin(), labels.end(), TrimBlanks(current));
    if (found == labels.end() || found + 1 == labels.end())
        return std::string(labels.front());
    return std::string(*(found + 1));
}

bool IsBlank(std::string_view text)
{
    return TrimBlanks(text).empty();
}

/// The one or two filled inputs, trimmed.
std::vector<std::string> Pair(const std::string& first, const std::string& second)
{
    std::vector<std::string> result;
    // No gap is left in the list: an empty first input and "RPG" in the second give one entry,
    // "RPG".
    if (!IsBlank(first))
        result.push_back(TrimBlanks(first));
    if (!IsBlank(second))
        result.push_back(TrimBlanks(second));
    return result;
}
} // namespace

// Splits the text at its points, checks the three numbers and counts quarters from 1995. For
// "15.5.1996" the month gives (5 - 1) / 3 = 1 and the year adds 4, so the result is 5. Dates
// before 1995 give negative numbers.
std::optional<int> RivalReleasesEditor::QuarterOf(std::string_view date)
{
    std::array<std::int64_t, 3> parts {};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t point = date.find('.', start);
        const std::string_view part = date.substr(start, point == std::string_view::npos ? point : point - start);
        const std::optional<std::int64_t> number = InvariantNumber::ParseWhole(part);
        // The count is tested before the number is stored, so a fourth part ends the parse instead
        // of writing past the array.
        if (!number || count == parts.size())
            return std::nullopt;
        parts[count++] = *number;
        if (point == std::string_view::npos)
            break;
        start = point + 1;
    }
    if (count != parts.size())
        return std::nullopt;
    const auto [day, month, year] = parts;
    // The month has to be in range before it indexes the table of month lengths below. The cap on
    // the year keeps the quarter well inside an int.
    if (month < 1 || month > 12 || year < 0 || year > 1'000'000)
        return std::nullopt;
    if (day < 1 || day > TimeController::MONTH_DAYS_ARRAY[static_cast<std::size_t>(month - 1)])
        return std::nullopt;
    return static_cast<int>((month - 1) / MonthsPerQuarter + year * QuartersPerYear - FirstYear * QuartersPerYear);
}

// Reverses QuarterOf for quarters from 0 up: 5 gives 5 % 4 + 1 = 2 and 5 / 4 + 1995 = 1996, so "Q2
// 1996".
std::string RivalReleasesEditor::QuarterLabel(int quarter)
{
    return fmt::format("Q{0} {1}", quarter % QuartersPerYear + 1, quarter / QuartersPerYear + FirstYear);
}

bool RivalReleasesEditor::Open()
{
    std::optional<GameReleasesController::CompanyGamesArray> file
        = EditorFile::Load<GameReleasesController::CompanyGamesArray>(Key);
    if (!file)
        return false;
    _games = std::move(file->games);
    SortByRelease();
    _quarter.reset();
    _rows.Assign({});
    // UpdateQuarters can only raise the count, so it goes back to 1 here; otherwise buttons added
    // during an earlier opening would remain.
    _quarterCount = 1;
    UpdateQuarters();
    _open = true;
    return true;
}

// The sort is stable, so games released on the same day keep their order from the list.
void RivalReleasesEditor::SortByRelease()
{
    std::stable_sort(_games.begin(), _games.end(), [](const CompanyGame& left, const CompanyGame& right) {
        return DayCountOf(left.releaseDate) < DayCountOf(right.releaseDate);
    });
}

void RivalReleasesEditor::UpdateQuarters()
{
    int latest = 0;
    for (const CompanyGame& game : _games)
        latest = std::max(latest, QuarterOf(game.releaseDate).value_or(0));
    // Taking the larger value keeps buttons added by hand. A latest game in quarter 5 needs at
    // least 6 buttons, because quarters count from 0.
    _quarterCount = std::max(_quarterCount, latest + 1);
}

void RivalReleasesEditor::OpenQuarter(int quarter)
{
    std::vector<Row> rows;
    for (std::size_t place = 0; place < _games.size(); ++place) {
        // A date that gives no quarter is unequal to any number, so such a game gets no row here
        // but stays in the working list.
        if (QuarterOf(_games[place].releaseDate) != quarter)
            continue;
        rows.push_back(RowOf(_games[place]));
        rows.back().place = place;
    }
    _rows.Assign(std::move(rows));
    _quarter = quarter;
}

RivalReleasesEditor::Row RivalReleasesEditor::RowOf(const CompanyGame& game)
{
    Row row;
    row.game = game;
    row.title = game.title;
    row.key = game.key;
    row.developer = game.developer;
    row.releaseDate = game.releaseDate;
    row.rating = InvariantNumber::FormatReal(game.rating);
    row.genre1 = game.genres.empty() ? std::string() : game.genres[0];
    row.genre2 = game.genres.size() == 2 ? game.genres[1] : std::string();
    row.theme1 = game.themes.empty() ? std::string() : game.themes[0];
    row.theme2 = game.themes.size() == 2 ? game.themes[1] : std::string();
    row.gameSize = game.gameSize;
    row.targetAudience = game.targetAudience;
    return row;
}

CompanyGame RivalReleasesEditor::GameOf(const Row& row)
{
    CompanyGame game = row.game;
    game.title = TrimBlanks(row.title);
    game.key = TrimBlanks(row.key);
    game.developer = TrimBlanks(row.developer);
    game.releaseDate = TrimBlanks(row.releaseDate);
    // The stored rating is kept unless the input was edited, so formatting it as text and reading
    // it back cannot change it.
    if (row.ratingEdited)
        game.rating = static_cast<float>(InvariantNumber::ParseReal(row.rating).value_or(NewRating));
    game.genres = Pair(row.genre1, row.genre2);
    game.themes = Pair(row.theme1, row.theme2);
    game.gameSize = TrimBlanks(row.gameSize);
    game.targetAudience = TrimBlanks(row.targetAudience);
    return game;
}

// The new game exists only as a row, without a place, until Save applies the quarter. Its date
// must fall in the selected quarter to pass CanApply: quarter 5 gives month 5 % 4 * 3 + 1 = 4,
// hence "01.4.1996".
std::size_t RivalReleasesEditor::AddGame()
{
    const int quarter = _quarter.value_or(0);
    CompanyGame game;
    game.genres = { "", "" };
    game.themes = { "", "" };
    game.gameSize = Sizes.front();
    game.targetAudience = Audiences.front();
    game.rating = NewRating;
    game.releaseDate = fmt::format(
        "01.{}.{}", quarter % QuartersPerYear * MonthsPerQuarter + 1, quarter / QuartersPerYear + FirstYear);
    _rows.Add(RowOf(game));
    return _rows.ShownCount() - 1;
}

// Replaces the key too, even one typed by hand: "My Game 2" gives "my_game_2". Just the letters A
// to Z are lowered; other bytes stay as they are.
void RivalReleasesEditor::SetTitle(std::size_t row, const std::string& title)
{
    Row& shown = _rows.Shown(row);
    shown.title = title;
    shown.key = title;
    std::replace(shown.key.begin(), shown.key.end(), ' ', '_');
    std::transform(shown.key.begin(), shown.key.end(), shown.key.begin(),
        [](char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; });
}

void RivalReleasesEditor::CycleSize(std::size_t row)
{
    Row& shown = _rows.Shown(row);
    shown.gameSize = NextOf(shown.gameSize, Sizes);
}

void RivalReleasesEditor::CycleAudience(std::size_t row)
{
    Row& shown = _rows.Shown(row);
    shown.targetAudience = NextOf(shown.targetAudience, Audiences);
}

std::string RivalReleasesEditor::LogoTheme(std::size_t row) const
{
    const Row& shown = _rows.Shown(row);
    return TrimBlanks(IsBlank(shown.theme1) ? shown.theme2 : shown.theme1);
}

std::string RivalReleasesEditor::LogoToEdit(std::size_t row)
{
    const Row& shown = _rows.Shown(row);
    // A logo that cannot be read is replaced like a missing one, so that the editor can mend it.
    if (IsBlank(shown.game.logo) || !CustomImageController::Read(shown.game.logo)) {
        const std::string theme = LogoTheme(row);
        SetLogo(row,
            theme.empty() ? CustomImageController::Write(CustomImageController::SaveData {})
                          : CustomImageController::GetDefaultGameLogo(theme));
    }
    // SetLogo changes the same row that this reference names, so a replacement made above is what
    // gets returned.
    return shown.game.logo;
}

void RivalReleasesEditor::SetLogo(std::size_t row, const std::string& logo)
{
    Row& shown = _rows.Shown(row);
    shown.game.logo = logo;
    // Writing through to the working list lets the logo outlast a Reset of the quarter. A row from
    // AddGame has no place and carries its logo on the row alone.
    if (shown.place && *shown.place < _games.size())
        _games[*shown.place].logo = logo;
}

bool RivalReleasesEditor::CanApply(std::size_t row) const
{
    const Row& shown = _rows.Shown(row);
    if (IsBlank(shown.title) || IsBlank(shown.key) || IsBlank(shown.developer))
        return false;
    // A date in another quarter fails, so a game cannot be moved between quarters by retyping its
    // date.
    if (!_quarter || QuarterOf(TrimBlanks(shown.releaseDate)) != *_quarter)
        return false;
    if (!InvariantNumber::ParseReal(shown.rating))
        return false;
    return (!IsBlank(shown.genre1) || !IsBlank(shown.genre2)) && (!IsBlank(shown.theme1) || !IsBlank(shown.theme2));
}

std::vector<std::size_t> RivalReleasesEditor::FailingRows() const
{
    std::vector<std::size_t> failing;
    for (std::size_t row = 0; row < _rows.ShownCount(); ++row) {
        if (!CanApply(row))
            failing.push_back(row);
    }
    return failing;
}

bool RivalReleasesEditor::Save()
{
    if (_quarter) {
        // The check comes before the working list is touched, so a refused Save leaves both the
        // list and the rows intact.
        if (!FailingRows().empty())
            return false;
        std::vector<CompanyGame> games;
        for (CompanyGame& game : _games) {
            // Games outside the quarter are carried over, including those with unreadable dates.
            // The quarter's own games are left behind and replaced by the shown rows, which is how
            // a removed row disappears from the list.
            if (QuarterOf(game.releaseDate) != *_quarter)
                games.push_back(std::move(game));
        }
        for (const Row& row : _rows.ShownRecords())
            games.push_back(GameOf(row));
        _games = std::move(games);
        // The applied rows were appended at the end, so the release order has to be restored.
        SortByRelease();
        UpdateQuarters();
        _quarter.reset();
        return true;
    }
    GameReleasesController::CompanyGamesArray file;
    // The list is copied, not moved, because the page stays open with it when the write fails.
    file.games = _games;
    if (!EditorFile::Write(Key, RecordJson::ToText(file))) {
        GameDataEditingController::OpenSaveErrorPanel();
        return false;
    }
    _open = false;
    return true;
}

void RivalReleasesEditor::Reset()
{
    if (_quarter) {
        // The edits existed only in the rows, so leaving the quarter is enough to drop them.
        _quarter.reset();
        return;
    }
    Close();
}

void RivalReleasesEditor::Close()
{
    _quarter.reset();
    _open = false;
}

} // namespace brannoch
