#pragma once

#include "core/utility/SoleInstance.h"
#include "development/history/HistoryGameFeaturePrefab.h"
#include "development/history/HistoryListViewGamePrefab.h"
#include "development/history/HistoryTexts.h"
#include "development/release/ReleaseStageController.h"
#include "interface/desktop/SubmenuOption.h"

#include <array>
#include <cstdint>
#include <optional>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

struct Game;

/// The "History" app: the studio's released games one at a time, newest first when it opens, with what they were
/// made of, what they scored and earned, the awards they won, their features, their weekly revenue and the
/// analysis of their rating, and a list of every game in six orders. Its launcher menu also leads to the engines
/// and the consoles histories. It keeps only the game shown and reads the company's list each time. One lives in
/// the game scene; the sale cards reach it to show a game whose sales ended.
class History : public SoleInstance<History, "a games history"> {
public:
    static constexpr const char* AppKey = "History";
    static constexpr const char* GamesOption = "history_games";
    static constexpr const char* EnginesOption = "history_engines";
    static constexpr const char* ConsolesOption = "history_consoles";

    /// Colours as 0xRRGGBBAA.
    static constexpr std::uint32_t SmallColour = 0xB9E1B9FF;
    static constexpr std::uint32_t MediumColour = 0xFFFF96FF;
    static constexpr std::uint32_t AaaColour = 0xFFC8C8FF;
    static constexpr std::uint32_t EmptyBarColour = 0xFFFFFF14;

    /// Everything the left page and the preview show of one game.
    struct Page {
        std::string counter;
        std::string title;
        bool audienceShown = false;
        std::string audienceText;
        /// 0 all, 1 kids, 2 adults: the one marker that is lit.
        int audienceMarker = 0;
        std::string sizeText;
        std::uint32_t sizeColour = SmallColour;
        std::array<std::uint32_t, 3> sizeBars { EmptyBarColour, EmptyBarColour, EmptyBarColour };
        std::string priceText;
        bool analysisShown = false;
        std::vector<std::string> themes;
        std::vector<std::string> genres;
        /// One tile per entry: a single platform, or for the last tile of a game on more than three platforms,
        /// the third one onward together.
        std::vector<std::vector<std::string>> platformTiles;
        std::string technologyText;
        std::string designText;
        float technologyBar = 0;
        float designBar = 0;
        std::array<float, 4> aspectBars {};
        bool awardsShown = false;
        std::string awardsText;
        std::string previewKey;
        bool previewAvailable = false;
        std::array<float, 10> stars {};
        std::string ratingText;
        /// Markup: the date pictogram and date, the profit in whole thousands, the copies sold.
        std::string statsText;
    };

    struct KeyFeature {
        std::string title;
        std::string icon;
    };

    struct Features {
        std::string engineName;
        bool engineShown = false;
        std::vector<KeyFeature> keyFeatures;
        std::vector<HistoryGameFeaturePrefab> rows;
    };

    using Statistics = HistoryTexts::Statistics;

    using AnalysisRow = ReleaseStageController::AnalysisRow;

    History();
    ~History();

    /// Something has been released or built: a game, an engine or a console.
    static bool CheckAvailability();
    /// The launcher's ways in, in order, each only when it has something to show: games, engines, consoles.
    static std::vector<SubmenuOption> GetSubmenu();

    /// The app has opened: it shows the newest game, or the one a sale card asked for. False without games.
    bool Open();
    /// Opens the app on the released game of that index, 0 the oldest (the newest for an index out of range).
    void OpenListGame(int index);
    /// Shows the released game of that index; false, and nothing changes, for an index out of range.
    bool GameListValueChanged(int id);
    /// A list row was clicked: shows the first released game of that title.
    bool OpenGameFromList(const std::string& title);
    /// Starts the shown game's analysis while the staff is free and it has none; false otherwise.
    bool AnalysisButtonClick();

    int Selected() const { return _game; }
    /// The next change shows without a fade: the app is opening or a sale card chose the game.
    bool InstantChange() const { return _instantChange; }
    const Game& SelectedGame() const;

    static bool CheckAvailable(const std::string& previewKey);
    /// The first theme, ".", the graphics technology.
    static std::string PreviewKey(const Game& game);
    static Page PageOf(int id);
    static Features FeaturesOf(const Game& game);
    /// None for a game that has earned nothing in any week.
    static std::optional<Statistics> StatisticsOf(const Game& game);
    static std::vector<int> SortedIds(int sort);
    static std::vector<HistoryListViewGamePrefab> ListRows(int sort);
    /// "Games released: 3".
    static std::string ListTitle();
    /// Section 0 lists the stored rating's inputs, any other its points by factor.
    static std::vector<AnalysisRow> AnalysisRows(const Game& game, int section);

    /// The shown game changed from outside the app's own controls.
    sigc::signal<void()> onChanged;

private:
    int _game = -1;
    bool _gameSelected = false;
    bool _instantChange = false;
    std::optional<int> _requested;
};

} // namespace brannoch
