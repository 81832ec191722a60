#pragma once

#include "core/data/GameKeyFeature.h"
#include "tools/data/EditorTable.h"
#include "tools/data/PartnerPanel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// The key features page of the data editor: the player's copy of "key_features", one row per key feature with its
/// texts, effects, genre page and a compatibility panel for the other key features. The rows are the working list;
/// the file is written as it stands, without a check. A key is compared with blanks around it dropped.
class KeyFeaturesEditor : public PartnerPanelOwner {
public:
    /// Reads the custom file. False (logged) when it is missing or no key features table: the page then stays
    /// closed.
    bool Open();
    bool IsOpen() const { return _open; }

    EditorTable<GameKeyFeature>& Rows() { return _rows; }
    const EditorTable<GameKeyFeature>& Rows() const { return _rows; }
    /// A new key feature with empty texts and maps and each effect 25, shown in the first removed place (or last).
    /// Returns its row.
    std::size_t AddFeature();

    /// Opens the compatibility panel of a row: every other shown key feature, with the value either map holds.
    void OpenCompatibility(std::size_t row) override;
    std::optional<PartnerPanel>& Compatibility() override { return _compatibility; }
    const std::optional<PartnerPanel>& Compatibility() const { return _compatibility; }
    /// The row's map becomes its included partners; every other row's map gets the same value under the row's key,
    /// or loses that key when not included.
    void ConfirmCompatibility() override;

    /// Writes the shown key features (keys and texts trimmed) and closes the page. When the write fails the shell's
    /// save-error panel opens and the page stays open.
    bool Save();
    void Close();

private:
    EditorTable<GameKeyFeature> _rows;
    std::optional<PartnerPanel> _compatibility;
    bool _open = false;
};

} // namespace brannoch
