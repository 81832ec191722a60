#pragma once

#include "core/company/PlayerConsole.h"
#include "core/utility/SoleInstance.h"
#include "development/consoles/rating/ConsoleRatingController.h"
#include "development/history/HistoryGameFeaturePrefab.h"
#include "development/history/HistoryTexts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The consoles the player has released, paged through one at a time, newest first when it opens: each console's
/// technology, design and hardware against the studio's best, its rating, dates, money and awards; from there its
/// features, its weekly revenue, a sortable list of all consoles and its rating analysis. It keeps nothing but the
/// console shown and reads the company's list each time it opens. One lives in the game scene.
class ConsolesHistory : public SoleInstance<ConsolesHistory, "a consoles history"> {
public:
    /// What the details view shows of one console.
    struct Details {
        std::string title;
        std::string counter;
        std::string technologyText;
        std::string designText;
        float technologyBar = 0;
        float designBar = 0;
        std::array<float, 4> aspectBars {};
        std::array<float, 10> stars {};
        std::string ratingText;
        std::string statsText;
        /// Empty when the console has won nothing.
        std::string awardsText;
    };

    /// A row of the features view, the same as the games history's.
    using FeatureRow = HistoryGameFeaturePrefab;

    struct Features {
        std::vector<FeatureRow> rows;
        /// The graphics technologies come first; the title heads the rows after them, when there are any.
        std::size_t graphicsRows = 0;
        bool showTitle = false;
    };

    using Statistics = HistoryTexts::Statistics;

    using AnalysisRow = ConsoleRatingController::AnalysisRow;

    ConsolesHistory();
    ~ConsolesHistory();

    /// There is something to show: at least one released console.
    static bool Available();
    /// Opens on the newest console; false when there is none.
    bool OpenConsolesHistory();
    /// Opens on the console with that index (the newest for an index out of range); false when there is none.
    bool OpenListConsole(int id);
    /// Shows the console with that index; false, and nothing changes, for an index out of range.
    bool ConsolesListItemChanged(int id);
    /// The index of the first console with that title; none when there is none.
    static std::optional<int> FindByTitle(const std::string& title);
    /// Jumps to the console clicked in the list.
    bool OpenConsoleFromList(const std::string& title);

    /// Asks the view to open on the console with that index (a click on the notice of its ended sales).
    void RequestOpenListConsole(int id) { onOpenRequested.emit(id); }

    int Selected() const { return _selected; }
    const PlayerConsole& SelectedConsole() const;

    static Details DetailsOf(int id);
    static Features FeaturesOf(const PlayerConsole& console);
    /// None for a console that has earned nothing yet.
    static std::optional<Statistics> StatisticsOf(const PlayerConsole& console);
    /// The company's console indexes in the order of that sort; ties keep the release order.
    static std::vector<int> SortedIds(int sort);
    /// "Consoles released: 3".
    static std::string ListTitle();
    /// Section 0 lists the stored rating's inputs, any other its points with their bounds.
    static std::vector<AnalysisRow> AnalysisRows(const PlayerConsole& console, int section);
    /// "7.5 / 10".
    static std::string RatingText(float rating);
    static std::string AwardsText(const PlayerConsole& console);

    /// The view should open on that console.
    sigc::signal<void(int)> onOpenRequested;

private:
    int _selected = -1;
};

} // namespace brannoch
