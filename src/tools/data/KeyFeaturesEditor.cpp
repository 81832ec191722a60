/*
 * Edits key features directly in the table rows, which are both display and working list. Each
 * feature carries its own map of partner values, so a pair can be stored on two sides: opening the
 * panel merges both into one entry, and confirming writes both sides alike. Save trims and writes
 * a separate copy of the rows.
 */
#include "tools/data/KeyFeaturesEditor.h"

#include "core/data/DataManager.h"
#include "tools/data/CompatibilityEditor.h"
#include "tools/data/EditorFile.h"
#include "tools/data/GameDataEditingController.h"
#include "tools/data/TextTrim.h"

namespace brannoch {

namespace {
constexpr const char* Key = "key_features";
} // namespace

bool KeyFeaturesEditor::Open()
{
    std::optional<DataManager::KeyFeatureArray> file = EditorFile::Load<DataManager::KeyFeatureArray>(Key);
    if (!file)
        return false;
    _rows.Assign(std::move(file->features));
    _compatibility.reset();
    _open = true;
    return true;
}

std::size_t KeyFeaturesEditor::AddFeature()
{
    GameKeyFeature feature;
    feature.gameplayEffect = feature.visualsEffect = feature.narrativeEffect = feature.polishEffect = 25;
    return _rows.AddInPlace(std::move(feature));
}

void KeyFeaturesEditor::OpenCompatibility(std::size_t row)
{
    const GameKeyFeature& feature = _rows.Shown(row);
    const std::string key = TrimBlanks(feature.key);
    PartnerPanel panel { row, feature.titleKey, {} };
    for (std::size_t shown = 0; shown < _rows.ShownCount(); ++shown) {
        const GameKeyFeature& partner = _rows.Shown(shown);
        const std::string partnerKey = TrimBlanks(partner.key);
        // Rows are told apart by trimmed key, so another row with the same key is skipped too.
        if (partnerKey == key)
            continue;
        CompatibilityPartner entry { partnerKey, partner.titleKey, partner.iconKey,
            std::to_string(CompatibilityEditor::Neutral) };
        // The row's own map wins; the partner's map is asked only when the first has no entry. If
        // the row holds 80 and the partner 40, the panel shows 80. A pair found in neither shows
        // the neutral value and is not included.
        if (const std::int32_t* value = feature.keyFeaturesCompatibility.Find(partnerKey)) {
            entry.value = std::to_string(*value);
            entry.included = true;
        } else if (const std::int32_t* mirrored = partner.keyFeaturesCompatibility.Find(key)) {
            entry.value = std::to_string(*mirrored);
            entry.included = true;
        }
        panel.partners.push_back(std::move(entry));
    }
    _compatibility = std::move(panel);
}

void KeyFeaturesEditor::ConfirmCompatibility()
{
    if (!_compatibility)
        return;
    // The map is built from nothing, so entries for partners not listed in the panel, such as
    // removed features, disappear from the row.
    IntDictionary values;
    for (const CompatibilityPartner& partner : _compatibility->partners) {
        if (partner.included)
            values.Set(partner.key, partner.Value());
    }
    GameKeyFeature& feature = _rows.Shown(_compatibility->row);
    const std::string key = TrimBlanks(feature.key);
    for (std::size_t shown = 0; shown < _rows.ShownCount(); ++shown) {
        GameKeyFeature& other = _rows.Shown(shown);
        const std::string otherKey = TrimBlanks(other.key);
        if (shown == _compatibility->row || otherKey == key)
            continue;
        // An excluded partner has no entry in `values`, so its side of the pair is removed as well
        // and cannot bring the pair back at the next opening.
        if (const std::int32_t* value = values.Find(otherKey))
            other.keyFeaturesCompatibility.Set(key, *value);
        else
            other.keyFeaturesCompatibility.Remove(key);
    }
    // The move comes last because the loop above still looks values up in the map.
    feature.keyFeaturesCompatibility = std::move(values);
    _compatibility.reset();
}

bool KeyFeaturesEditor::Save()
{
    _compatibility.reset();
    DataManager::KeyFeatureArray file;
    file.features = _rows.ShownRecords();
    // Only the copy is trimmed, so after a failed write the rows still show what was typed.
    for (GameKeyFeature& feature : file.features) {
        feature.key = TrimBlanks(feature.key);
        feature.titleKey = TrimBlanks(feature.titleKey);
        feature.iconKey = TrimBlanks(feature.iconKey);
    }
    if (!EditorFile::Write(Key, RecordJson::ToText(file))) {
        GameDataEditingController::OpenSaveErrorPanel();
        return false;
    }
    Log::Info("Successfully saved!");
    Close();
    return true;
}

void KeyFeaturesEditor::Close()
{
    _compatibility.reset();
    _open = false;
}

} // namespace brannoch
