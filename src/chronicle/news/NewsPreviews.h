#pragma once

#include "chronicle/news/NewPreviewData.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace brannoch {

/// The look of every kind of news in the news app, found by the item's type. A type listed twice keeps its later
/// look; a type without one is drawn in the plain look of the feed.
class NewsPreviews {
public:
    /// The game's own looks, one per kind of news.
    static const std::vector<NewPreviewData>& Styles();

    explicit NewsPreviews(const std::vector<NewPreviewData>& styles = Styles());

    const NewPreviewData& Get(const std::string& type) const;
    /// The look of `type` among the game's own.
    static const NewPreviewData& Style(const std::string& type);

private:
    std::unordered_map<std::string, NewPreviewData> _byType;
};

} // namespace brannoch
