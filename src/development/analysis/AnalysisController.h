#pragma once

#include "core/saves/SerializableDictionary.h"
#include "core/utility/SoleInstance.h"
#include "development/analysis/AnalysisFinding.h"

#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

class AnalysisServices;
struct Game;

/// What the studio knows of how things go together: every pairing of theme, genre, platform, audience, key
/// feature, prototyping feature and development aspect that it has learnt, written as two keys joined with ".".
/// A screen shows a compatibility only for a pairing in here. It also runs the analysis of a released game, which
/// teaches three pairings of it. One lives in the game scene; the queries are static and read its knowledge.
class AnalysisController
    : public SoleInstance<AnalysisController, "an analysis controller", SecondInstance::TakesOver> {
public:
    static constexpr const char* FileKey = "analysis_data";
    /// The technology without which no audience pairing is analysed.
    static constexpr const char* TargetAudienceTechnology = "target_audience";
    static constexpr int MaxAnalysisDays = 15;
    static constexpr int MinAnalysisDays = 3;
    /// An analysis reveals this many pairings.
    static constexpr std::size_t PairingsPerAnalysis = 3;

    struct SaveData {
        bool hasActiveAnalysis = false;
        std::string currentAnalysisGameTitle;
        /// The pairings chosen for the running analysis: kind to pair, at most three, in the order chosen.
        StringDictionary currentAnalysis;
        std::vector<std::string> themeAndGenreCombinations;
        std::vector<std::string> genreAndPlatformCombinations;
        std::vector<std::string> keyFeatureCombinations;
        std::vector<std::string> keyFeatureAndGenreCombinations;
        std::vector<std::string> genreAspectsImportance;
        std::vector<std::string> themeAndTargetAudienceCombinations;
        std::vector<std::string> platformAndTargetAudienceCombinations;
        std::vector<std::string> prototypingFeaturesCombinations;
        std::vector<std::string> prototypingFeatureGenreCombinations;

        bool operator==(const SaveData&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("hasActiveAnalysis", self.hasActiveAnalysis);
            field("currentAnalysisGameTitle", self.currentAnalysisGameTitle);
            field("currentAnalysis", self.currentAnalysis);
            field("themeAndGenreCombinations", self.themeAndGenreCombinations);
            field("genreAndPlatformCombinations", self.genreAndPlatformCombinations);
            field("keyFeatureCombinations", self.keyFeatureCombinations);
            field("keyFeatureAndGenreCombinations", self.keyFeatureAndGenreCombinations);
            field("genreAspectsImportance", self.genreAspectsImportance);
            field("themeAndTargetAudienceCombinations", self.themeAndTargetAudienceCombinations);
            field("platformAndTargetAudienceCombinations", self.platformAndTargetAudienceCombinations);
            field("prototypingFeaturesCombinations", self.prototypingFeaturesCombinations);
            field("prototypingFeatureGenreCombinations", self.prototypingFeatureGenreCombinations);
        }
    };

    /// Knowledge only: an analysis needs the studio's services.
    AnalysisController();
    /// `services` must outlive the controller.
    explicit AnalysisController(AnalysisServices& services);
    ~AnalysisController();

    // What the studio knows; every query is false without a game scene.
    static bool CheckThemeAndGenre(const std::string& theme, const std::string& genre);
    static bool CheckPlatformAndGenreCombination(const std::string& platform, const std::string& genre);
    static bool CheckThemeAndTargetAudience(const std::string& theme, const std::string& targetAudience);
    static bool CheckPlatformAndTargetAudience(const std::string& platform, const std::string& targetAudience);
    /// Either order of the two keys gives the same answer.
    static bool CheckKeyFeatures(const std::string& first, const std::string& second);
    static bool CheckGenreAndAspect(const std::string& genre, const std::string& aspect);
    /// Either order of the two keys gives the same answer.
    static bool CheckPrototypingFeatures(const std::string& feature1, const std::string& feature2);
    static bool CheckPrototypingFeatureAndGenre(const std::string& feature, const std::string& genre);

    // What a prototype teaches; a pairing already known is not added twice.
    static void AddPrototypingFeatures(const std::string& feature1, const std::string& feature2);
    static void AddPrototypingFeatureAndGenre(const std::string& feature, const std::string& genre);

    /// The two key-feature keys in ascending text order, joined with ".".
    static std::string KeyFeaturesPair(const std::string& first, const std::string& second);

    // The analysis of a released game.
    /// True while an analysis runs; false without a game scene.
    static bool HasActiveAnalysis();
    /// Starts the analysis of `game` as the side development process and chooses its three pairings. The caller
    /// checks that the studio is free and the game not analysed yet.
    void AnalyseGame(Game& game);
    /// How many days an analysis takes at this staff speed.
    static int AnalysisDays(float staffSpeed);
    /// The daily step: on the first day after the analysis's process ended, reveals its pairings.
    void DailyUpdate();

    // Markers: each is true when the pairing is not known yet, and then makes it the choice of its kind.
    bool CheckThemeAndGenreCombination(const std::string& theme, const std::string& genre);
    bool CheckGenreAndPlatformCombination(const std::string& genre, const std::string& platform);
    bool CheckKeyFeatureAndGenreCombination(const std::string& keyFeature, const std::string& genre);
    bool CheckGenreAndAspectCombination(const std::string& genre, const std::string& aspect);
    bool CheckThemeAndTargetAudienceCombination(const std::string& theme, const std::string& targetAudience);
    bool CheckPlatformAndTargetAudienceCombination(const std::string& platform, const std::string& targetAudience);

    /// The two halves of a stored pairing of `kind`. A key may hold a point itself (a console's title), so the pair
    /// is cut at the first point when it starts with a genre, at the last when it ends with a genre or an audience,
    /// and, for two key features, where both halves are key features.
    static std::pair<std::string, std::string> SplitPair(const std::string& kind, const std::string& pair);
    /// What a finished analysis shows of one chosen pairing.
    static AnalysisFinding DescribeFinding(const std::string& kind, const std::string& pair);

    // The results panel of the last finished analysis.
    /// Raised when an analysis has finished, with the game's title and the pairings it revealed. The results panel
    /// and the books' game analysis listen.
    sigc::signal<void(const std::string&, const std::vector<AnalysisFinding>&)>& AnalysisFinished()
    {
        return _analysisFinished;
    }
    /// Raised when the results panel is to close.
    sigc::signal<void()>& ResultsClosed() { return _resultsClosed; }
    const std::string& ResultsTitle() const { return _resultsTitle; }
    const std::vector<AnalysisFinding>& Results() const { return _results; }
    bool ResultsShown() const { return _analysisResultsShown; }
    /// The results panel has come in front.
    void MarkResultsShown() { _analysisResultsShown = !_results.empty(); }
    /// Closes the results panel: the operation behind its close control. It also closes by itself when the staff
    /// takes up new work.
    static void CloseAnalysisResults();

    /// Reads the knowledge of the loaded slot, or starts empty, and from then on writes it on every save. Throws
    /// RecordError for a record that cannot be read, changing nothing.
    void LoadData();
    void Save() const;

    const SaveData& Data() const { return _data; }
    /// The whole record as a load or a test finds it.
    void SetData(SaveData data) { _data = std::move(data); }

private:
    static const SaveData* Known();
    /// Marks `pair` as the choice of `kind` when `list` lacks it.
    bool MarkMissing(const std::vector<std::string>& list, const char* kind, const std::string& pair);
    void ChoosePairings(const Game& game);
    void FinishAnalysis();
    std::vector<std::string>& ListOf(const std::string& kind);
    void CloseWhenBusy();

    AnalysisServices* _services = nullptr;
    SaveData _data;
    std::string _resultsTitle;
    std::vector<AnalysisFinding> _results;
    bool _analysisResultsShown = false;
    sigc::signal<void(const std::string&, const std::vector<AnalysisFinding>&)> _analysisFinished;
    sigc::signal<void()> _resultsClosed;
    sigc::connection _saveConnection;
    sigc::connection _workConnection;
};

} // namespace brannoch
