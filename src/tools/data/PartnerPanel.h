#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

/// One partner in a feature's compatibility panel: who it is, its value as typed, and whether the pair is kept.
struct CompatibilityPartner {
    std::string key;
    std::string titleKey;
    std::string iconKey;
    std::string value;
    bool included = false;

    /// The typed value as the pair keeps it: 60 when it is no whole number.
    std::int32_t Value() const;
};

/// The compatibility panel of one feature row while it is open: how well that feature combines with each partner.
struct PartnerPanel {
    std::size_t row = 0;
    /// The feature's title key, for the panel's heading.
    std::string titleKey;
    std::vector<CompatibilityPartner> partners;

    void SetValue(std::size_t partner, const std::string& text);
    void SetIncluded(std::size_t partner, bool included);
};

/// A page of feature rows whose rows open a partner panel: it lists the partners and keeps the confirmed pairs.
class PartnerPanelOwner {
public:
    /// Opens the panel of the shown row, or leaves it closed when the row has none.
    virtual void OpenCompatibility(std::size_t row) = 0;
    virtual std::optional<PartnerPanel>& Compatibility() = 0;
    /// Keeps every included pair at its value, drops every other one, and closes the panel.
    virtual void ConfirmCompatibility() = 0;

protected:
    ~PartnerPanelOwner() = default;
};

} // namespace brannoch
