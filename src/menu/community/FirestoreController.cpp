/*
 * Reads the community documents through the document database and turns their JSON fields into
 * records for the menu. Each load hands its callbacks to the database request. When the answer
 * arrives, it parses the documents and calls either the success callback with the whole result or
 * the failure callback with nothing. The helpers signal a malformed document by throwing
 * std::invalid_argument, which the load functions catch and turn into a log line and a failure.
 * The counter updates go the other way: they send an increment for one document and merely log a
 * refusal.
 */
#include "menu/community/FirestoreController.h"

#include "core/time/TimeController.h"
#include "platform/config/Config.h"
#include "platform/documents/DocumentDatabase.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace brannoch {

namespace {
using Json = nlohmann::ordered_json;
using TextMap = std::map<std::string, std::string>;

// The same names serve for reading the counters and for incrementing them, so a renamed field has
// to change here for both.
constexpr const char* ViewsField = "views";
constexpr const char* LikesField = "likes";
constexpr const char* FallbackAuthor = "Brannoch Team";

/// A value in its text form: a text as it stands, nothing as empty text, anything else as its JSON.
std::string TextForm(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    // A number 5 becomes "5" and true becomes "true", so an entry of the wrong type still yields
    // text.
    return value.dump();
}

/// The field's text form, or nothing when it is absent or holds no value.
std::optional<std::string> TextField(const Json& fields, const char* name)
{
    const auto it = fields.find(name);
    // A null counts as absent, so the caller's fallback applies. An empty text counts as present
    // and is kept as it is.
    if (it == fields.end() || it->is_null())
        return std::nullopt;
    return TextForm(*it);
}

// Expects an object; the callers check that first. An entry whose value is null keeps its code,
// with empty text.
TextMap MapEntries(const Json& map)
{
    TextMap entries;
    for (const auto& [code, value] : map.items())
        entries[code] = TextForm(value);
    return entries;
}

/// A map field: empty when absent or no map.
TextMap MapField(const Json& fields, const char* name)
{
    const auto it = fields.find(name);
    return it != fields.end() && it->is_object() ? MapEntries(*it) : TextMap {};
}

/// The counter as the records keep it: the low 32 bits of a 64-bit whole number, 0 for anything else.
std::int32_t Counter(const Json& fields, const char* name)
{
    const auto it = fields.find(name);
    if (it == fields.end() || !it->is_number_integer())
        return 0;
    // An unsigned value beyond the signed 64-bit range has to be caught before the conversion
    // below, which would otherwise wrap it to a negative number.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        return 0;
    // The narrowing keeps the low 32 bits: 4294967297 becomes 1, and 3000000000 becomes
    // -1294967296.
    return static_cast<std::int32_t>(it->get<std::int64_t>());
}

/// A map field that a question must have.
TextMap RequiredMap(const Json& fields, const char* name)
{
    const auto it = fields.find(name);
    // Unlike MapField, this throws, and the throw ends the read of the whole collection, not just
    // of this question.
    if (it == fields.end() || !it->is_object())
        throw std::invalid_argument(std::string("a question without \"") + name + "\"");
    return MapEntries(*it);
}

// Requires an array, though an empty one is accepted and gives no keys. Entries that are not text
// are taken in their text form.
std::vector<std::string> RequiredKeys(const Json& fields, const char* name)
{
    const auto it = fields.find(name);
    if (it == fields.end() || !it->is_array())
        throw std::invalid_argument(std::string("an index without \"") + name + "\"");
    std::vector<std::string> keys;
    for (const Json& key : *it)
        keys.push_back(TextForm(key));
    return keys;
}

Json ParseFields(const StoredDocument& document)
{
    // With exceptions turned off, broken JSON gives a discarded value, which is no object. Broken
    // text and a valid non-object therefore both end in the one exception type that the loads
    // catch.
    Json fields = Json::parse(document.fields, nullptr, false);
    if (!fields.is_object())
        throw std::invalid_argument("the document " + document.id + " has no fields");
    return fields;
}

void LogCollectionError(const std::string& error)
{
    Log::Error("Error loading Firestore collection: " + error);
}
} // namespace

