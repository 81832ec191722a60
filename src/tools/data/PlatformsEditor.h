#pragma once

#include "core/data/GamingPlatform.h"
#include "tools/data/EditorTable.h"

#include <array>
#include <string>
#include <vector>

namespace brannoch {

/// The platforms page of the data editor: the player's copy of "platforms", one row per platform with its texts,
/// prices, fit to genres and audiences, release conditions and the seven values of its popularity on the market.
class PlatformsEditor {
public:
    /// One row: the platform as the panels left it, and the two prices as typed (read when the page saves).
    struct Row {
        GamingPlatform platform;
        std::string developmentPrice;
        std::string licensePrice;
    };

    /// The popularity values panel, slider by slider.
    static constexpr std::size_t SliderCount = 7;
    using SliderValues = std::array<float, SliderCount>;
    struct Slider {
        const char* label;
        float minimum;
        float maximum;
    };
    static const std::array<Slider, SliderCount>& Sliders();
    /// "{label}: {value}%" and the like, as each slider shows its value.
    static std::string SliderLabel(std::size_t index, float value);

    /// A new platform: empty texts, a development price of 10000 and the market's usual popularity terms.
    static GamingPlatform CreateEmpty();

    /// Reads the custom file: its list becomes the restore point and the rows. False (logged) when it is missing or
    /// no platforms table: the page then stays closed.
    bool Open();
    bool IsOpen() const { return _open; }

    EditorTable<Row>& Table() { return _table; }
    const EditorTable<Row>& Table() const { return _table; }
    std::size_t AddPlatform();

    /// The sliders of the shown row's platform.
    SliderValues GetSliders(std::size_t row) const;
    /// Writes the sliders back: start growth days truncated to whole days, permanence when above 0.
    void ApplySliders(std::size_t row, const SliderValues& values);

    /// Writes the shown rows in list order, indented, texts trimmed, a price that is no whole number as 0; the saved
    /// list becomes the restore point and the page closes. False when the write failed: the page stays open and
    /// the restore point and the file are as they were.
    bool Save();
    /// Drops the page's changes (back to the restore point) and closes it without writing.
    void Reset();
    void Close() { _open = false; }

private:
    void Fill(const std::vector<GamingPlatform>& platforms);

    EditorTable<Row> _table;
    std::vector<GamingPlatform> _restorePoint;
    bool _open = false;
};

} // namespace brannoch
