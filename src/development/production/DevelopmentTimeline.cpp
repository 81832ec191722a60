/*
 * Moves feature blocks between the grid and the strip while keeping a separate copy of the one
 * being dragged. BeginDrag makes the copy, Drag steers the strip's marker with it, and EndDrag
 * settles where the original goes. The original stays in one of the two lists throughout, so a
 * drag that is broken off loses no block. Changes to the lists are followed by a new layout,
 * because positions and output colours are stored in the blocks.
 */
#include "development/production/DevelopmentTimeline.h"

#include "core/data/GameFeature.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace brannoch {

namespace {
// Turns a port type into an index of the four-entry counters; a type outside 0 to 3 throws instead
// of counting in a wrong place.
std::size_t Type(std::int32_t port)
{
    if (port < 0 || port > 3)
        throw std::out_of_range(fmt::format("A timeline port of type {}", port));
    return static_cast<std::size_t>(port);
}
} // namespace

void DevelopmentTimeline::InitializeTimelineFeatures(const std::vector<const GameFeature*>& features, bool compactView)
{
    Log::Info("Initializing features");
    // An open drag ends first, as its held copy would otherwise outlive the block it was taken
    // from.
    if (_dragged)
        EndDrag(false);
    Log::Info(fmt::format("Moving {} to grid", strip.features.size()));
    for (DevelopmentTimelineFeature& block : strip.features) {
        block.isAdded = false;
        grid.features.push_back(block);
    }
    strip.features.clear();
    Log::Info(fmt::format("{} left in drop area", strip.features.size()));
    // The existing blocks are reused and only their number is adjusted. With 3 in the grid, 2 from
    // the strip and 4 features, one of the five is dropped and the other four are refilled below.
    while (grid.features.size() < features.size()) {
        Log::Info("Generating timeline feature");
        grid.features.emplace_back();
    }
    while (grid.features.size() > features.size()) {
        Log::Info(fmt::format("Destroying timeline feature at {}", grid.features.size() - 1));
        grid.features.pop_back();
    }
    for (std::size_t i = 0; i < features.size(); ++i) {
        // The whole block is reset, so position, output colours and isAdded of its former feature
        // do not carry over.
        grid.features[i] = {};
        grid.features[i].feature = features[i];
    }
    grid.compactView = compactView;
    strip.compactView = compactView;
    Relayout();
}

void DevelopmentTimeline::SetCompactView(bool compactView)
{
    grid.compactView = compactView;
    strip.compactView = compactView;
    Relayout();
}

void DevelopmentTimeline::Relayout()
{
    grid.UpdateLayout(gridHeight);
    strip.UpdateFeaturesSmoothly(_dragged ? &_held : nullptr);
}

const DevelopmentTimelineFeature* DevelopmentTimeline::Find(const std::string& key) const
{
    // The held copy goes before the lists, because the original there still has its place from
    // before the drag.
    if (_dragged && *_dragged == key)
        return &_held;
    for (const auto* list : { &grid.features, &strip.features }) {
        for (const DevelopmentTimelineFeature& block : *list) {
            if (block.Key() == key)
                return &block;
        }
    }
    return nullptr;
}

const DevelopmentTimelineFeature* DevelopmentTimeline::DraggedBlock() const
{
    return _dragged ? &_held : nullptr;
}

bool DevelopmentTimeline::BeginDrag(const std::string& key)
{
    if (_dragged)
        return false;
    const DevelopmentTimelineFeature* block = Find(key);
    if (!block)
        return false;
    _held = *block;
    _dragged = key;
    return true;
}

void DevelopmentTimeline::Drag(float x, bool insideView)
{
    if (!_dragged)
        return;
    // A block taken from the strip leaves it at its first move, and the others close up behind it.
    const auto onStrip = std::find_if(
        strip.features.begin(), strip.features.end(), [this](const auto& block) { return block.Key() == *_dragged; });
    if (onStrip != strip.features.end()) {
        // The block is copied before the erase, which invalidates the iterator.
        DevelopmentTimelineFeature block = *onStrip;
        strip.features.erase(onStrip);
        block.isAdded = false;
        grid.features.push_back(block);
        // On this first move the marker is normally still hidden, so the strip closes up without a
        // gap; the marker's place is then found from these closed-up positions.
        strip.UpdateFeaturesSmoothly(strip.MarkerShown() ? &_held : nullptr);
    }
    _held.isAdded = false;
    _held.x = x;
    strip.UpdateDraggableElement(_held, insideView);
}

void DevelopmentTimeline::EndDrag(bool insideView)
{
    if (!_dragged)
        return;
    // The key is copied because reset destroys the string it comes from.
    const std::string key = *_dragged;
    _dragged.reset();
    const auto inGrid = std::find_if(
        grid.features.begin(), grid.features.end(), [&key](const auto& block) { return block.Key() == key; });
    const auto onStrip = std::find_if(
        strip.features.begin(), strip.features.end(), [&key](const auto& block) { return block.Key() == key; });
    // A block picked up from the strip and released without a move is still on the strip, so it
    // fails this test and keeps its place.
    if (insideView && onStrip == strip.features.end() && inGrid != grid.features.end()) {
        DevelopmentTimelineFeature block = *inGrid;
        grid.features.erase(inGrid);
        strip.StopDrag(block, true);
    } else {
        strip.StopDrag({}, false);
    }
    Relayout();
}

void DevelopmentTimeline::RemoveTimelineFeature(const std::string& key)
{
    if (_dragged && *_dragged == key)
        _dragged.reset();
    for (auto* list : { &grid.features, &strip.features }) {
        std::erase_if(*list, [&key](const auto& block) { return block.Key() == key; });
    }
    Relayout();
}

DevelopmentTimeline::Connections DevelopmentTimeline::CountConnections() const
{
    Connections connections;
    // Writing the bound as i + 1 keeps an empty strip from wrapping below zero. Three blocks make
    // two pairs and so four links; the last block's outputs count nowhere.
    for (std::size_t i = 0; i + 1 < strip.features.size(); ++i) {
        const GameFeature& a = *strip.features[i].feature;
        const GameFeature& b = *strip.features[i + 1].feature;
        // Both outcomes are counted under the type of the left block's output: output 2 meeting
        // input 1 adds to incorrect[2].
        const std::size_t top = Type(a.timelineOutputTop);
        (b.timelineInputTop == a.timelineOutputTop ? connections.correct : connections.incorrect).at(top) += 1;
        const std::size_t bottom = Type(a.timelineOutputBottom);
        (b.timelineInputBottom == a.timelineOutputBottom ? connections.correct : connections.incorrect).at(bottom) += 1;
    }
    return connections;
}

} // namespace brannoch
