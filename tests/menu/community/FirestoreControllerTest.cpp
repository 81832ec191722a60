/*
 * Reads and counter updates run through FirestoreController against a fake web, so the address,
 * the parsing and the choice of callback are all checked without a network. The fixture lays a
 * WebDocuments database over a FakeWebClient; a load leaves its request in calls, and Answer or
 * Fail then settles it by index. An answered request has to leave that list, because repeated
 * loads in one test look at index 0 again. Log lines are gathered through a replaced sink, so
 * tests can also tell a logged failure from a quiet one.
 */
#include "menu/community/FirestoreController.h"

#include "platform/documents/WebDocuments.h"
#include "platform/log/Log.h"
#include "support/FakeWebClient.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace brannoch::testing {

namespace {

/// The store over a configured database whose answers the test gives by hand.
class FirestoreControllerTest : public ::testing::Test {
protected:
    FirestoreControllerTest()
    {
        // The plain pointer is taken before the move: afterwards WebClient owns the fake, and web
        // only borrows it until the next Install.
        auto client = std::make_unique<FakeWebClient>();
        web = client.get();
        WebClient::Install(std::move(client));
        DocumentDatabase::Install(std::make_unique<WebDocuments>("https://docs.example.test/v1/"));
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    ~FirestoreControllerTest() override
    {
        // The sink captures this and writes to logged, so it is put back here, in the destructor's
        // body, while the members still exist. The database goes before the web client it sends
        // through.
        Log::SetSink(previousSink);
        DocumentDatabase::Install(nullptr);
        WebClient::Install(nullptr);
    }

    // Both members are needed to tell three endings apart: a success with an empty list has items
    // set, a failure has failed set, and a read that called nothing back leaves both untouched.
    struct Outcome {
        std::optional<std::vector<FirestoreAnnouncement>> items;
        bool failed = false;
    };
    // Starts the load, checks that just one request is waiting, answers it and returns what the
    // callbacks left behind. They hold references to the local outcome, so the answer has to be
    // given before the return.
    Outcome LoadAnnouncements(const std::string& answer, long status = 200)
    {
        Outcome outcome;
        FirestoreController::LoadAnnouncements(
            [&](std::vector<FirestoreAnnouncement> items) { outcome.items = std::move(items); },
            [&] { outcome.failed = true; });
        EXPECT_EQ(web->calls.size(), 1u);
        EXPECT_EQ(web->calls.at(0).request.url, "https://docs.example.test/v1/announcements");
        web->Answer(0, answer, status);
        return outcome;
    }

    FakeWebClient* web = nullptr;
    std::vector<std::string> logged;
    Log::Sink previousSink;
};

// Takes documents already separated by commas and checks nothing, so a broken document reaches the
// parser as written. An argument of {"id":"a"} gives {"documents":[{"id":"a"}]}.
std::string Collection(const std::string& documents)
{
    return R"({"documents":[)" + documents + "]}";
}

TEST_F(FirestoreControllerTest, AnnouncementsComeNewestFirstAndSameDatesKeepTheDatabaseOrder)
{
    const Outcome outcome = LoadAnnouncements(Collection(R"(
        {"id":"feb","fields":{"date":"28.02.2027","titles":{"en":"February"}}},
        {"id":"index_file","fields":{"announcements":["feb"],"updateLogs":[]}},
        {"id":"march","fields":{"date":"05.03.2027"}},
        {"id":"undated","fields":{}},
        {"id":"feb_too","fields":{"date":"28.02.2027"}})"));
    ASSERT_TRUE(outcome.items);
    std::vector<std::string> keys;
    for (const FirestoreAnnouncement& item : *outcome.items)
        keys.push_back(item.key);
    // Compared as text, 28.02.2027 would come after 05.03.2027 and count as newer; march in front
    // shows that the month is weighed before the day.
    EXPECT_EQ(keys, (std::vector<std::string> { "march", "feb", "feb_too", "undated" }))
        << "the index document is no announcement, and an empty date counts as the oldest";
    EXPECT_EQ(outcome.items->at(1).titles.at("en"), "February");
}

TEST_F(FirestoreControllerTest, FieldsFallBackAsTheDocumentsPromise)
{
    const Outcome outcome = LoadAnnouncements(Collection(R"(
        {"id":"doc-id","fields":{"views":12.0,"likes":7,"titles":"not a map","texts":{"en":null,"de":3},
         "link":"https://brannoch.games/news"}},
        {"id":"other","fields":{"key":"other","author":"Ana","views":4294967301}})"));
    ASSERT_TRUE(outcome.items);
    // Neither document has a date, so they tie and keep the answer's order, which is what makes
    // the positions 0 and 1 below dependable.
    ASSERT_EQ(outcome.items->size(), 2u);
    const FirestoreAnnouncement& first = outcome.items->at(0);
    EXPECT_EQ(first.key, "doc-id") << "without a key the document's id serves";
    EXPECT_EQ(first.views, 0) << "a real number is no counter";
    EXPECT_EQ(first.likes, 7);
    EXPECT_TRUE(first.titles.empty());
    // A null text keeps its language with an empty string and a number becomes its digits; were
    // either entry dropped, at would throw.
    EXPECT_EQ(first.texts.at("en"), "");
    EXPECT_EQ(first.texts.at("de"), "3");
    EXPECT_EQ(first.author, FirestoreController::DefaultAuthor());
    EXPECT_EQ(first.link, std::optional<std::string>("https://brannoch.games/news"));
    const FirestoreAnnouncement& second = outcome.items->at(1);
    EXPECT_EQ(second.author, "Ana");
    // 4294967301 is 2^32 + 5, so cutting it to 32 bits leaves 5.
    EXPECT_EQ(second.views, 5) << "a 64-bit count keeps its low 32 bits";
    EXPECT_FALSE(second.link);
}

TEST_F(FirestoreControllerTest, EveryBrokenReadEndsInTheFailureCallback)
{
    // One bad document is enough to fail the whole list. A document without fields fails, while
    // the one with empty fields in the ordering test is accepted as undated.
    const struct {
        const char* what;
        std::string answer;
        long status;
    } cases[] = {
        { "the server refuses", "", 503 },
        { "rubbish", "<html>hello", 200 },
        { "no documents list", R"({"items":[]})", 200 },
        { "a document without fields", Collection(R"({"id":"a"})"), 200 },
        { "a date with letters", Collection(R"({"id":"a","fields":{"date":"1st of May"}})"), 200 },
        { "a date of two parts", Collection(R"({"id":"a","fields":{"date":"05.2027"}})"), 200 },
        { "a thirteenth month", Collection(R"({"id":"a","fields":{"date":"01.13.2027"}})"), 200 },
    };
    for (const auto& test : cases) {
        // Cleared for each case, so that the last line checked below was written by this case and
        // not by the one before.
        logged.clear();
        const Outcome outcome = LoadAnnouncements(test.answer, test.status);
        EXPECT_TRUE(outcome.failed) << test.what;
        EXPECT_FALSE(outcome.items) << test.what;
        ASSERT_FALSE(logged.empty()) << test.what;
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means the line starts with this text.
        EXPECT_EQ(logged.back().rfind("Error loading Firestore collection: ", 0), 0u) << test.what;
    }
}

TEST_F(FirestoreControllerTest, TheIndexNeedsBothListsAndAMissingOneFailsWithoutALogLine)
{
    // Reads the index once and returns it, or nothing after a failure. The request is answered
    // inside, while the locals captured by the callbacks are still alive.
    const auto load = [this](const std::string& answer, long status) {
        std::optional<FirestoreIndexFile> index;
        bool failed = false;
        FirestoreController::LoadIndexFile(
            [&](FirestoreIndexFile read) { index = std::move(read); }, [&] { failed = true; });
        EXPECT_EQ(web->calls.at(0).request.url, "https://docs.example.test/v1/announcements/index_file");
        web->Answer(0, answer, status);
        // Holds only if exactly one callback ran: with neither, both sides are false, and with
        // both, both are true.
        EXPECT_NE(index.has_value(), failed);
        return index;
    };
    const auto index = load(R"({"id":"index_file","fields":{"announcements":["a",7],"updateLogs":["u"]}})", 200);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->announcements, (std::vector<std::string> { "a", "7" }));
    EXPECT_EQ(index->updateLogs, (std::vector<std::string> { "u" }));

    logged.clear();
    EXPECT_FALSE(load("", 404));
    EXPECT_TRUE(logged.empty()) << "a missing index is no error to log";
    EXPECT_FALSE(load(R"({"id":"index_file","fields":{"announcements":[]}})", 200));
    EXPECT_FALSE(load("", 500));
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back().rfind("Error loading Firestore document: ", 0), 0u);
}

TEST_F(FirestoreControllerTest, QuestionsSkipTheIndexAndNeedBothTexts)
{
    std::optional<std::vector<FirestoreFrequentlyAskedQuestion>> questions;
    bool failed = false;
    // Clears both results first, so the second load cannot pass on what the first one left.
    const auto load = [&](const std::string& answer) {
        questions.reset();
        failed = false;
        FirestoreController::LoadFaqs(
            [&](std::vector<FirestoreFrequentlyAskedQuestion> read) { questions = std::move(read); },
            [&] { failed = true; });
        EXPECT_EQ(web->calls.at(0).request.url, "https://docs.example.test/v1/faq");
        web->Answer(0, answer);
    };
    // The index document has neither text and would fail the read if it were taken for a question,
    // so the success below proves that it is skipped.
    load(Collection(
        R"({"id":"index_file","fields":{}},{"id":"q","fields":{"question":{"en":"Why?"},"answer":{"en":"So."}}})"));
    ASSERT_TRUE(questions);
    ASSERT_EQ(questions->size(), 1u);
    EXPECT_EQ(questions->at(0).answer.at("en"), "So.");
    load(Collection(R"({"id":"q","fields":{"question":{"en":"Why?"}}})"));
    EXPECT_TRUE(failed) << "a question without its answer fails the read instead of leaving it hanging";
}

TEST_F(FirestoreControllerTest, CountersNameTheirDocumentAsOnePathSegment)
{
    FirestoreController::LikeChangelog("../../admin?drop=1#x");
    // A name made of nothing but dots has the dots escaped too, while the dots inside the longer
    // name above stay as they are.
    FirestoreController::SetAnnouncementRead("..");
    ASSERT_EQ(web->calls.size(), 2u);
    EXPECT_EQ(web->calls[0].request.method, "POST");
    EXPECT_EQ(
        web->calls[0].request.url, "https://docs.example.test/v1/changelog/..%2F..%2Fadmin%3Fdrop%3D1%23x/increments");
    EXPECT_EQ(web->calls[0].request.body, R"({"field":"likes","by":1})");
    EXPECT_EQ(web->calls[1].request.url, "https://docs.example.test/v1/announcements/%2E%2E/increments");
    EXPECT_EQ(web->calls[1].request.body, R"({"field":"views","by":1})");
    // Fails the like, which is request 0. The log names the document as the caller wrote it, not
    // in its escaped form, followed by the reason.
    web->Fail(0, "connection refused");
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.back(), "Failed to increment likes for: ../../admin?drop=1#x connection refused");
}

} // namespace

} // namespace brannoch::testing
