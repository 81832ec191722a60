/*
 * Tests the documents shipped as JSON files, one folder for each collection. The first test loads
 * the real set through FirestoreController, with the documents installed as the database; the
 * others build small folders of their own to check the local counts and the refusal of names that
 * lead elsewhere. Answers come through callbacks that write to local variables, and the tests read
 * these right after the call, so a callback has to run before its call returns.
 */
#include "platform/documents/ShippedDocuments.h"

#include "menu/community/FirestoreController.h"
#include "platform/files/Paths.h"
#include "support/OwnDataFolder.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace brannoch::testing {

namespace {

void Write(const std::filesystem::path& file, const std::string& text)
{
    // The parent folders come first, as an ofstream does not create them and would fail silently.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(ShippedDocumentsTest, TheGameShipsAWelcomeItsChangelogAndTenAnswersThatAllRead)
{
    OwnDataFolder data;
    DocumentDatabase::Install(ShippedDocuments::FromResources());
    // An empty optional means that no answer came, which an empty list could not tell apart from
    // an answer without entries.
    std::optional<FirestoreIndexFile> index;
    std::optional<std::vector<FirestoreAnnouncement>> announcements;
    std::optional<std::vector<FirestoreAnnouncement>> changelog;
    std::optional<std::vector<FirestoreFrequentlyAskedQuestion>> questions;
    int failures = 0;
    const auto failed = [&] { ++failures; };
    FirestoreController::LoadIndexFile([&](FirestoreIndexFile read) { index = read; }, failed);
    FirestoreController::LoadAnnouncements([&](auto read) { announcements = read; }, failed);
    FirestoreController::LoadChangelog([&](auto read) { changelog = read; }, failed);
    FirestoreController::LoadFaqs([&](auto read) { questions = read; }, failed);
    // Uninstalled before the checks: a failing ASSERT leaves the test at once and would otherwise
    // leave the database in place for the tests after it.
    DocumentDatabase::Install(nullptr);

    ASSERT_EQ(failures, 0);
    ASSERT_TRUE(index && announcements && changelog && questions) << "the shipped documents answer at once";
    EXPECT_EQ(questions->size(), 10u);
    for (const auto& question : *questions) {
        EXPECT_FALSE(question.question.at("en").empty());
        EXPECT_FALSE(question.answer.at("en").empty());
    }
    // Checks each item on the way and returns the keys as a set, so that the comparison with the
    // index ignores order.
    const auto keys = [](const std::vector<FirestoreAnnouncement>& items) {
        std::set<std::string> found;
        for (const FirestoreAnnouncement& item : items) {
            EXPECT_FALSE(item.titles.at("en").empty()) << item.key;
            EXPECT_FALSE(item.date.empty()) << item.key;
            found.insert(item.key);
        }
        return found;
    };
    EXPECT_EQ(keys(*announcements), std::set<std::string>(index->announcements.begin(), index->announcements.end()));
    EXPECT_EQ(keys(*changelog), std::set<std::string>(index->updateLogs.begin(), index->updateLogs.end()));
    EXPECT_TRUE(keys(*announcements).count("welcome"));
}

TEST(ShippedDocumentsTest, CountsAreKeptLocallyAcrossRunsAndStayWholeNumbers)
{
    TempFolder folder;
    Write(folder / "docs" / "news" / "a.json", R"({"views":3,"likes":1.5})");
    const auto counters = folder / "data" / "counts.json";
    {
        // This instance stands for one run of the game. The one after the block opens the same
        // counters file and must find the counts there.
        ShippedDocuments documents(folder / "docs", counters);
        for (const char* field : { "views", "views", "likes" })
            documents.Increment(
                "news", "a", field, [](bool ok, const std::string& error) { EXPECT_TRUE(ok) << error; });
    }
    ShippedDocuments documents(folder / "docs", counters);
    DocumentRead read;
    documents.ReadDocument("news", "a", [&](DocumentRead answer) { read = std::move(answer); });
    ASSERT_TRUE(read.ok && read.exists);
    const auto fields = nlohmann::ordered_json::parse(read.document.fields);
    EXPECT_TRUE(fields["views"].is_number_integer());
    // 3 shipped views and 2 counted locally make 5.
    EXPECT_EQ(fields["views"], 5);
    EXPECT_EQ(fields["likes"], 1) << "a shipped real is no count: the local one stands alone";

    documents.ReadDocument("news", "missing", [&](DocumentRead answer) { read = std::move(answer); });
    // A document that is not there is a valid answer, not a failure: `ok` holds while `exists`
    // does not.
    EXPECT_TRUE(read.ok);
    EXPECT_FALSE(read.exists);
}

TEST(ShippedDocumentsTest, NamesCannotLeaveTheirFolder)
{
    TempFolder folder;
    // A real file where "../../secret" leads from docs/news, so that a name which got out would
    // find something and the test would notice.
    Write(folder / "secret.json", R"({"views":1})");
    Write(folder / "docs" / "news" / "a.json", R"({})");
    ShippedDocuments documents(folder / "docs", folder / "counts.json");
    for (const char* id : { "../../secret", "..", "a/../../../secret", "" }) {
        DocumentRead read;
        // Starts as the opposite of what is expected, so that a callback which never runs fails
        // the test too; `counted` below does the same.
        read.ok = true;
        documents.ReadDocument("news", id, [&](DocumentRead answer) { read = std::move(answer); });
        EXPECT_FALSE(read.ok) << id;
        bool counted = true;
        documents.Increment("news", id, "views", [&](bool ok, const std::string&) { counted = ok; });
        EXPECT_FALSE(counted) << id;
    }
    CollectionRead collection;
    documents.ReadCollection("..", [&](CollectionRead answer) { collection = std::move(answer); });
    EXPECT_FALSE(collection.ok);
    // A refused count must not leave even an empty counters file behind.
    EXPECT_FALSE(std::filesystem::exists(folder / "counts.json"));
}

} // namespace

} // namespace brannoch::testing