std::string FirestoreController::DefaultAuthor()
{
    const std::string configured = Config::Get().Value("community_author");
    // An empty configured value counts as none.
    return configured.empty() ? FallbackAuthor : configured;
}

int FirestoreController::DateDays(const std::string& date)
{
    if (date.empty())
        return 0;
    const auto first = date.find('.');
    const auto second = first == std::string::npos ? first : date.find('.', first + 1);
    const bool threeParts = second != std::string::npos && date.find('.', second + 1) == std::string::npos;
    const auto whole = [](std::string_view part) {
        // The limit of six digits keeps std::stoi below from overflowing. Signs, spaces and empty
        // parts fail as well.
        return !part.empty() && part.size() <= 6
            && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view text(date);
    // The test for three parts must come first: without two points, the positions used in the
    // substr calls would be npos.
    if (!threeParts || !whole(text.substr(0, first)) || !whole(text.substr(first + 1, second - first - 1))
        || !whole(text.substr(second + 1)))
        throw std::invalid_argument("the date \"" + date + "\" is no day, month and year");
    const int month = std::stoi(date.substr(first + 1, second - first - 1));
    if (month < 1 || month > 12)
        throw std::invalid_argument("the date \"" + date + "\" has no month " + std::to_string(month));
    return TimeController::GetDateDays(date);
}

std::optional<FirestoreAnnouncement> FirestoreController::ParseAnnouncement(const Json* fields, const std::string& id)
{
    if (!fields || !fields->is_object())
        return std::nullopt;
    FirestoreAnnouncement record;
    // A document without its own key field is known by its document id.
    record.key = TextField(*fields, "key").value_or(id);
    record.previewImageLink = TextField(*fields, "previewImageLink").value_or("");
    record.date = TextField(*fields, "date").value_or("");
    // Called just for its exception: a record with an unreadable date must not be built. An empty
    // date passes.
    DateDays(record.date);
    // An author field holding empty text stays empty; the default stands in for an absent or null
    // one.
    record.author = TextField(*fields, "author").value_or(DefaultAuthor());
    record.link = TextField(*fields, "link");
    record.titles = MapField(*fields, "titles");
    record.texts = MapField(*fields, "texts");
    record.linkTitles = MapField(*fields, "linkTitles");
    record.views = Counter(*fields, ViewsField);
    record.likes = Counter(*fields, LikesField);
    return record;
}

// Both callbacks are moved into the request's handler, so they live until the database answers,
// long after this function has returned.
void FirestoreController::LoadIndexFile(Success<FirestoreIndexFile> onSuccess, Failure onFailure)
{
    DocumentDatabase::Current().ReadDocument(AnnouncementsCollection, IndexDocument,
        [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](DocumentRead read) {
            if (!read.ok) {
                Log::Error("Error loading Firestore document: " + read.error);
                onFailure();
                return;
            }
            // A missing index document fails the read without a log line, unlike a failed request
            // or a malformed index.
            if (!read.exists) {
                onFailure();
                return;
            }
            FirestoreIndexFile index;
            try {
                const Json fields = ParseFields(read.document);
                index.announcements = RequiredKeys(fields, "announcements");
                index.updateLogs = RequiredKeys(fields, "updateLogs");
            } catch (const std::invalid_argument& error) {
                Log::Error(std::string("Error loading Firestore document: ") + error.what());
                onFailure();
                return;
            }
            // Called outside the try block, so an exception thrown by the caller's own callback is
            // not mistaken for a malformed index.
            onSuccess(std::move(index));
        });
}

void FirestoreController::LoadAnnouncements(Success<std::vector<FirestoreAnnouncement>> onSuccess, Failure onFailure)
{
    LoadList(AnnouncementsCollection, std::move(onSuccess), std::move(onFailure));
}

void FirestoreController::LoadChangelog(Success<std::vector<FirestoreAnnouncement>> onSuccess, Failure onFailure)
{
    LoadList(ChangelogCollection, std::move(onSuccess), std::move(onFailure));
}

// Shared by announcements and update logs, which have the same record form. One document that
// cannot be read fails the whole list; a partial list is never delivered.
void FirestoreController::LoadList(
    const char* collection, Success<std::vector<FirestoreAnnouncement>> onSuccess, Failure onFailure)
{
    DocumentDatabase::Current().ReadCollection(
        collection, [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](CollectionRead read) {
            if (!read.ok) {
                LogCollectionError(read.error);
                onFailure();
                return;
            }
            struct Dated {
                int days;
                FirestoreAnnouncement record;
            };
            std::vector<Dated> dated;
            try {
                for (const StoredDocument& document : read.documents) {
                    // The index document can lie in the same collection. Read as an item, it would
                    // pass the parser and appear as an entry without a date.
                    if (document.id == IndexDocument)
                        continue;
                    const Json fields = ParseFields(document);
                    // The braces evaluate from left to right, so the date is read before the
                    // record is moved away. The day count is stored next to the record so that
                    // sorting does not parse dates again and again.
                    if (auto record = ParseAnnouncement(&fields, document.id))
                        dated.push_back({ DateDays(record->date), std::move(*record) });
                }
            } catch (const std::invalid_argument& error) {
                LogCollectionError(error.what());
                onFailure();
                return;
            }
            // A larger day count comes first, and an item without a date sorts as day 0. The sort
            // must be stable to keep the database's order among equal dates.
            std::stable_sort(
                dated.begin(), dated.end(), [](const Dated& a, const Dated& b) { return a.days > b.days; });
            std::vector<FirestoreAnnouncement> records;
            records.reserve(dated.size());
            for (Dated& item : dated)
                records.push_back(std::move(item.record));
            onSuccess(std::move(records));
        });
}

void FirestoreController::LoadFaqs(Success<std::vector<FirestoreFrequentlyAskedQuestion>> onSuccess, Failure onFailure)
{
    DocumentDatabase::Current().ReadCollection(
        FaqCollection, [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](CollectionRead read) {
            if (!read.ok) {
                LogCollectionError(read.error);
                onFailure();
                return;
            }
            std::vector<FirestoreFrequentlyAskedQuestion> questions;
            try {
                for (const StoredDocument& document : read.documents) {
                    // An index document without a question map would throw below and fail the
                    // whole read.
                    if (document.id == IndexDocument)
                        continue;
                    const Json fields = ParseFields(document);
                    // Both maps are required, but either may be empty. A single question lacking
                    // one of them fails the load.
                    questions.push_back({ RequiredMap(fields, "question"), RequiredMap(fields, "answer") });
                }
            } catch (const std::invalid_argument& error) {
                LogCollectionError(error.what());
                onFailure();
                return;
            }
            onSuccess(std::move(questions));
        });
}

// Sends the increment to the database instead of reading and writing a total here, so the views
// and likes of records already loaded do not change. The caller is not told the outcome.
void FirestoreController::Increment(const char* collection, const std::string& id, const char* field)
{
    // Making a std::string compares the characters; two plain pointers would compare addresses.
    const std::string what = field == std::string(ViewsField) ? "views" : "likes";
    // A record's key can be empty when its document holds an empty key field, and then there is no
    // document to address.
    if (id.empty()) {
        Log::Warning("Failed to increment " + what + " for:  an item without a key");
        return;
    }
    // The id is captured by value because the caller's string may be gone when the answer comes.
    DocumentDatabase::Current().Increment(collection, id, field, [id, what](bool ok, const std::string& error) {
        if (!ok)
            Log::Warning(fmt::format("Failed to increment {} for: {} {}", what, id, error));
    });
}

void FirestoreController::SetAnnouncementRead(const std::string& id)
{
    Increment(AnnouncementsCollection, id, ViewsField);
}

void FirestoreController::LikeAnnouncement(const std::string& id)
{
    Increment(AnnouncementsCollection, id, LikesField);
}

void FirestoreController::SetChangelogRead(const std::string& id)
{
    Increment(ChangelogCollection, id, ViewsField);
}

void FirestoreController::LikeChangelog(const std::string& id)
{
    Increment(ChangelogCollection, id, LikesField);
}

} // namespace brannoch
