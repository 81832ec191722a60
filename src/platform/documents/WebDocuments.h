#pragma once

#include "platform/documents/DocumentDatabase.h"

#include <chrono>

namespace brannoch {

/// The documents of a configured database, as JSON over HTTP(S) through the game's web client (the exchange is
/// described in docs/community-documents.md). Collection and document names each travel as one encoded path
/// segment, so no name can reach another address of the server.
class WebDocuments final : public DocumentDatabase {
public:
    /// `address` is the database's base address, with or without a closing "/"; each exchange is abandoned and
    /// fails after `timeout`.
    explicit WebDocuments(std::string address, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    void ReadDocument(const std::string& collection, const std::string& id, DocumentDone done) override;
    void ReadCollection(const std::string& collection, CollectionDone done) override;
    void Increment(
        const std::string& collection, const std::string& id, const std::string& field, IncrementDone done) override;

    /// `text` as one path segment: every byte but letters, digits and "-._~" percent-encoded, and "." itself
    /// encoded when the segment is only points, so that no server reads it as a step up or across.
    static std::string PathSegment(const std::string& text);

private:
    std::string _address;
    std::chrono::milliseconds _timeout;
};

} // namespace brannoch
