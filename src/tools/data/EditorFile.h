#pragma once

// Brings in the whole JSON library: include this only from source files.

#include "core/saves/RecordJson.h"
#include "platform/log/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace brannoch {

/// How the data editor's pages read and write the player's custom file of a table ("GameData/{key}.json" in the
/// data folder). A page whose file is missing or unreadable stays closed, so it can never write a table it did not
/// read; a write replaces the file whole or leaves it as it was.
class EditorFile {
public:
    /// The file's text, or nothing (logged) when it is missing or cannot be read.
    static std::optional<std::string> Read(const std::string& key);
    /// Writes the text over the file through a temporary file. False (logged) when that failed; the file is then
    /// unchanged.
    static bool Write(const std::string& key, std::string_view text);

    /// The file parsed as `Table`, or nothing (logged) when it is missing, unreadable or no such table.
    template <typename Table> static std::optional<Table> Load(const std::string& key)
    {
        const std::optional<std::string> text = Read(key);
        if (!text)
            return std::nullopt;
        try {
            return RecordJson::FromText<Table>(*text);
        } catch (const RecordError& error) {
            Log::Error("The custom data file \"" + key + "\" cannot be read: " + error.what());
            return std::nullopt;
        }
    }

    /// The table as indented JSON, for the pages that write their file readable.
    template <typename Table> static std::string Indented(const Table& table)
    {
        return RecordJson::Write(table).dump(4, ' ', false, RecordJson::Json::error_handler_t::replace);
    }
};

} // namespace brannoch
