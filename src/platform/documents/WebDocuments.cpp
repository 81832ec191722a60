/*
 * Turns each call into one HTTP request for the shared web client, and the answer into the result
 * handed to `done`. Names go through `PathSegment` on their way into the URL, and both readers
 * check documents with `ReadStored`, so malformed JSON ends as an error text and not as an
 * exception. The callbacks capture only `done`, so they do not need this object to be alive when
 * the answer arrives.
 */
#include "platform/documents/WebDocuments.h"

#include "platform/web/WebClient.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace brannoch {

namespace {
using Json = nlohmann::ordered_json;

constexpr long NotFound = 404;

std::string Failure(const WebResponse& response)
{
    // Status 0 counts as no answer, and only then is the client's own error text used; a 404 for a
    // collection gives "the database answered 404".
    if (response.status != 0)
        return "the database answered " + std::to_string(response.status);
    return response.error.empty() ? std::string("no answer") : response.error;
}

/// One document of an answer: an object with a text "id" and an object "fields".
std::optional<StoredDocument> ReadStored(const Json& entry)
{
    if (!entry.is_object())
        return std::nullopt;
    const auto id = entry.find("id");
    const auto fields = entry.find("fields");
    // The tests against end() come first, because an iterator there must not be dereferenced.
    if (id == entry.end() || !id->is_string() || fields == entry.end() || !fields->is_object())
        return std::nullopt;
    return StoredDocument { id->get<std::string>(), fields->dump() };
}
} // namespace

WebDocuments::WebDocuments(std::string address, std::chrono::milliseconds timeout)
    : _address(std::move(address))
    , _timeout(timeout)
{
    // Closing slashes go because each URL adds its own: "base//" becomes "base".
    while (!_address.empty() && _address.back() == '/')
        _address.pop_back();
}

std::string WebDocuments::PathSegment(const std::string& text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    // Also true for empty text, which gives an empty segment. "v1.2" keeps its point, while ".."
    // becomes "%2E%2E".
    const bool onlyPoints = text.find_first_not_of('.') == std::string::npos;
    std::string segment;
    for (const char c : text) {
        // Unsigned, so that bytes above 127 still give table indexes from 0 to 15: "é" in UTF-8 is
        // C3 A9 and becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9')
            || c == '-' || c == '_' || c == '~' || (c == '.' && !onlyPoints);
        if (plain) {
            segment += c;
        } else {
            segment += '%';
            segment += Hex[byte >> 4];
            segment += Hex[byte & 0x0f];
        }
    }
    return segment;
}

void WebDocuments::ReadDocument(const std::string& collection, const std::string& id, DocumentDone done)
{
    WebRequest request;
    request.timeout = _timeout;
    request.url = _address + "/" + PathSegment(collection) + "/" + PathSegment(id);
    request.headers.push_back({ "Accept", "application/json" });
    WebClient::Current().Send(std::move(request), [done = std::move(done)](WebResponse response) {
        DocumentRead read;
        // A missing document is a valid answer, not a failure: the read succeeds and `exists` is
        // left unset.
        if (response.status == NotFound) {
            read.ok = true;
        } else if (!response.ok) {
            read.error = Failure(response);
        } else if (auto document = ReadStored(Json::parse(response.body, nullptr, false))) {
            read.ok = true;
            read.exists = true;
            read.document = std::move(*document);
        } else {
            read.error = "the database's answer is no document";
        }
        done(std::move(read));
    });
}

void WebDocuments::ReadCollection(const std::string& collection, CollectionDone done)
{
    WebRequest request;
    request.timeout = _timeout;
    request.url = _address + "/" + PathSegment(collection);
    request.headers.push_back({ "Accept", "application/json" });
    WebClient::Current().Send(std::move(request), [done = std::move(done)](WebResponse response) {
        CollectionRead read;
        if (!response.ok) {
            read.error = Failure(response);
            done(std::move(read));
            return;
        }
        const Json answer = Json::parse(response.body, nullptr, false);
        const auto documents = answer.is_object() ? answer.find("documents") : answer.end();
        if (documents == answer.end() || !documents->is_array()) {
            read.error = "the database's answer is no collection";
            done(std::move(read));
            return;
        }
        for (const Json& entry : *documents) {
            auto document = ReadStored(entry);
            // One broken entry fails the whole collection; the documents gathered so far are
            // dropped, so an error never comes with a partial list.
            if (!document) {
                read.documents.clear();
                read.error = "the database's answer holds a broken document";
                done(std::move(read));
                return;
            }
            read.documents.push_back(std::move(*document));
        }
        read.ok = true;
        done(std::move(read));
    });
}

void WebDocuments::Increment(
    const std::string& collection, const std::string& id, const std::string& field, IncrementDone done)
{
    WebRequest request;
    request.timeout = _timeout;
    request.method = "POST";
    request.url = _address + "/" + PathSegment(collection) + "/" + PathSegment(id) + "/increments";
    request.headers.push_back({ "Content-Type", "application/json" });
    // Two pairs with text keys make a JSON object: for the field "likes" the body is
    // {"field":"likes","by":1}. `done` may be empty here, unlike in the reads.
    request.body = Json { { "field", field }, { "by", 1 } }.dump();
    WebClient::Current().Send(std::move(request), [done = std::move(done)](WebResponse response) {
        if (done)
            done(response.ok, response.ok ? std::string() : Failure(response));
    });
}

} // namespace brannoch
