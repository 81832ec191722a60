/*
 * Checks LanguageController in two parts. The first runs it on small language files held in memory
 * and follows lookups, the fallback to English, switching and texts added by mods. The second
 * leaves those files aside and compares the shipped translations with the shipped English texts.
 * The controller and the settings are reached through static calls, so the fixture clears both
 * before a test. It also puts the file system back afterwards, because the second part reads the
 * real files through FileSystem::Current.
 */
#include "core/text/LanguageController.h"
#include "core/saves/SavesController.h"
#include "menu/settings/LanguageSelectionPanel.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace brannoch {

namespace {
/// Language files held in memory, by their name below the resources' "Languages" folder.
class LanguageFiles final : public FileSystem {
public:
    void Add(const std::string& name, std::string text) { _files[Path(name)] = std::move(text); }
    static fs::path Path(const std::string& name) { return Paths::Resources() / "Languages" / (name + ".json"); }

    std::string ReadFile(const fs::path& path) override
    {
        const auto it = _files.find(path);
        if (it == _files.end())
            throw IoError("no such file: " + path.string());
        return it->second;
    }
    bool Exists(const fs::path& path) override { return _files.count(path) > 0; }
    // Unlike Add, this takes a full path, so a file outside the Languages folder can be stored
    // too, as the mod test does.
    void ReplaceFile(const fs::path& path, std::string_view content) override { _files[path] = content; }
    // From here on nothing has an effect: a removed file stays, and folders look empty.
    void RemoveFile(const fs::path&) override { }
    void MoveFile(const fs::path&, const fs::path&) override { }
    void CopyFile(const fs::path&, const fs::path&) override { }
    void CreateDirectories(const fs::path&) override { }
    void RemoveDirectory(const fs::path&) override { }
    bool IsDirectory(const fs::path&) override { return false; }
    std::vector<fs::path> ListFiles(const fs::path&) override { return {}; }
    std::vector<fs::path> ListDirectories(const fs::path&) override { return {}; }

private:
    std::map<fs::path, std::string> _files;
};

/// Ends a listener with the test.
struct Listening {
    sigc::connection connection;
    // The listeners count into a local variable by reference. Being declared after that variable,
    // this object is destroyed first and cuts the connection in time.
    ~Listening() { connection.disconnect(); }
};

class LanguageControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The id twice occurs two times and empty has an empty text; the German table has neither,
        // so both can also test the fallback.
        files.Add("en",
            R"({"values":[{"id":"hello","value":"hello"},{"id":"empty","value":""},)"
            R"({"id":"twice","value":"first"},{"id":"twice","value":"last"}]})");
        files.Add("de", R"({"values":[{"id":"hello","value":"hallo"}]})");
        FileSystem::Install(&files);
        saves.ReplaceSettings({}, true);
        // Comes after the settings are cleared, so that the language of an earlier test cannot
        // carry over.
        LanguageController::Reset();
        LanguageController::SetCrashReportKeySink(
            [this](const std::string& key, const std::string& value) { crashKeys[key] = value; });
    }
    void TearDown() override
    {
        LanguageController::SetCrashReportKeySink({});
        LanguageController::Reset();
        FileSystem::Install(nullptr);
    }

    LanguageFiles files;
    SavesController saves;
    std::map<std::string, std::string> crashKeys;
};
} // namespace

TEST_F(LanguageControllerTest, LooksUpKeysInTheChosenLanguage)
{
    EXPECT_EQ(LanguageController::GetString("hello"), "hello");
    EXPECT_EQ(LanguageController::GetCapString("hello"), "Hello");
    EXPECT_EQ(LanguageController::GetCapStringBold("hello"), "<b>Hello</b>");
    EXPECT_EQ(LanguageController::Localize("hello", false), "hello");
    // When an id occurs more than once in a plain table, the last text wins.
    EXPECT_EQ(LanguageController::GetString("twice"), "last");
    EXPECT_EQ(LanguageController::GetCapString("empty"), "");
    // An unknown key is returned as its own text.
    EXPECT_EQ(LanguageController::GetString("nowhere"), "nowhere");
    EXPECT_EQ(LanguageController::GetCapString("nowhere"), "Nowhere");

    int changes = 0;
    const Listening listening { LanguageController::LANGUAGE_CHANGED_EVENT().connect([&] { ++changes; }) };
    LanguageController::SelectLanguage("de");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LanguageController::GetString("hello"), "hallo");
    EXPECT_EQ(SavesController::GetStringSetting("language", ""), "de");
    EXPECT_EQ(crashKeys["language"], "de");
}

TEST_F(LanguageControllerTest, StartsInTheStoredLanguage)
{
    // Set after Reset has run, yet it counts: the controller reads the stored language when it is
    // first used.
    SavesController::SetStringSetting("language", "de");
    files.Add("Tutorial/de", R"({"values":[{"id":"step","value":"Schritt"}]})");
    // This is the first call, so loading a custom table must find out the language by itself. The
    // id step exists in the German file alone, and at() would throw without it.
    EXPECT_EQ(LanguageController::LoadCustomLocalizationFile("Tutorial/").at("step"), "Schritt");
    EXPECT_EQ(LanguageController::GetString("hello"), "hallo");
    EXPECT_EQ(LanguageController::CurrentLanguage(), "de");
}

