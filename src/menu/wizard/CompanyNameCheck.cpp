/*
 * Folds the wanted name and each title of the "companies" table to the same form and looks for a
 * match. Missing or malformed data lets the name through.
 */
#include "menu/wizard/CompanyNameCheck.h"

#include "core/data/DataLoader.h"
#include "menu/CompanyCreationController.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace brannoch {

namespace {
std::string Folded(const std::string& text)
{
    std::string folded = CompanyCreationController::Trimmed(text);
    // "NOVA" and "Nova" both become "nova". Bytes outside A to Z, such as those of multi-byte
    // letters, are left unchanged.
    std::transform(folded.begin(), folded.end(), folded.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return folded;
}
} // namespace

bool CompanyNameCheck::StartCheckNameUnique(const std::string& title)
{
    const auto text = DataLoader::LoadJson("companies");
    if (!text)
        return true;
    // With exceptions off, broken JSON comes back as a discarded value, which the check below
    // catches.
    const auto table = nlohmann::ordered_json::parse(*text, nullptr, false);
    const auto rows = table.is_object() ? table.find("companies") : table.end();
    if (table.is_discarded() || !table.is_object() || rows == table.end() || !rows->is_array()) {
        Log::Warning("The companies table cannot be read to check a new studio's name");
        return true;
    }
    const std::string wanted = Folded(title);
    return std::none_of(rows->begin(), rows->end(), [&](const nlohmann::ordered_json& row) {
        const auto it = row.is_object() ? row.find("title") : row.end();
        // Rows without a text title cannot match and are passed over.
        return it != row.end() && it->is_string() && Folded(it->get<std::string>()) == wanted;
    });
}

} // namespace brannoch
