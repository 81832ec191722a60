/*
 * Holds the table of looks for the kinds of news and finds one by type. Gradient and Picture build
 * the entries, Styles lists them, and the constructor indexes a list by type. Style answers from
 * one shared index that is built on first use, so a new kind only needs an entry in the list.
 */
#include "chronicle/news/NewsPreviews.h"

namespace brannoch {

namespace {
constexpr Color Rgb(int r, int g, int b)
{
    // Scales channels from 0 to 255 into 0 to 1, so 51 becomes 0.2; the colour is fully opaque.
    return { static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1.f };
}

NewPreviewData Gradient(const char* type, Color from, Color to, float angle, const char* icon = "")
{
    NewPreviewData style;
    style.newType = type;
    style.gradientColor1 = from;
    style.gradientColor2 = to;
    style.gradientAngle = angle;
    // Whether the kind has an icon follows from the key: leaving it out gives an empty one and
    // turns the icon off. The pointer is read here, so it must not be null.
    style.useIcon = *icon != '\0';
    style.iconKey = icon;
    return style;
}

NewPreviewData Picture(const char* type, const char* picture, Color from, Color to)
{
    // The colours are kept beside the picture; the angle is 0 and, with no key passed, the kind
    // has no icon.
    NewPreviewData style = Gradient(type, from, to, 0);
    style.usePreviewSprite = true;
    style.previewSpriteKey = picture;
    return style;
}
} // namespace

const std::vector<NewPreviewData>& NewsPreviews::Styles()
{
    // Platforms in blue, the player's own news in the warm colours, the rivals in teal and the world's troubles
    // as pictures of their own. Only the kinds whose items may come without an icon have one of their own: the
    // reading of an item prefers it to the item's.
    static const std::vector<NewPreviewData> styles {
        Gradient("platform_release", Rgb(34, 82, 160), Rgb(52, 170, 214), 30),
        Gradient("platform_support_ended", Rgb(52, 58, 92), Rgb(104, 112, 150), 30),
        Gradient("game_release", Rgb(168, 96, 30), Rgb(236, 176, 72), 45, "icon.star"),
        Gradient("player_console_release", Rgb(92, 48, 160), Rgb(210, 110, 200), 45, "icon.console"),
        Gradient("player_console_support_ended", Rgb(60, 44, 96), Rgb(128, 98, 150), 45, "icon.console"),
        Gradient("popular_genre", Rgb(178, 52, 96), Rgb(250, 130, 110), 60),
        Gradient("game_releases", Rgb(24, 66, 90), Rgb(46, 140, 150), 60),
        Gradient("game_awards", Rgb(120, 84, 20), Rgb(220, 180, 80), 45),
        Gradient("companies_new", Rgb(20, 96, 104), Rgb(60, 180, 150), 20),
        Gradient("company_went_bankrupt", Rgb(120, 30, 44), Rgb(200, 80, 80), 20),
        Gradient("rebranding", Rgb(70, 40, 150), Rgb(120, 140, 230), 70),
        Gradient("project_announcement", Rgb(150, 60, 130), Rgb(240, 120, 90), 45),
        Picture("catastrophe", "random_event.ecological_catastrophe", Rgb(90, 40, 30), Rgb(170, 90, 40)),
        Picture("crisis_ended", "random_event.finances", Rgb(30, 90, 70), Rgb(90, 190, 140)),
    };
    return styles;
}

NewsPreviews::NewsPreviews(const std::vector<NewPreviewData>& styles)
{
    for (const NewPreviewData& style : styles)
        _byType.insert_or_assign(style.newType, style);
}

const NewPreviewData& NewsPreviews::Get(const std::string& type) const
{
    // The fallback is static because a reference to it is returned. References to listed looks
    // point into `_byType` and last only as long as this object.
    static const NewPreviewData plain = Gradient("", Rgb(40, 46, 92), Rgb(70, 80, 140), 30);
    const auto found = _byType.find(type);
    return found == _byType.end() ? plain : found->second;
}

const NewPreviewData& NewsPreviews::Style(const std::string& type)
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned look.
    static const NewsPreviews previews;
    return previews.Get(type);
}

} // namespace brannoch