TEST_F(LanguageControllerTest, AMissingLanguageShowsKeys)
{
    int changes = 0;
    const Listening listening { LanguageController::LANGUAGE_CHANGED_EVENT().connect([&] { ++changes; }) };
    LanguageController::SelectLanguage("xx");
    EXPECT_EQ(LanguageController::GetString("hello"), "hello");
    // This line is the one that tells, since hello reads the same as a key and as an English text:
    // with a fallback to English, twice would give last.
    EXPECT_EQ(LanguageController::GetString("twice"), "twice");
    // The choice is stored even though its file is missing, but listeners are not told.
    EXPECT_EQ(SavesController::GetStringSetting("language", ""), "xx");
    EXPECT_EQ(changes, 0);
}

TEST_F(LanguageControllerTest, CustomTablesFallBackToEnglish)
{
    files.Add("News/_en", R"({"values":[{"id":"launch","value":"A launch"},{"id":"launch","value":"Launched"}]})");
    // A file of nothing but white space counts as having no texts, so English is used.
    files.Add("News/de", "  \n");
    files.Add("Tutorial/de", R"({"values":[{"id":"step","value":"Schritt"}]})");
    files.Add("Tutorial/_en", R"({"values":[{"id":"step","value":"Step"}]})");
    LanguageController::SelectLanguage("de");

    const auto news = LanguageController::LoadCustomLocalizationFile("News/");
    EXPECT_EQ(news.at("launch"), "Launched");
    EXPECT_EQ(LanguageController::LoadCustomLocalizationFile("Tutorial/").at("step"), "Schritt");
    EXPECT_TRUE(LanguageController::LoadCustomLocalizationFile("Reviews/").empty());
    EXPECT_TRUE(LanguageController::LoadCustomLocalizationFile("Tutorial/", false).empty());
}

TEST_F(LanguageControllerTest, ATextTheLanguageLacksIsReadInEnglish)
{
    LanguageController::SelectLanguage("de");
    EXPECT_EQ(LanguageController::GetString("hello"), "hallo");
    EXPECT_EQ(LanguageController::GetString("twice"), "last");
    // An English text counts as present, and so does one that is empty.
    EXPECT_TRUE(LanguageController::HasString("empty"));
    EXPECT_EQ(LanguageController::GetString("nowhere"), "nowhere");

    files.Add("News/_en", R"({"values":[{"id":"launch","value":"A launch"},{"id":"crash","value":"A crash"}]})");
    files.Add("News/de", R"({"values":[{"id":"launch","value":"Ein Start"},{"id":"launch","value":"Gestartet"}]})");
    const auto news = LanguageController::LoadCustomLocalizationFile("News/");
    EXPECT_EQ(news.at("launch"), "Gestartet");
    // The tables are merged id by id: launch is taken from German, and crash, which German lacks,
    // from English.
    EXPECT_EQ(news.at("crash"), "A crash");

    // An id's variants come from one language only.
    files.Add("Reviews/_en",
        R"({"values":[{"id":"great","value":"a"},{"id":"great","value":"b"},{"id":"poor","value":"p"}]})");
    // German has one variant of great where English has two; mixing them would give three.
    files.Add("Reviews/de", R"({"values":[{"id":"great","value":"toll"}]})");
    const auto reviews = LanguageController::LoadMultipleVariantsLocalizationFile("Reviews/");
    EXPECT_EQ(reviews.at("great"), (std::vector<std::string> { "toll" }));
    EXPECT_EQ(reviews.at("poor"), (std::vector<std::string> { "p" }));
}

TEST_F(LanguageControllerTest, VariantTablesKeepEveryTextOfAnId)
{
    files.Add("Reviews/_en",
        R"({"values":[{"id":"great","value":"a"},{"id":"poor","value":"p"},{"id":"great","value":"b"},)"
        R"({"id":"great","value":"c"}]})");
    const auto reviews = LanguageController::LoadMultipleVariantsLocalizationFile("Reviews/");
    // File order is kept, even with another id in between. A plain table would keep just c.
    EXPECT_EQ(reviews.at("great"), (std::vector<std::string> { "a", "b", "c" }));
    EXPECT_EQ(reviews.at("poor"), (std::vector<std::string> { "p" }));
}

