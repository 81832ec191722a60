#pragma once

#include "core/data/CompanyGame.h"
#include "tools/data/EditorTable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The rival releases page of the data editor: the player's copy of "game_releases", grouped by calendar quarter
/// of the release date. A first view lists one button per quarter from the first quarter of 1995 on; a second
/// edits the games of one quarter. Saving in the second view applies the quarter to the working list; saving in
/// the first writes the file. Fields the page does not show are written as read.
class RivalReleasesEditor {
public:
    /// One game row: the record it edits and the texts of its inputs, read when the quarter is applied.
    struct Row {
        CompanyGame game;
        std::string title;
        std::string key;
        std::string developer;
        std::string releaseDate;
        std::string rating;
        bool ratingEdited = false;
        std::string genre1;
        std::string genre2;
        std::string theme1;
        std::string theme2;
        std::string gameSize;
        std::string targetAudience;
        /// The game's place in the working list, for a row that shows one of its games.
        std::optional<std::size_t> place;
    };

    /// The quarter of a release date "day.month.year", the first quarter of 1995 being 0; nothing when the text is
    /// not three whole numbers or not a day of the calendar.
    static std::optional<int> QuarterOf(std::string_view date);
    /// "Q{0} {1}" with the quarter of the year and the year.
    static std::string QuarterLabel(int quarter);

    /// Reads the custom file. False (logged) when it is missing or no releases table: the page then stays closed.
    bool Open();
    bool IsOpen() const { return _open; }

    /// The quarter buttons of the first view: up to the latest game's quarter, at least one, and those added.
    int QuarterCount() const { return _quarterCount; }
    /// One more quarter button.
    void AddQuarter() { ++_quarterCount; }
    /// The quarter whose games are on screen, or nothing in the first view.
    std::optional<int> SelectedQuarter() const { return _quarter; }
    /// Shows the games of a quarter, in list order.
    void OpenQuarter(int quarter);

    EditorTable<Row>& Rows() { return _rows; }
    const EditorTable<Row>& Rows() const { return _rows; }
    /// A new game of the selected quarter, dated the first day of its first month, rating 8, "Small", "all".
    /// Returns its row, the last shown.
    std::size_t AddGame();
    /// Sets the title, and the key to the title in lower case with each space an underscore.
    void SetTitle(std::size_t row, const std::string& title);
    /// Moves the size label on: "Small", "Medium", "AAA", then "Small" again.
    void CycleSize(std::size_t row);
    /// Moves the audience label on: "all", "kids", "adults", then "all" again.
    void CycleAudience(std::size_t row);
    /// The logo the editor opens on: the game's own, or, when it has none or one that cannot be read, first a default
    /// one drawn from its first filled theme input (a blank logo without one), which the game keeps.
    std::string LogoToEdit(std::size_t row);
    /// The theme the logo editor offers: the first filled theme input, or none.
    std::string LogoTheme(std::size_t row) const;
    /// A logo the editor confirmed. It stays on the game even when the quarter is left without applying it.
    void SetLogo(std::size_t row, const std::string& logo);
    /// Whether a shown row may be applied: title, key and developer filled, a real date inside the quarter, a
    /// rating, and at least one genre and one theme.
    bool CanApply(std::size_t row) const;
    /// The shown rows that may not be applied.
    std::vector<std::size_t> FailingRows() const;

    /// In the games of a quarter: applies them to the working list when every shown row passes (false otherwise)
    /// and goes back to the quarter buttons. In the quarter buttons: writes the file and closes the page; when the
    /// write fails the shell's save-error panel opens and the page stays open.
    bool Save();
    /// In the games of a quarter: back to the quarter buttons, dropping the quarter's edits. In the quarter
    /// buttons: closes the page without writing.
    void Reset();
    /// Closes the page without writing; the next opening reads the file again.
    void Close();

    /// The working list, in release order.
    const std::vector<CompanyGame>& Games() const { return _games; }

private:
    static Row RowOf(const CompanyGame& game);
    static CompanyGame GameOf(const Row& row);
    void SortByRelease();
    void UpdateQuarters();

    std::vector<CompanyGame> _games;
    EditorTable<Row> _rows;
    std::optional<int> _quarter;
    int _quarterCount = 1;
    bool _open = false;
};

} // namespace brannoch
