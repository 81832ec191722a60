/*
 * Keeps the program's one document database in a static pointer, which Current fills with the
 * shipped documents when it is empty and Install replaces.
 */
#include "platform/documents/DocumentDatabase.h"

#include "platform/documents/ShippedDocuments.h"

#include <algorithm>

namespace brannoch {

namespace {
std::unique_ptr<DocumentDatabase>& Installed()
{
    static std::unique_ptr<DocumentDatabase> database;
    return database;
}
} // namespace

DocumentDatabase& DocumentDatabase::Current()
{
    auto& database = Installed();
    if (!database)
        database = ShippedDocuments::FromResources();
    return *database;
}

void DocumentDatabase::Install(std::unique_ptr<DocumentDatabase> database)
{
    // Destroys the former database, so references taken from Current end here.
    Installed() = std::move(database);
}

bool IsDocumentName(const std::string& id)
{
    if (id.empty() || id == "." || id == "..")
        return false;
    return std::none_of(id.begin(), id.end(), [](char c) {
        // Unsigned, so that the bytes of UTF-8 letters, 0x80 and above, do not count as control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7f;
    });
}

} // namespace brannoch
