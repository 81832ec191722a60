/*
 * Checks logos held as JSON text: reading them into save data, writing them back, rewriting them
 * for another theme or game title, and the colour blend that goes with them. Each layer's value is
 * itself a string of JSON inside the logo's JSON, so two decodings are needed to reach a layer's
 * data: Read for the logo, then Set for the layer. The rewrite tests build layer strings with
 * small helpers, send the written logo through a rewrite and read the result back. Parsed values
 * are compared where only content counts, and exact strings where the input must come back
 * untouched.
 */
#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageSprite.h"
#include "interface/logo/CustomImageText.h"
#include "interface/logo/LogoColouring.h"

#include "core/text/FontsController.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace brannoch {

namespace {
using Logo = CustomImageController;
using Json = nlohmann::ordered_json;

std::string ImageLayer(const std::string& key)
{
    CustomImageSprite layer;
    layer.data.spriteKey = key;
    return layer.Get();
}

std::string TextLayer(const std::string& text)
{
    CustomImageText layer;
    layer.data.text = text;
    return layer.Get();
}

// Returns the texts of the text layers in their order and skips the other layers, so an index here
// is not an index into imageObjects. The logo is dereferenced without a check, so the caller must
// pass one that Read accepts.
std::vector<std::string> Texts(const std::string& logoJson)
{
    std::vector<std::string> texts;
    const auto logo = Logo::Read(logoJson);
    for (const auto& pair : logo->imageObjects) {
        CustomImageText layer;
        if (pair.key == Logo::TextLayer) {
            layer.Set(pair.value);
            texts.push_back(layer.data.text);
        }
    }
    return texts;
}

/// Collects the log for tests that expect a broken logo to be reported.
class LogLines {
public:
    LogLines()
    {
        // The sink holds this object's address, so the object must stay where it was built for as
        // long as the sink is installed. The destructor puts the earlier sink back, which means
        // nested collectors have to end in reverse order, as local objects do.
        _previous = Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogLines() { Log::SetSink(_previous); }
    // Holds lines of every level, since the sink ignores the level it is given.
    std::vector<std::string> lines;

private:
    Log::Sink _previous;
};
} // namespace

TEST(LogoTest, TheDefaultLogoIsTheThemePictureOnAnInvisibleSquareWithItsLayerAsTextInsideTheText)
{
    const Json logo = Json::parse(Logo::GetDefaultGameLogo("pirates"));
    EXPECT_EQ(logo["resolution"], Json::parse(R"({"x":1000,"y":1000})"));
    EXPECT_EQ(logo["backgroundSpriteKey"], "");
    EXPECT_EQ(logo["backgroundColors"], Json::parse(R"([{"r":1,"g":1,"b":1,"a":0}])"));
    EXPECT_EQ(logo["backgroundGradientAngle"], 0);
    ASSERT_EQ(logo["imageObjects"].size(), 1u);
    EXPECT_EQ(logo["imageObjects"][0]["key"], "image");
    // The layer has to be a string and not a nested object. On another type, get<std::string>() in
    // the next check would throw, so the test stops here first.
    ASSERT_TRUE(logo["imageObjects"][0]["value"].is_string());
    // ordered_json keeps members in document order and compares them in that order, so this also
    // pins the order in which the layer's members are written.
    EXPECT_EQ(Json::parse(logo["imageObjects"][0]["value"].get<std::string>()),
        Json::parse(R"({"position":{"x":0,"y":0},"scale":{"x":500,"y":500},"rotation":0,
            "spriteKey":"theme.pirates","colors":[{"r":1,"g":1,"b":1,"a":1}],"gradientAngle":0})"));
}

TEST(LogoTest, AStoredLogoReadsInEveryMemberAndWritesBackTheSame)
{
    // The layer is escaped once as a JSON string, and the quotes in its text are escaped once
    // more. Three backslashes and a quote in the logo become one backslash and a quote in the
    // layer, and a bare quote in the text that is read.
    const std::string stored
        = R"({"resolution":{"x":1000,"y":1000},"backgroundSpriteKey":"theme.space",)"
          R"("backgroundColors":[{"r":0.5,"g":0,"b":1,"a":1},{"r":0,"g":0.25,"b":0,"a":1}],)"
          R"("backgroundGradientAngle":45,"imageObjects":[{"key":"text","value":)"
          R"("{\"position\":{\"x\":-10,\"y\":300},\"scale\":{\"x\":800,\"y\":150},)"
          R"(\"rotation\":-15,\"colors\":[{\"r\":1,\"g\":0.8,\"b\":0,\"a\":1}],\"gradientAngle\":0,)"
          R"(\"text\":\"Star \\\"Raiders\\\"\",\"font\":2,\"style\":[true,false],\"alignment\":1}"}]})";
    const auto logo = Logo::Read(stored);
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->backgroundGradientAngle, 45);
    ASSERT_EQ(logo->imageObjects.size(), 1u);
    CustomImageText text;
    text.Set(logo->imageObjects[0].value);
    EXPECT_EQ(text.data.text, "Star \"Raiders\"");
    EXPECT_EQ(text.data.position, (Vector2Int { -10, 300 }));
    EXPECT_EQ(text.data.rotation, -15);
    EXPECT_EQ(text.FontIndex(), 2);
    EXPECT_TRUE(text.Bold());
    EXPECT_FALSE(text.Italic());
    // The stored alignment 1 is the value that draws as Left; the numbers 0, 3 and -1 are checked
    // further down to draw as Centre.
    EXPECT_EQ(text.DrawnAlignment(), CustomImageText::Alignment::Left);
    // Both sides are parsed first, so spacing and number spelling may differ, but a dropped, added
    // or reordered member would fail.
    EXPECT_EQ(Json::parse(Logo::Write(*logo)), Json::parse(stored));
}

