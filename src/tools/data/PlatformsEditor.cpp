/*
 * Edits platforms as table rows that pair a record with its two prices as typed text. The sliders
 * read and write the record at once, while the prices are parsed only in Save. `_restorePoint`
 * holds the platforms as last loaded or successfully written, and Reset fills the table from it.
 */
#include "tools/data/PlatformsEditor.h"

#include "core/data/DataManager.h"
#include "core/math/CustomMath.h"
#include "tools/InvariantNumber.h"
#include "tools/data/EditorFile.h"
#include "tools/data/TextTrim.h"

#include <cmath>
#include <fmt/format.h>

namespace brannoch {

namespace {
constexpr const char* Key = "platforms";

// These values index the slider table, the labels and the arrays of GetSliders and ApplySliders,
// so the order must be the same in all of them.
enum SliderIndex : std::size_t {
    ReleasePopularity,
    TargetStartPopularity,
    StartGrowthDays,
    PopularityGrowthRate,
    PopularityDecayRate,
    IsPermanent,
    MinPopularity
};

/// The plain form of a real: as short as reads back the same.
std::string Plain(float value)
{
    return fmt::format("{}", value);
}
} // namespace

const std::array<PlatformsEditor::Slider, PlatformsEditor::SliderCount>& PlatformsEditor::Sliders()
{
    static const std::array<Slider, SliderCount> sliders { {
        { "Release popularity", 0, 100 },
        { "Target start popularity", 0, 100 },
        { "Start growth days", 0, 365 },
        { "Popularity growth rate", 0, 0.05f },
        { "Popularity decay rate", 0, 0.05f },
        { "Is permanent", 0, 1 },
        { "Min popularity", 0, 100 },
    } };
    return sliders;
}

std::string PlatformsEditor::SliderLabel(std::size_t index, float value)
{
    // `at` throws on an index outside the table, so the switch sees only valid ones.
    const char* label = Sliders().at(index).label;
    switch (index) {
    case ReleasePopularity:
    case TargetStartPopularity:
    case MinPopularity:
        return fmt::format("{}: {}%", label, Plain(value));
    case IsPermanent:
        // This slider works as a switch from 0 to 1, so its label carries no number.
        return label;
    default:
        return fmt::format("{}: {}", label, Plain(CustomMath::Round(value, 3)));
    }
}

GamingPlatform PlatformsEditor::CreateEmpty()
{
    GamingPlatform platform;
    platform.developmentPrice = 10000;
    platform.licensePrice = 0;
    platform.isPermanent = false;
    platform.startGrowthDays = 30;
    platform.releasePopularity = 10;
    platform.targetStartPopularity = 30;
    platform.popularityGrowthRate = 0.005f;
    platform.popularityDecayRate = 0.002f;
    platform.minPopularity = 5;
    return platform;
}

bool PlatformsEditor::Open()
{
    std::optional<DataManager::PlatformArray> file = EditorFile::Load<DataManager::PlatformArray>(Key);
    if (!file)
        return false;
    // The loaded list is kept apart from the table, so edits to rows cannot alter what Reset
    // brings back.
    _restorePoint = std::move(file->platforms);
    Fill(_restorePoint);
    _open = true;
    return true;
}

void PlatformsEditor::Fill(const std::vector<GamingPlatform>& platforms)
{
    std::vector<Row> rows;
    // Prices become text here so that an input can hold unfinished typing without changing the
    // record.
    for (const GamingPlatform& platform : platforms)
        rows.push_back({ platform, std::to_string(platform.developmentPrice), std::to_string(platform.licensePrice) });
    _table.Assign(std::move(rows));
}

std::size_t PlatformsEditor::AddPlatform()
{
    GamingPlatform platform = CreateEmpty();
    _table.Add({ platform, std::to_string(platform.developmentPrice), std::to_string(platform.licensePrice) });
    // The new row is the last one shown: with two rows before, it is row 2.
    return _table.ShownCount() - 1;
}

PlatformsEditor::SliderValues PlatformsEditor::GetSliders(std::size_t row) const
{
    const GamingPlatform& platform = _table.Shown(row).platform;
    // The values follow SliderIndex; the day count and the flag become floats to fit the common
    // array, and ApplySliders turns them back.
    return { platform.releasePopularity, platform.targetStartPopularity, static_cast<float>(platform.startGrowthDays),
        platform.popularityGrowthRate, platform.popularityDecayRate, platform.isPermanent ? 1.0f : 0.0f,
        platform.minPopularity };
}

void PlatformsEditor::ApplySliders(std::size_t row, const SliderValues& values)
{
    GamingPlatform& platform = _table.Shown(row).platform;
    platform.releasePopularity = values[ReleasePopularity];
    platform.targetStartPopularity = values[TargetStartPopularity];
    // Fractions are cut, not rounded, so 30.9 gives 30 days.
    platform.startGrowthDays = static_cast<std::int32_t>(std::trunc(values[StartGrowthDays]));
    platform.popularityGrowthRate = values[PopularityGrowthRate];
    platform.popularityDecayRate = values[PopularityDecayRate];
    // Any position above 0 switches the flag on, not just 1.
    platform.isPermanent = values[IsPermanent] > 0;
    platform.minPopularity = values[MinPopularity];
}

bool PlatformsEditor::Save()
{
    DataManager::PlatformArray file;
    for (const Row& row : _table.ShownRecords()) {
        // Works on a copy, so the rows keep their typed text if the write fails.
        GamingPlatform platform = row.platform;
        platform.title = TrimBlanks(platform.title);
        platform.key = TrimBlanks(platform.key);
        platform.iconKey = TrimBlanks(platform.iconKey);
        platform.producer = TrimBlanks(platform.producer);
        // The typed text replaces the price in the record; text that does not parse as a whole
        // number is saved as 0.
        platform.developmentPrice = InvariantNumber::ParseWhole(row.developmentPrice).value_or(0);
        platform.licensePrice = InvariantNumber::ParseWhole(row.licensePrice).value_or(0);
        file.platforms.push_back(std::move(platform));
    }
    if (!EditorFile::Write(Key, EditorFile::Indented(file)))
        return false;
    // The restore point moves forward only after a successful write, so a failed save still lets
    // Reset return to the earlier state. The list can be moved because it has already been
    // written.
    _restorePoint = std::move(file.platforms);
    _open = false;
    return true;
}

void PlatformsEditor::Reset()
{
    Fill(_restorePoint);
    // Resetting also closes the page, and nothing is written.
    _open = false;
}

} // namespace brannoch
