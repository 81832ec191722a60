/*
 * Keeps a value for a pair of keys by storing it twice, once under each key, so that a lookup may
 * start from either. Load fills the map from the custom file, and Entries turns it back into one
 * record per pair for Save. The raw text of a file that would not parse is held between Load and
 * Save, so that its copy is written before the file is replaced.
 */
#include "tools/data/CompatibilityMatrix.h"

#include "core/data/DataLoader.h"
#include "platform/files/FileSystem.h"
#include "tools/data/EditorFile.h"

namespace brannoch {

bool CompatibilityMatrix::Load()
{
    _matrix.Clear();
    _unreadable.reset();
    try {
        // Existence is checked first because EditorFile::Read logs a missing file as an error and
        // returns nothing, whereas here a missing file is a normal empty matrix.
        if (!FileSystem::Current().Exists(DataLoader::CustomPath(FileKey)))
            return true;
    } catch (const IoError& error) {
        Log::Error(std::string("The custom data file \"") + FileKey + "\" cannot be read: " + error.what());
        return false;
    }
    const std::optional<std::string> text = EditorFile::Read(FileKey);
    if (!text)
        return false;
    if (text->empty())
        return true;
    try {
        for (const DataManager::FeatureCompatibilityEntry& entry :
            RecordJson::FromText<DataManager::FeatureCompatibilityMatrix>(*text).entries) {
            if (!entry.featureKey1.empty() && !entry.featureKey2.empty())
                Set(entry.featureKey1, entry.featureKey2, entry.compatibility);
        }
    } catch (const RecordError& error) {
        Log::Error(std::string("The custom data file \"") + FileKey + "\" cannot be read, a copy is kept as \""
            + UnreadableCopyKey + "\" when the features are saved: " + error.what());
        _matrix.Clear();
        // The result is still true, so the caller goes on with an empty matrix while the raw text
        // waits for Save.
        _unreadable = *text;
    }
    return true;
}

void CompatibilityMatrix::Set(const std::string& first, const std::string& second, std::int32_t compatibility)
{
    // Setting "a" and "b" to 70 writes b = 70 under "a" and a = 70 under "b". A key paired with
    // itself is written to the same place twice, and Entries leaves it out.
    for (const auto& [from, to] : { std::pair { &first, &second }, std::pair { &second, &first } }) {
        IntDictionary* values = _matrix.Find(*from);
        if (!values) {
            _matrix.Set(*from, IntDictionary {});
            values = _matrix.Find(*from);
        }
        values->Set(*to, compatibility);
    }
}

void CompatibilityMatrix::Remove(const std::string& first, const std::string& second)
{
    // An inner map that becomes empty stays in the matrix; Entries gets no record from it.
    if (IntDictionary* values = _matrix.Find(first))
        values->Remove(second);
    if (IntDictionary* values = _matrix.Find(second))
        values->Remove(first);
}

std::optional<std::int32_t> CompatibilityMatrix::Find(const std::string& first, const std::string& second) const
{
    if (const IntDictionary* values = _matrix.Find(first)) {
        if (const std::int32_t* value = values->Find(second))
            return *value;
    }
    if (const IntDictionary* values = _matrix.Find(second)) {
        if (const std::int32_t* value = values->Find(first))
            return *value;
    }
    return std::nullopt;
}

std::int32_t CompatibilityMatrix::Get(const std::string& first, const std::string& second) const
{
    return Find(first, second).value_or(60);
}

DataManager::FeatureCompatibilityMatrix CompatibilityMatrix::Entries() const
{
    DataManager::FeatureCompatibilityMatrix file;
    for (const auto& [first, values] : _matrix) {
        for (const auto& [second, compatibility] : values) {
            // Each pair stands in both maps: the half whose first key comes first is written.
            if (first < second)
                file.entries.push_back({ first, second, compatibility });
        }
    }
    return file;
}

bool CompatibilityMatrix::Save()
{
    if (_unreadable) {
        // The copy has to succeed before the custom file is touched. If it fails, the text is
        // still held and the next save tries again.
        if (!EditorFile::Write(UnreadableCopyKey, *_unreadable))
            return false;
        _unreadable.reset();
    }
    return EditorFile::Write(FileKey, EditorFile::Indented(Entries()));
}

} // namespace brannoch
