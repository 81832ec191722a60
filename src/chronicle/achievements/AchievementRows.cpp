/*
 * Turns the achievement definitions and their progress into what the achievements app draws. Build
 * makes the layout once from the definitions, storing indices instead of copies, and Show later
 * fills one row from the current values. The same definitions in the same order must therefore be
 * passed to both. The counting functions work apart from the layout and treat a progress of 1 or
 * more as collected.
 */
#include "chronicle/achievements/AchievementRows.h"

#include "chronicle/achievements/Achievements.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace brannoch {

namespace {

// The part before the first dot: "sales.2" gives "sales". Without a dot, find returns npos and
// substr gives the whole key.
std::string Group(const std::string& key)
{
    return key.substr(0, key.find('.'));
}

float ProgressOf(const Achievement& definition, const Achievement::Values& values)
{
    return values.achievementsProgress.Get(definition.key, 0.0f);
}

} // namespace

AchievementRows::Layout AchievementRows::Build(const std::vector<Achievement>& definitions)
{
    Layout layout;
    std::set<std::string> builtGroups;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        const Achievement& definition = definitions[i];
        const bool staged = definition.key.find('.') != std::string::npos;
        const std::string group = Group(definition.key);
        // The group's row was made at its first stage, so later stages add no row. Testing for a
        // staged key first lets a single achievement named like a group keep its own row.
        if (staged && builtGroups.count(group) > 0)
            continue;
        Row row;
        row.multiStage = staged;
        if (staged) {
            builtGroups.insert(group);
            // Earlier definitions cannot belong to the group, or its row would exist already.
            // Stages need not be neighbours, and Show takes their order here as the order of play.
            for (std::size_t j = i; j < definitions.size(); ++j) {
                if (definitions[j].key.find('.') != std::string::npos && Group(definitions[j].key) == group)
                    row.definitions.push_back(j);
            }
        } else {
            row.definitions.push_back(i);
        }
        // Runs before the row is added, so rows.size() is the index that row will get. Two rows of
        // one category followed by a row of another give headings at 0 and 2.
        if (layout.headings.empty() || layout.headings.back().category != definition.category)
            layout.headings.push_back({ definition.category, layout.rows.size() });
        layout.rows.push_back(std::move(row));
    }
    return layout;
}

std::vector<AchievementRows::Segment> AchievementRows::Arrange(std::size_t stages)
{
    std::vector<Segment> segments;
    if (stages == 0)
        return segments;
    // With 4 stages each has a share of 0.25, or 90 degrees. The segments turn to -2.7, -92.7,
    // -182.7 and -272.7 and fill about 0.236 of the circle, which leaves gaps of some 5 degrees.
    const float share = 1.0f / static_cast<float>(stages);
    for (std::size_t i = 0; i < stages; ++i)
        segments.push_back({ -2.7f - 360.0f * share * static_cast<float>(i), share / 1.06f, false });
    return segments;
}

AchievementRows::View AchievementRows::ShowSingle(const Achievement& definition, const Achievement::Values& values)
{
    View view;
    const float progress = ProgressOf(definition, values);
    view.collected = progress >= 1.0f;
    view.progressText = definition.GetProgressText(values);
    view.icon = definition.iconKey;
    view.title = definition.GetTitle();
    // The bar is held within 0 to 1 for drawing, while the collected flag above uses the progress
    // as kept.
    view.bar = std::clamp(progress, 0.0f, 1.0f);
    return view;
}

