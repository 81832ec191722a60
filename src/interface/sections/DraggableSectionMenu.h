#pragma once

#include "interface/animation/AnimatedElement.h"
#include "interface/sections/SectionMenu.h"

#include <cstdint>
#include <vector>

namespace brannoch {

class DraggableSectionMenuSelectionHighlighter;
class Tweener;

/// A segmented control: a row of equally wide sections under a bar that marks the chosen one, as the research
/// categories and the quality presets use it. A click sends the bar to its section; the player can also drag the
/// bar and drop it on the nearest section. Sections can be disabled: dimmed, neither clicked nor dropped on.
class DraggableSectionMenu : public SectionMenu {
public:
    DraggableSectionMenu(Tweener& tweener, DraggableSectionMenuSelectionHighlighter& highlighter);
    ~DraggableSectionMenu() override;
    DraggableSectionMenu(const DraggableSectionMenu&) = delete;
    DraggableSectionMenu& operator=(const DraggableSectionMenu&) = delete;

    /// Once there are sections: every section enabled, the bar one section wide on section 0.
    void Init();
    /// The menu's width changed (or it was shown again): the bar is fitted again and placed on the section.
    void SetWidth(float width);
    void OnBecameActive();
    /// Replaces which sections may be chosen and colours them at once; a list of the wrong length is refused.
    void UpdateSectionsEnabled(const std::vector<bool>& enabled);
    void ChangeSectionHighlightning(std::int32_t section, float duration) override;
    /// The click on section `section`: ignored for the current, a disabled or an unknown section and during the
    /// cooldown after the previous click.
    void SelectSection(std::int32_t section);
    void ForceSelectSection(std::int32_t section, bool invokeEvent = false);

    float SectionCentre(std::int32_t section) const override;
    float BarWidth() const override;
    float RowLength() const override;
    /// The nearest enabled section; a tie goes to the later one.
    std::int32_t ClosestSection(float x) const override;

    std::int32_t SectionsCount() const { return static_cast<std::int32_t>(sectionGraphics.size()); }
    bool IsEnabled(std::int32_t section) const;
    float Cooldown() const { return _changeDelay; }
    bool IsInitialised() const { return _initialised; }

    // Scene data.
    std::vector<AnimatedElement*> sectionGraphics;
    std::vector<AnimatedElement*> duplicateGraphics;
    Rgba selectedColor { 175.0f / 255, 240.0f / 255, 1, 1 };
    Rgba deselctedColor { 1, 1, 1, 1 };
    Rgba disabledColor { 1, 1, 1, 50.0f / 255 };
    float sectionChangeDelay = 0;
    bool recalcOnSizeChange = true;
    bool active = true;

    std::vector<bool> sectionsEnabled;

private:
    void Recolor(std::int32_t section, Rgba color, float duration);
    void StartCooldown();
    Rgba RestColor(std::int32_t section) const;
    const void* CooldownKey() const { return &_cooldownKey; }

    Tweener& _tweener;
    float _width = 0;
    bool _initialised = false;
    float _changeDelay = 0;
    char _cooldownKey = 0; // identity of the cooldown on the tweener
};

} // namespace brannoch
