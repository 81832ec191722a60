#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brannoch {

/// One document as the database holds it: its id within its collection and its fields as the text of one JSON
/// object. The text keeps whole numbers apart from reals ("3" is whole, "3.0" is not).
struct StoredDocument {
    std::string id;
    std::string fields;
};

/// The answer to reading one document. `ok` with `exists` false: the database answered that there is none.
struct DocumentRead {
    bool ok = false;
    bool exists = false;
    StoredDocument document;
    /// Why the read failed, for the log.
    std::string error;
};

/// The answer to reading a whole collection, in the database's order.
struct CollectionRead {
    bool ok = false;
    std::vector<StoredDocument> documents;
    std::string error;
};

/// The hosted documents of the community pages: announcements, update logs and answers, with their view and like
/// counters. Three operations: read one document, read every document of a collection, and add 1 to a whole-number
/// field on the database's side, so that counts from many players add up. Each answers exactly once, on the main
/// thread.
class DocumentDatabase {
public:
    using DocumentDone = std::function<void(DocumentRead)>;
    using CollectionDone = std::function<void(CollectionRead)>;
    using IncrementDone = std::function<void(bool ok, std::string error)>;

    virtual ~DocumentDatabase() = default;

    virtual void ReadDocument(const std::string& collection, const std::string& id, DocumentDone done) = 0;
    virtual void ReadCollection(const std::string& collection, CollectionDone done) = 0;
    virtual void Increment(
        const std::string& collection, const std::string& id, const std::string& field, IncrementDone done)
        = 0;

    /// The database the game reads; the shipped documents until the program installs another.
    static DocumentDatabase& Current();
    /// Installs a database (tests install their own); none puts the shipped documents back.
    static void Install(std::unique_ptr<DocumentDatabase> database);
};

/// Whether `id` can name a document or a collection: one plain name, not empty, with no folder separator, no
/// control character and not "." or "..".
bool IsDocumentName(const std::string& id);

} // namespace brannoch