AchievementRows::View AchievementRows::Show(
    const Row& row, const std::vector<Achievement>& definitions, const Achievement::Values& values)
{
    if (!row.multiStage) {
        const Achievement& definition = definitions.at(row.definitions.at(0));
        View view = ShowSingle(definition, values);
        if (definition.isHidden && !view.collected) {
            view.veiled = true;
            view.icon = Achievements::HiddenIconKey;
            view.title = LanguageController::GetCapString("secret_achievement");
            view.bar = 0;
        }
        return view;
    }
    const std::size_t stages = row.definitions.size();
    // Picks the first stage not yet collected. The loop leaves out the last stage, which stays the
    // choice once those before it are collected, even when it is complete itself. A staged row
    // needs at least one definition, which Build ensures; with none, stages - 1 would wrap around.
    std::size_t current = stages - 1;
    for (std::size_t i = 0; i + 1 < stages; ++i) {
        if (ProgressOf(definitions.at(row.definitions[i]), values) < 1.0f) {
            current = i;
            break;
        }
    }
    const Achievement& stage = definitions.at(row.definitions[current]);
    View view = ShowSingle(stage, values);
    // The icon stays that of the first stage while title, text and bar follow the current one.
    view.icon = definitions.at(row.definitions.front()).iconKey;
    view.stage = current;
    view.stages = stages;
    view.segments = Arrange(stages);
    for (std::size_t i = 0; i < stages; ++i)
        view.segments[i].active = i < current;
    // The overlay takes the current segment's turn and a part of its fill. With 4 stages and a
    // current progress of 0.5, it fills 0.5 * 0.236, about 0.118 of the circle.
    view.overlay = view.segments[current];
    view.overlay.active = true;
    view.overlay.fill = std::clamp(ProgressOf(stage, values), 0.0f, 1.0f) * view.segments[current].fill;
    return view;
}

namespace {
std::size_t CountCollected(const std::vector<Achievement>& definitions, const FloatDictionary& progress)
{
    return static_cast<std::size_t>(std::count_if(definitions.begin(), definitions.end(),
        [&progress](const Achievement& definition) { return progress.Get(definition.key, 0.0f) >= 1.0f; }));
}
} // namespace

double AchievementRows::CollectedShare(const std::vector<Achievement>& definitions, const FloatDictionary& progress)
{
    // The empty case is answered apart, since 0 / 0 would give NaN.
    return definitions.empty()
        ? 0.0
        : static_cast<double>(CountCollected(definitions, progress)) / static_cast<double>(definitions.size());
}

std::string AchievementRows::HeadingText(const std::vector<Achievement>& definitions, const FloatDictionary& progress)
{
    const std::size_t collected = CountCollected(definitions, progress);
    // Whole-number division rounds down: 2 of 3 shows 66%, and 100% appears only when everything
    // is collected.
    const std::size_t percent = definitions.empty() ? 0 : collected * 100 / definitions.size();
    return Format("{0}: {1} / {2} ({3}%)", LanguageController::GetCapString("achievements_collected"),
        fmt::format("{}", collected), fmt::format("{}", definitions.size()), fmt::format("{}", percent));
}

std::vector<AchievementRows::CategoryCount> AchievementRows::CountByCategory(
    const std::vector<Achievement>& definitions, const FloatDictionary& progress)
{
    std::vector<CategoryCount> counts;
    for (const Achievement& definition : definitions) {
        auto count = std::find_if(counts.begin(), counts.end(),
            [&definition](const CategoryCount& entry) { return entry.category == definition.category; });
        // insert returns an iterator to the new entry, so count is valid again even if the vector
        // has moved its storage.
        if (count == counts.end())
            count = counts.insert(counts.end(), CategoryCount { definition.category, 0, 0 });
        ++count->total;
        if (progress.Get(definition.key, 0.0f) >= 1.0f)
            ++count->collected;
    }
    return counts;
}

std::string AchievementRows::CategoryKey(Achievement::Category category)
{
    switch (category) {
    case Achievement::Category::BusinessFinancial:
        return "business_financial";
    case Achievement::Category::GameDevelopmentTechnology:
        return "game_development_technology";
    case Achievement::Category::ReceptionAwardsMarketing:
        return "reception_awards_marketing";
    case Achievement::Category::SecretAchievements:
        return "secret_achievements";
    }
    return "business_financial";
}

} // namespace brannoch
