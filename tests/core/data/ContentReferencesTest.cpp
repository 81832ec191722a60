#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <cctype>
#include <fmt/ranges.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace brannoch {

namespace {
/// What the resources hold: the sprite and sound keys, and the families ("icon", "rating") that tell a key from
/// any other dotted word in the data and the code.
struct Assets {
    std::set<std::string> sprites;
    std::set<std::string> sounds;
    std::set<std::string> spriteFamilies;
    std::set<std::string> soundFamilies;
};

/// The assets that the data and the code name, each with one file that names it.
struct Named {
    std::map<std::string, std::string> sprites;
    std::map<std::string, std::string> sounds;
};

std::string FamilyOf(const std::string& key)
{
    const auto dot = key.find('.');
    return dot == std::string::npos ? std::string() : key.substr(0, dot);
}

Assets ReadAssets()
{
    Assets assets;
    // Families that the logo editor and the event dialog look up by prefix, even before a first picture exists.
    assets.spriteFamilies = { "logo_shape", "logo_background", "random_event" };
    for (const fs::path& file : FileSystem::Current().ListFiles(Paths::Resources() / "Sprites"))
        if (file.extension() == ".svg" || file.extension() == ".png") {
            assets.sprites.insert(file.stem().string());
            assets.spriteFamilies.insert(FamilyOf(file.stem().string()));
        }
    for (const fs::path& file : FileSystem::Current().ListFiles(Paths::Resources() / "Sounds"))
        if (file.extension() == ".wav") {
            assets.sounds.insert(file.stem().string());
            if (const std::string family = FamilyOf(file.stem().string()); !family.empty())
                assets.soundFamilies.insert(family);
        }
    assets.spriteFamilies.erase("");
    return assets;
}

bool IsKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

/// A key names an asset of a family when it reads "family.name"; a key that ends in "_" or "." is the start of
/// a key that the code completes ("character.male_" + number), and shows nothing by itself.
bool IsKeyOf(const std::set<std::string>& families, const std::string& key)
{
    const auto dot = key.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == key.size() || key.find('.', dot + 1) != std::string::npos)
        return false;
    if (key.front() < 'a' || key.front() > 'z' || key.back() == '_')
        return false;
    for (const char c : key)
        if (c != '.' && !IsKeyCharacter(c))
            return false;
    return families.count(FamilyOf(key)) > 0;
}

/// The quoted word of key characters that starts at `at` after any spaces, and where it ends; none when the text
/// there is no such literal (a variable, an expression, a sentence).
std::optional<std::pair<std::string, std::size_t>> LiteralAt(const std::string& text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    if (at >= text.size() || text[at] != '"')
        return std::nullopt;
    std::size_t end = at + 1;
    while (end < text.size() && (IsKeyCharacter(text[end]) || text[end] == '.'))
        ++end;
    if (end >= text.size() || text[end] != '"' || end == at + 1)
        return std::nullopt;
    return std::pair { text.substr(at + 1, end - at - 1), end + 1 };
}

void ScanValue(const nlohmann::ordered_json& value, const Assets& assets, const std::string& where, Named& named)
{
    if (value.is_structured()) {
        for (const auto& item : value)
            ScanValue(item, assets, where, named);
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (IsKeyOf(assets.spriteFamilies, text))
            named.sprites.emplace(text, where);
        if (IsKeyOf(assets.soundFamilies, text))
            named.sounds.emplace(text, where);
    }
}

/// The sprite keys a source file spells out as literals, and the sounds it hands to the players of sounds.
void ScanCode(const std::string& text, const Assets& assets, const std::string& where, Named& named)
{
    for (std::size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at)) {
        const auto literal = LiteralAt(text, at);
        if (!literal) {
            ++at;
            continue;
        }
        if (IsKeyOf(assets.spriteFamilies, literal->first))
            named.sprites.emplace(literal->first, where);
        if (IsKeyOf(assets.soundFamilies, literal->first))
            named.sounds.emplace(literal->first, where);
        at = literal->second;
    }
    // A sound goes by its bare name, so only where it is played or set does a literal name one.
    const auto startsWord = [&](std::size_t at) {
        return at == 0 || !(IsKeyCharacter(text[at - 1]) || std::isupper(static_cast<unsigned char>(text[at - 1])));
    };
    for (const std::string_view call : { "PlaySound(", "play(", "soundAfter(" })
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1))
            if (startsWord(at))
                if (const auto literal = LiteralAt(text, at + call.size()))
                    named.sounds.emplace(literal->first, where);
    for (std::size_t at = text.find("sound"); at != std::string::npos; at = text.find("sound", at + 1)) {
        std::size_t after = at + 5;
        while (after < text.size() && text[after] == ' ')
            ++after;
        if (startsWord(at) && after < text.size() && (text[after] == ':' || text[after] == '='))
            if (const auto literal = LiteralAt(text, after + 1))
                named.sounds.emplace(literal->first, where);
    }
}