TEST_F(LanguageControllerTest, ModTextsLastUntilTheLanguageChanges)
{
    const fs::path modFile = Paths::DataFolder() / "Mods" / "m" / "en.json";
    // A mod lists its keys and values separately, and they are paired by position: hello gets hi
    // there, replacing the shipped text.
    files.ReplaceFile(modFile, R"({"keys":["hello","mod_item"],"values":["hi there","Gadget"]})");
    LanguageController::AddLocalizationFile(modFile.string());
    EXPECT_EQ(LanguageController::GetString("hello"), "hi there");
    EXPECT_EQ(LanguageController::GetString("mod_item"), "Gadget");

    LanguageController::AddLocalizationStrings({ "extra" }, { "Extra" });
    EXPECT_EQ(LanguageController::GetString("extra"), "Extra");
    EXPECT_THROW(LanguageController::AddLocalizationStrings({ "a", "b" }, { "A" }), std::invalid_argument);

    files.ReplaceFile(modFile, "{ broken");
    EXPECT_ANY_THROW(LanguageController::AddLocalizationFile(modFile.string()));

    // Choosing the language already in use is enough to load its table afresh, so texts from mods
    // have to be added again afterwards.
    LanguageController::SelectLanguage("en");
    EXPECT_EQ(LanguageController::GetString("hello"), "hello");
    EXPECT_EQ(LanguageController::GetString("mod_item"), "mod_item");
}

namespace {
/// The texts of a shipped language file by id, every variant in file order.
std::map<std::string, std::vector<std::string>> ShippedTexts(const std::string& name)
{
    const auto file
        = nlohmann::json::parse(FileSystem::Current().ReadFile(Paths::Resources() / "Languages" / (name + ".json")));
    std::map<std::string, std::vector<std::string>> texts;
    for (const auto& entry : file.at("values"))
        texts[entry.at("id").get<std::string>()].push_back(entry.at("value").get<std::string>());
    return texts;
}

/// What a translation must carry over unchanged: placeholders, markup tags and line breaks, as often as they occur.
std::multiset<std::string> Tokens(const std::string& text)
{
    // The multiset ignores order, so a translation may move its placeholders, but it does count
    // them: a text with {0} twice does not match one that has it once.
    static const std::regex token(R"(\{\d+\}|<[^>]*>|\n)");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

/// The translations the language picker offers: every language but English.
std::vector<std::string> OfferedTranslations()
{
    std::vector<std::string> keys;
    for (const LanguageSelectionPanel::Language& language : LanguageSelectionPanel::Languages()) {
        if (language.key != "en")
            keys.push_back(language.key);
    }
    return keys;
}
} // namespace

/// Each offered translation ships every table English has, with every variant and the same tokens.
class ShippedLanguages : public testing::TestWithParam<std::string> { };

TEST_P(ShippedLanguages, SayEverythingEnglishSaysWithTheSameTokens)
{
    const std::string language = GetParam();
    const std::vector<std::string> folders { "", "ConsoleReviews/", "News/", "RandomEvents/", "Reviews/", "Tutorial/" };
    for (const std::string& folder : folders) {
        // English is called en in the main folder but _en in the others, so News/_en is compared
        // with News/de.
        const std::string englishFile = folder + (folder.empty() ? "en" : "_en");
        const std::string translatedFile = folder + language;
        const auto english = ShippedTexts(englishFile);
        const auto translated = ShippedTexts(translatedFile);
        // Without this, an empty English table would leave the loop below nothing to compare.
        ASSERT_FALSE(english.empty()) << englishFile;
        for (const auto& [id, texts] : english) {
            const auto found = translated.find(id);
            if (found == translated.end()) {
                ADD_FAILURE() << translatedFile << " lacks " << id;
                continue;
            }
            // Checked first because the loop below reads both lists with the same index.
            if (found->second.size() != texts.size()) {
                ADD_FAILURE() << translatedFile << ": " << found->second.size() << " variants of " << id
                              << ", English has " << texts.size();
                continue;
            }
            for (std::size_t i = 0; i < texts.size(); ++i) {
                EXPECT_EQ(Tokens(found->second[i]), Tokens(texts[i])) << translatedFile << ": " << id << " #" << i;
                // Tokens cannot see this, because an empty text and one without tokens give the
                // same empty set.
                EXPECT_EQ(found->second[i].empty(), texts[i].empty()) << translatedFile << ": " << id << " #" << i;
            }
        }
        // The loop above starts from the English ids, so it would overlook one that a translation
        // kept after English dropped or renamed it.
        for (const auto& [id, texts] : translated)
            EXPECT_TRUE(english.contains(id)) << translatedFile << " has " << id << ", which English does not";
    }
}

// The key becomes part of the test's name, where GoogleTest accepts letters, digits and
// underscores; a key with a hyphen would need to be rewritten here.
INSTANTIATE_TEST_SUITE_P(EveryTranslation, ShippedLanguages, testing::ValuesIn(OfferedTranslations()),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ShippedLanguagesList, GermanAndSpanishAreOfferedAsMachineTranslations)
{
    std::vector<std::pair<std::string, bool>> offered;
    for (const LanguageSelectionPanel::Language& language : LanguageSelectionPanel::Languages())
        offered.emplace_back(language.key, language.isAi);
    // Order counts as well, so a new language or a changed flag has to be entered here.
    EXPECT_EQ(offered, (std::vector<std::pair<std::string, bool>> { { "en", false }, { "de", true }, { "es", true } }));
}

} // namespace brannoch
