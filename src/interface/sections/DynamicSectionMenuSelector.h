#pragma once

#include "interface/animation/AnimatedElement.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brannoch {

class Animations;

/// A row of buttons made from a list of titles, of which at most one shows its fill. It raises no event: its owner
/// reads `Section`. With `canBeNothing` a click on the chosen button clears the choice.
class DynamicSectionMenuSelector {
public:
    /// The parts of one section button the menu animates or fills in.
    struct Button {
        AnimatedElement* label = nullptr;
        AnimatedElement* fill = nullptr;
    };
    static constexpr float FillTime = 0.25f;

    explicit DynamicSectionMenuSelector(Animations& animations);

    /// −1 while nothing is chosen.
    std::int32_t Section() const { return _selected; }
    void SetSection(std::int32_t section);
    void SectionClick(std::int32_t id);
    /// Makes one button for each title and chooses `selSection` (−1 for none). When the titles are those already
    /// shown the buttons stay as they are and only the choice changes.
    void SetSections(std::vector<std::string> s, std::int32_t selSection, bool localizeTitles = false);
    /// Once: takes the buttons the scene made.
    void Init();

    const std::vector<std::string>& Sections() const { return _sections; }
    const std::vector<Button>& Buttons() const { return _buttons; }

    bool canBeNothing = false;
    /// The buttons the scene made, the first of them the template.
    std::vector<Button> sectionButtons;
    /// Makes the list of buttons exactly `count` long (clones of the first are added, surplus ones deactivated) and
    /// returns every button in order.
    std::function<std::vector<Button>(std::size_t count)> updateButtons;

private:
    Animations& _animations;
    std::vector<Button> _buttons;
    std::vector<std::string> _sections;
    bool _hasSections = false;
    std::int32_t _selected = -1;
    bool _initialised = false;
};

} // namespace brannoch
