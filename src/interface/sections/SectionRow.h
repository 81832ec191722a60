#pragma once

#include <cstdint>

namespace brannoch {

/// The row of sections a highlighter bar slides along, as the bar needs to know it: where each section stands, how
/// long the row is and which section is the nearest that may be chosen. The two draggable menus are such rows.
class SectionRow {
public:
    virtual ~SectionRow() = default;

    /// The centre of the bar when it stands on `section`, from the row's left end.
    virtual float SectionCentre(std::int32_t section) const = 0;
    /// The bar's width at rest.
    virtual float BarWidth() const = 0;
    /// The length of the row, inside which the bar is squeezed.
    virtual float RowLength() const = 0;
    /// The section a bar centred at `x` is dropped on.
    virtual std::int32_t ClosestSection(float x) const = 0;

    virtual std::int32_t Section() const = 0;
    virtual std::int32_t HighlightedSection() const = 0;
    virtual void ChangeSectionHighlightning(std::int32_t section, float duration) = 0;
    virtual void SelectSectionFromHighliter(std::int32_t section) = 0;
};

} // namespace brannoch
