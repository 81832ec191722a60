#pragma once

#include "core/saves/SerializableDictionary.h"

#include <string>
#include <vector>

namespace brannoch {

/// What the studio knows of how things go together: every pairing of theme, genre, platform, audience, key
/// feature, prototyping feature and development aspect that it has learnt, written as two keys joined with ".".
/// A screen shows a compatibility only for a pairing in here. It also runs the analysis of a released game, which
/// teaches three pairings of it. One lives in the game scene; the queries are static and read its knowledge.
class AnalysisController {
public:
    static constexpr const char* FileKey = "analysis_data";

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

    AnalysisController();
    ~AnalysisController();
    AnalysisController(const AnalysisController&) = delete;
    AnalysisController& operator=(const AnalysisController&) = delete;

    static AnalysisController& Instance();
    static bool Exists();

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

    const SaveData& Data() const { return _data; }
    /// The whole record as a load or a test finds it.
    void SetData(SaveData data) { _data = std::move(data); }

private:
    static const SaveData* Known();

    SaveData _data;
};

} // namespace brannoch
