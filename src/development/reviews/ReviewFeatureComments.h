#pragma once

#include "core/data/Game.h"
#include "core/saves/SerializableDictionary.h"
#include "development/reviews/ReviewSentences.h"

#include <cstdint>
#include <string>

namespace brannoch {

/// A critic's remarks on particular choices of the game, by remark key: new features, themes, genres and engine,
/// trends, anti-cheat, localisation, multiplayer, cloud features and the studio's own consoles.
class ReviewFeatureComments {
public:
    ReviewFeatureComments(ReviewSentences& sentences, const Game& game, std::int32_t stars)
        : _sentences(sentences)
        , _game(game)
        , _stars(stars)
    { }

    StringDictionary Write();

    /// The game's theme (or genre) that none of the company's released games had; empty when there is none.
    static std::string NewTheme(const Game& game);
    static std::string NewGenre(const Game& game);
    /// Whether the public has already seen the feature or graphics technology in the studio's releases.
    static bool Seen(const std::string& key);

private:
    void AddNewFeatureComment();
    void AddNewThemeComment();
    void AddNewEngineComment();
    void AddNewGenreComment();
    void AddTrendingGenreComment();
    void AddTrendingThemeComment();
    void AddAnticheatComment();
    void AddLocalizationComment();
    void AddMultiplayerComment();
    void AddCloudFeaturesComment();
    void AddCustomConsoleComment();

    ReviewSentences& _sentences;
    const Game& _game;
    std::int32_t _stars;
    StringDictionary _comments;
};

} // namespace brannoch
