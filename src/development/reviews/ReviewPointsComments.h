#pragma once

#include "core/data/Game.h"
#include "core/saves/SerializableDictionary.h"
#include "development/reviews/ReviewSentences.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace brannoch {

/// A critic's remarks on the rating's factor points and on how well the game's choices fit together, by remark key:
/// technology and design, the four aspects, bugs, themes, genres, platforms and audience, the sequel, a theme served
/// again, the graphics technology and the price.
class ReviewPointsComments {
public:
    ReviewPointsComments(ReviewSentences& sentences, const Game& game, std::int32_t stars)
        : _sentences(sentences)
        , _game(game)
        , _stars(stars)
    { }

    StringDictionary Write(const FloatDictionary& points);

private:
    void AddTechnologyOrGameplayComments(const std::string& key, float points);
    void AddGameAspectComments(const FloatDictionary& points, std::size_t aspect);
    void AddBugsComments(float polish);
    void AddThemeAndGenreComments();
    void AddPlatformAndGenreComments();
    void AddKeyFeaturesComment();
    void AddSequelComment(float points);
    void AddThemeAndTargetAudienceComments();
    void AddPlatformAndTargetAudienceComments();
    void AddThemeLastReleaseComments(float points);
    void AddGraphicsTechnologyComments();
    void AddPriceComments(float points);

    ReviewSentences& _sentences;
    const Game& _game;
    std::int32_t _stars;
    StringDictionary _comments;
};

} // namespace brannoch
