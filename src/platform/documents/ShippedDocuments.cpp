/*
 * Serves documents from JSON files in a folder, one subfolder per collection and one file per
 * document. Those files are never written: Increment keeps its additions in a separate file of
 * counts, and both reads add these to the shipped numbers through Fields. Each operation runs to
 * its end and calls `done` before it returns, with exceptions from the file work turned into an
 * error text.
 */
#include "platform/documents/ShippedDocuments.h"

#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace brannoch {

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* FileSuffix = ".json";

/// The local counts: collection, then document, then field, each a whole number.
Json ReadCounts(const std::filesystem::path& file)
{
    FileSystem& files = FileSystem::Current();
    if (!files.Exists(file))
        return Json::object();
    // Parsed without exceptions: malformed text gives a discarded value, which is not an object.
    Json counts = Json::parse(files.ReadFile(file), nullptr, false);
    // A damaged file of counts only loses the counts.
    return counts.is_object() ? counts : Json::object();
}
} // namespace

ShippedDocuments::ShippedDocuments(std::filesystem::path folder, std::filesystem::path counters)
    : _folder(std::move(folder))
    , _counters(std::move(counters))
{ }

std::unique_ptr<ShippedDocuments> ShippedDocuments::FromResources()
{
    return std::make_unique<ShippedDocuments>(Paths::Resources() / "Community");
}

std::filesystem::path ShippedDocuments::Counters() const
{
    // Worked out at each call, so an empty path follows the data folder of the moment.
    return _counters.empty() ? Paths::DataFolder() / "community_counts.json" : _counters;
}

std::string ShippedDocuments::Fields(
    const std::string& collection, const std::string& id, const std::string& text) const
{
    // Throws on malformed text, unlike the reading of the counts; the calling read reports it as
    // its error.
    Json fields = Json::parse(text);
    if (!fields.is_object())
        throw std::runtime_error("the document " + collection + "/" + id + " is no JSON object");
    // Read afresh for each document, so an increment shows in the very next read.
    const Json counts = ReadCounts(Counters());
    const auto ofCollection = counts.find(collection);
    if (ofCollection == counts.end() || !ofCollection->is_object())
        return fields.dump();
    const auto ofDocument = ofCollection->find(id);
    if (ofDocument == ofCollection->end() || !ofDocument->is_object())
        return fields.dump();
    for (const auto& [field, count] : ofDocument->items()) {
        if (!count.is_number_integer())
            continue;
        const auto shipped = fields.find(field);
        // The local count is added to the shipped number: 100 shipped views and a local count of 3
        // read as 103. A field the document lacks starts from 0.
        const std::int64_t base
            = shipped != fields.end() && shipped->is_number_integer() ? shipped->get<std::int64_t>() : 0;
        fields[field] = base + count.get<std::int64_t>();
    }
    return fields.dump();
}

void ShippedDocuments::ReadDocument(const std::string& collection, const std::string& id, DocumentDone done)
{
    DocumentRead read;
    try {
        // Checked before the path is built, so a name with a separator or ".." cannot lead out of
        // the folder.
        if (!IsDocumentName(collection) || !IsDocumentName(id))
            throw std::invalid_argument("not a document name");
        FileSystem& files = FileSystem::Current();
        const std::filesystem::path file = _folder / collection / (id + FileSuffix);
        read.ok = true;
        if (files.Exists(file)) {
            read.exists = true;
            read.document = { id, Fields(collection, id, files.ReadFile(file)) };
        }
    } catch (const std::exception& error) {
        // Drops what was already set, `ok` and `exists` included, so a failed read never looks
        // half answered.
        read = DocumentRead {};
        read.error = error.what();
    }
    // Called outside the try block, so an exception thrown by the callback is not taken for a
    // failed read and answered a second time.
    done(std::move(read));
}

void ShippedDocuments::ReadCollection(const std::string& collection, CollectionDone done)
{
    CollectionRead read;
    try {
        if (!IsDocumentName(collection))
            throw std::invalid_argument("not a collection name");
        FileSystem& files = FileSystem::Current();
        const std::filesystem::path folder = _folder / collection;
        // A collection without a folder is answered as empty, not as an error.
        if (files.IsDirectory(folder)) {
            for (const std::filesystem::path& file : files.ListFiles(folder)) {
                if (file.extension() != FileSuffix)
                    continue;
                const std::string id = file.stem().string();
                // One document that cannot be read or parsed fails the whole collection, because
                // the catch below discards those gathered so far.
                read.documents.push_back({ id, Fields(collection, id, files.ReadFile(file)) });
            }
        }
        read.ok = true;
    } catch (const std::exception& error) {
        read = CollectionRead {};
        read.error = error.what();
    }
    done(std::move(read));
}

void ShippedDocuments::Increment(
    const std::string& collection, const std::string& id, const std::string& field, IncrementDone done)
{
    try {
        if (!IsDocumentName(collection) || !IsDocumentName(id) || field.empty())
            throw std::invalid_argument("not a document name");
        FileSystem& files = FileSystem::Current();
        // Refused for a document that does not ship, so the counts gain no entries for unknown
        // ids.
        if (!files.Exists(_folder / collection / (id + FileSuffix)))
            throw std::runtime_error("no such document");
        const std::filesystem::path counters = Counters();
        Json counts = ReadCounts(counters);
        // Missing levels are created on the way. A new entry is null, which counts as 0 below, so
        // the first increment stores 1 and the next 2.
        Json& count = counts[collection][id][field];
        count = (count.is_number_integer() ? count.get<std::int64_t>() : 0) + 1;
        // On a first run the folder may not exist yet, and the counts are written into it next.
        files.CreateDirectories(counters.parent_path());
        files.ReplaceFile(counters, counts.dump());
    } catch (const std::exception& error) {
        done(false, error.what());
        return;
    }
    done(true, {});
}

} // namespace brannoch
