#pragma once

#include "platform/documents/DocumentDatabase.h"

#include <filesystem>

namespace brannoch {

/// The documents that ship with the game, for a game with no database configured: one JSON file of fields per
/// document in a folder per collection ("announcements/welcome.json"), read in the order of their names. The
/// counters are this installation's own: each increment is kept in a small file of the data folder and added to the
/// shipped value when the document is read. Every answer comes at once.
class ShippedDocuments final : public DocumentDatabase {
public:
    /// `folder` holds the collections; `counters` is the file of the local counts, empty for the one in the data
    /// folder of the moment.
    ShippedDocuments(std::filesystem::path folder, std::filesystem::path counters = {});

    /// The shipped documents of the game's resources, counted in the data folder.
    static std::unique_ptr<ShippedDocuments> FromResources();

    void ReadDocument(const std::string& collection, const std::string& id, DocumentDone done) override;
    void ReadCollection(const std::string& collection, CollectionDone done) override;
    void Increment(
        const std::string& collection, const std::string& id, const std::string& field, IncrementDone done) override;

private:
    /// The document's fields with the local counts added; throws for a file that is no JSON object.
    std::string Fields(const std::string& collection, const std::string& id, const std::string& text) const;
    std::filesystem::path Counters() const;

    std::filesystem::path _folder;
    std::filesystem::path _counters;
};

} // namespace brannoch