TEST(LogoTest, ABrokenLogoIsLoggedAndDrawsNothing)
{
    // The first input is not JSON at all. The next two parse but have a zero or negative side in
    // their resolution, and the last has a string where the list of layers belongs.
    for (const std::string& broken : { std::string("{not json"), std::string(R"({"resolution":{"x":0,"y":1000}})"),
             std::string(R"({"resolution":{"x":1000,"y":-5}})"), std::string(R"({"imageObjects":"layers"})") }) {
        SCOPED_TRACE(broken);
        // A new collector for each input makes the count of one below apply to that input alone,
        // so reporting the same failure twice would fail too.
        LogLines log;
        EXPECT_FALSE(Logo::Read(broken));
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(LogoTest, ATextLayerNamingNoFontOrAShortStyleDrawsInTheDefaultFontAndNormalStyle)
{
    CustomImageText text;
    // Valid indexes run from 0 to the number of fonts less one, so the count itself is the first
    // one past the end. It is tested next to a negative and a very large index.
    for (const int font : { -1, FontsController::GetFontsNumber(), 1000000 }) {
        text.SetFont(font);
        EXPECT_EQ(text.FontIndex(), FontsController::DefaultFontIndex()) << font;
    }
    // A style needs both of its entries to count: with one entry the text is not bold, even though
    // that entry is true.
    text.data.style = { true };
    EXPECT_FALSE(text.Bold());
    EXPECT_FALSE(text.Italic());
    text.data.style = { true, true };
    EXPECT_TRUE(text.Bold() && text.Italic());
    for (const int other : { 0, 3, -1 }) {
        text.data.alignment = other;
        EXPECT_EQ(text.DrawnAlignment(), CustomImageText::Alignment::Centre);
    }
}

TEST(LogoTest, ANewThemeSwitchesOnlyThemePictures)
{
    Logo::SaveData logo;
    logo.backgroundSpriteKey = "theme.space";
    // The first layer is a theme picture and should change. The second has another kind of key,
    // the third has "theme." in the middle of its key and not at the start, and the fourth is a
    // text that merely reads like a theme key.
    logo.imageObjects = { { "image", ImageLayer("theme.space") }, { "image", ImageLayer("icon.star") },
        { "image", ImageLayer("icon.theme.space") }, { "text", TextLayer("theme.space") }, { "image", "" } };
    const auto themed = Logo::Read(Logo::ApplyThemeToLogoData(Logo::Write(logo), "robots"));
    ASSERT_TRUE(themed);
    EXPECT_EQ(themed->backgroundSpriteKey, "theme.robots");
    std::vector<std::string> keys;
    for (int i : { 0, 1, 2 }) {
        CustomImageSprite layer;
        layer.Set(themed->imageObjects.at(i).value);
        keys.push_back(layer.data.spriteKey);
    }
    EXPECT_EQ(keys, (std::vector<std::string> { "theme.robots", "icon.star", "icon.theme.space" }));
    // Compares the stored string itself, so a text layer that was decoded and written again with
    // different spelling would be noticed.
    EXPECT_EQ(themed->imageObjects[3].value, logo.imageObjects[3].value);
    EXPECT_EQ(themed->imageObjects[4].value, "");

    logo.backgroundSpriteKey = "";
    EXPECT_EQ(Logo::Read(Logo::ApplyThemeToLogoData(Logo::Write(logo), "robots"))->backgroundSpriteKey, "");
}

TEST(LogoTest, RewritesReturnTheirInputCharacterForCharacterWhenTheyCannotApply)
{
    // Takes the log for the length of the test, so reports about the broken inputs go here; their
    // number is not checked.
    LogLines log;
    // The uneven spacing is there to reveal a needless parse and rewrite, which would not
    // reproduce it.
    const std::string spaced = "{ \"resolution\": {\"x\": 1000, \"y\": 1000}, \"imageObjects\": [] }";
    // The logo parses, but the string inside its layer does not, so the failure only shows once a
    // rewrite decodes the layer. The whole input must then come back, not a half-changed logo.
    const std::string broken = R"({"imageObjects":[{"key":"text","value":"{oops"}]})";
    for (const std::string& input : { spaced, broken, std::string("not a logo") }) {
        SCOPED_TRACE(input);
        EXPECT_EQ(Logo::ApplyThemeToLogoData(input, ""), input);
        EXPECT_EQ(Logo::ReplaceGameTitleWithPlaceholder(input, ""), input);
        EXPECT_EQ(Logo::ApplyGameTitlePlaceholderToLogoData(input, ""), input);
    }
    EXPECT_EQ(Logo::ApplyThemeToLogoData("", "space"), "");
    EXPECT_EQ(Logo::ReplaceGameTitleWithPlaceholder("not a logo", "Title"), "not a logo");
    EXPECT_EQ(Logo::ReplaceGameTitleWithPlaceholder(broken, "Title"), broken);
    EXPECT_EQ(Logo::ApplyThemeToLogoData("not a logo", "space"), "not a logo");
    // A readable logo without layers has nowhere to put the placeholder and must also come back
    // exactly as it was.
    const std::string noLayers = R"({"resolution":{"x":1000,"y":1000}})";
    EXPECT_EQ(Logo::ReplaceGameTitleWithPlaceholder(noLayers, "Title"), noLayers);
}

TEST(LogoTest, TheTitleBecomesThePlaceholderOnlyWhereItIsTheWholeTextAndThePlaceholderTakesTheNextTitle)
{
    Logo::SaveData logo;
    // Only the first layer matches. The second has more text after the title, the third is a
    // picture whose key equals the title, and the fourth differs in case.
    logo.imageObjects = { { "text", TextLayer("Dragon Keep") }, { "text", TextLayer("Dragon Keep 2") },
        { "image", ImageLayer("Dragon Keep") }, { "text", TextLayer("dragon keep") } };
    const std::string preset = Logo::ReplaceGameTitleWithPlaceholder(Logo::Write(logo), "Dragon Keep");
    EXPECT_EQ(Texts(preset), (std::vector<std::string> { "{{GAME_TITLE}}", "Dragon Keep 2", "dragon keep" }));
    // Only the placeholder takes the new title, so the layers that were left alone by the first
    // rewrite stay alone in the second.
    const std::string sequel = Logo::ApplyGameTitlePlaceholderToLogoData(preset, "Dragon Keep III");
    EXPECT_EQ(Texts(sequel), (std::vector<std::string> { "Dragon Keep III", "Dragon Keep 2", "dragon keep" }));
    EXPECT_EQ(Logo::Read(sequel)->imageObjects[2].value, logo.imageObjects[2].value);
}

TEST(LogoTest, APictureAsALogoTakesItsProportionOfTheCanvasTruncated)
{
    // The side is the proportion of a 1000 canvas with the fraction cut off: 0.3337 gives 333.7
    // and so 333, where rounding would give 334.
    for (const auto& [proportion, side] : std::vector<std::pair<float, int>> { { 0.75f, 750 }, { 0.3337f, 333 } }) {
        const auto logo = Logo::Read(Logo::SpriteLogo("icon.star", proportion));
        CustomImageSprite layer;
        layer.Set(logo->imageObjects.at(0).value);
        EXPECT_EQ(layer.data.scale, (Vector2Int { side, side }));
        EXPECT_EQ(layer.data.position, (Vector2Int { 0, 0 }));
        EXPECT_EQ(layer.data.spriteKey, "icon.star");
        EXPECT_EQ(logo->backgroundColors.at(0).a, 0.0f);
    }
}

TEST(LogoTest, FourColoursBlendFromTheCornersClockwiseFromBottomLeft)
{
    // With x to the right and y upwards, the order is bottom left, top left, top right, bottom
    // right. In the middle each corner weighs a quarter, so red is (1 + 0 + 0 + 1) / 4 = 0.5 and
    // alpha is (1 + 1 + 1 + 0) / 4 = 0.75.
    const std::vector<Color> corners { { 1, 0, 0, 1 }, { 0, 1, 0, 1 }, { 0, 0, 1, 1 }, { 1, 1, 1, 0 } };
    EXPECT_EQ(LogoColouring::ColourAt(corners, 0, 0, 0), corners[0]);
    EXPECT_EQ(LogoColouring::ColourAt(corners, 0, 0, 1), corners[1]);
    EXPECT_EQ(LogoColouring::ColourAt(corners, 0, 1, 1), corners[2]);
    EXPECT_EQ(LogoColouring::ColourAt(corners, 0, 1, 0), corners[3]);
    const Color middle = LogoColouring::ColourAt(corners, 0, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.a, 0.75f);
}

TEST(LogoTest, TwoColoursRunAlongTheAngleWithTheFirstAtTheTopAtZeroDegrees)
{
    const std::vector<Color> two { { 1, 1, 1, 1 }, { 0, 0, 0, 1 } };
    struct Case {
        int angle;
        float x, y, expected;
    };
    // The first colour is white, so the red value shows how much of it is present. It sits at the
    // top for 0 degrees, right for 90, left for -90 and bottom for 180. At 0 degrees x has no
    // effect, so the point (0.3, 0.75) gives 0.75.
    for (const Case& c :
        std::vector<Case> { { 0, 0.5f, 1, 1 }, { 0, 0.5f, 0, 0 }, { 90, 1, 0.5f, 1 }, { 90, 0, 0.5f, 0 },
            { -90, 0, 0.5f, 1 }, { 180, 0.5f, 0, 1 }, { 45, 1, 1, 1 }, { 0, 0.3f, 0.75f, 0.75f } }) {
        EXPECT_NEAR(LogoColouring::ColourAt(two, c.angle, c.x, c.y).r, c.expected, 1e-5f)
            << c.angle << " at " << c.x << ", " << c.y;
    }
    // A single colour has nothing to blend with and comes back exactly, whatever the angle and the
    // point.
    EXPECT_EQ(LogoColouring::ColourAt(std::vector<Color> { { 0.2f, 0.4f, 0.6f, 0.8f } }, 30, 0.1f, 0.9f),
        (Color { 0.2f, 0.4f, 0.6f, 0.8f }));
}

} // namespace brannoch