void ScanTree(const fs::path& folder, const std::function<void(const fs::path&)>& visit)
{
    for (const fs::path& file : FileSystem::Current().ListFiles(folder))
        visit(file);
    for (const fs::path& child : FileSystem::Current().ListDirectories(folder))
        ScanTree(child, visit);
}

std::vector<std::string> Missing(const std::map<std::string, std::string>& named, const std::set<std::string>& present)
{
    std::vector<std::string> missing;
    for (const auto& [key, where] : named)
        if (!present.count(key))
            missing.push_back(key + " (" + where + ")");
    return missing;
}

Assets SmallAssets()
{
    return { { "icon.money", "logo.korveld" }, { "click", "rating.9" }, { "icon", "logo", "random_event" },
        { "rating" } };
}
} // namespace

TEST(ContentReferences, TheScanFindsTheKeysOfSpritesAndSoundsWhereverTheCodeNamesThem)
{
    const Assets assets = SmallAssets();
    struct Case {
        std::string code;
        std::set<std::string> sprites;
        std::set<std::string> sounds;
    };
    const std::vector<Case> cases {
        { R"(tile.icon = "icon.money"; other = "icon.gone";)", { "icon.money", "icon.gone" }, {} },
        { R"(Icon { key: "random_event.office_fire" })", { "random_event.office_fire" }, {} },
        // Dotted words of no sprite family, and the starts of keys that the code completes, are no sprites.
        { R"(Cap("rating_category_info." + key); "character.male_" + n; "fmt.format"; "logo.")", {}, {} },
        { R"(AudioController::PlaySound("click"); Feedback.play("boom", 1, 1); soundAfter("hiss", 0.2))", {},
            { "click", "boom", "hiss" } },
        { R"(std::string sound = "whoosh"; ButtonToggle { sound: "tick" } return "rating.11";)", {},
            { "whoosh", "tick", "rating.11" } },
    };
    for (const Case& c : cases) {
        Named named;
        ScanCode(c.code, assets, "here", named);
        std::set<std::string> sprites, sounds;
        for (const auto& [key, where] : named.sprites)
            sprites.insert(key);
        for (const auto& [key, where] : named.sounds)
            sounds.insert(key);
        EXPECT_EQ(sprites, c.sprites) << c.code;
        EXPECT_EQ(sounds, c.sounds) << c.code;
    }

    Named named;
    ScanValue(nlohmann::ordered_json::parse(R"({"logo": "logo.korveld", "list": [{"icon": "icon.lost"}],
        "title": "Mr. Smith", "key": "space", "sound": "rating.9"})"),
        assets, "table", named);
    EXPECT_EQ(Missing(named.sprites, assets.sprites), std::vector<std::string> { "icon.lost (table)" });
    EXPECT_TRUE(Missing(named.sounds, assets.sounds).empty());
}

TEST(ContentReferences, EverySpriteAndSoundThatTheDataOrTheCodeNamesIsInTheResources)
{
    const Assets assets = ReadAssets();
    ASSERT_FALSE(assets.sprites.empty());
    ASSERT_FALSE(assets.sounds.empty());
    Named named;

    ScanTree(Paths::Resources() / "GameData", [&](const fs::path& file) {
        if (file.extension() == ".json")
            ScanValue(nlohmann::ordered_json::parse(FileSystem::Current().ReadFile(file)), assets,
                file.filename().string(), named);
    });
    // A language file names pictures only in its texts; its ids are text keys, whatever their form.
    ScanTree(Paths::Resources() / "Languages", [&](const fs::path& file) {
        if (file.extension() != ".json")
            return;
        const auto language = nlohmann::ordered_json::parse(FileSystem::Current().ReadFile(file));
        for (const auto& entry : language.at("values"))
            ScanValue(entry.at("value"), assets, file.filename().string(), named);
    });

    const fs::path sources = fs::path(BRANNOCH_SOURCE_RESOURCES).parent_path() / "src";
    ASSERT_TRUE(FileSystem::Current().IsDirectory(sources));
    ScanTree(sources, [&](const fs::path& file) {
        static const std::set<std::string> code { ".cpp", ".h", ".qml", ".js" };
        if (code.count(file.extension().string()))
            ScanCode(FileSystem::Current().ReadFile(file), assets, file.filename().string(), named);
    });
    // The scan must see the keys it guards, or a change of form would pass it silently.
    ASSERT_TRUE(named.sprites.count("logo.korveld"));
    ASSERT_TRUE(named.sounds.count("success"));

    const std::vector<std::string> sprites = Missing(named.sprites, assets.sprites);
    EXPECT_TRUE(sprites.empty()) << "no picture for: " << fmt::format("{}", fmt::join(sprites, ", "));
    const std::vector<std::string> sounds = Missing(named.sounds, assets.sounds);
    EXPECT_TRUE(sounds.empty()) << "no sound for: " << fmt::format("{}", fmt::join(sounds, ", "));
}

} // namespace brannoch
