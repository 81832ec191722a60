/*
 * Keeps partner values as typed text while the panel is open and turns them into numbers only on
 * request.
 */
#include "tools/data/PartnerPanel.h"

#include "tools/data/CompatibilityEditor.h"

namespace brannoch {

std::int32_t CompatibilityPartner::Value() const
{
    return CompatibilityEditor::ReadWhole(value).value_or(CompatibilityEditor::Neutral);
}

void PartnerPanel::SetValue(std::size_t partner, const std::string& text)
{
    // An index past the last partner is ignored.
    if (partner < partners.size())
        partners[partner].value = text;
}

void PartnerPanel::SetIncluded(std::size_t partner, bool included)
{
    if (partner < partners.size())
        partners[partner].included = included;
}

} // namespace brannoch
