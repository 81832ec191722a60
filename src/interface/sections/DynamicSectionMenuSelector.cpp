/*
 * Keeps one choice, or none, over a list of buttons and shows it through their fills. A click
 * fades the old fill out and the new one in, while `SetSections` switches them at once. Both run
 * `Init` first and look the new index up before they touch the old choice, so a bad index throws
 * with the old choice intact.
 */
#include "interface/sections/DynamicSectionMenuSelector.h"

#include "core/text/LanguageController.h"
#include "interface/animation/Animations.h"

#include <cstddef>

namespace brannoch {

namespace {
AnimatedElement* FillOf(const std::vector<DynamicSectionMenuSelector::Button>& buttons, std::int32_t id)
{
    // A negative `id` turns into a huge index, so `at` throws for it as well; a null result means
    // the button has no fill.
    return buttons.at(static_cast<std::size_t>(id)).fill;
}
} // namespace

DynamicSectionMenuSelector::DynamicSectionMenuSelector(Animations& animations)
    : _animations(animations)
{ }

void DynamicSectionMenuSelector::Init()
{
    if (_initialised)
        return;
    _initialised = true;
    _buttons = sectionButtons;
}

void DynamicSectionMenuSelector::SetSection(std::int32_t section)
{
    if (section != _selected)
        SectionClick(section);
}

void DynamicSectionMenuSelector::SectionClick(std::int32_t id)
{
    Init();
    if (id == _selected && !canBeNothing)
        return;
    if (id >= 0)
        FillOf(_buttons, id); // an unknown button changes nothing
    if (_selected >= 0)
        if (AnimatedElement* fill = FillOf(_buttons, _selected))
            _animations.CloseGraphic(*fill, FillTime, 0, Ease::InOutQuad);
    if (id == _selected || id < 0) {
        _selected = -1;
        return;
    }
    _selected = id;
    if (AnimatedElement* fill = FillOf(_buttons, _selected))
        _animations.OpenGraphic(*fill, FillTime, 0, 1, Ease::InOutQuad);
}

void DynamicSectionMenuSelector::SetSections(std::vector<std::string> s, std::int32_t selSection, bool localizeTitles)
{
    // Translated before the comparison below, so titles that read differently in another language
    // count as new.
    if (localizeTitles)
        for (std::string& title : s)
            title = LanguageController::Localize(title, true);
    Init();
    // `_hasSections` lets a first, empty list through, which would otherwise equal the empty
    // `_sections`.
    if (!_hasSections || s != _sections) {
        _sections = std::move(s);
        _hasSections = true;
        if (updateButtons) {
            const std::vector<Button> all = updateButtons(_sections.size());
            // Only the tail is taken: with 3 buttons held and 5 returned, numbers 3 and 4 are
            // added.
            for (std::size_t i = _buttons.size(); i < all.size(); ++i)
                _buttons.push_back(all[i]);
        }
    }
    if (selSection >= 0)
        FillOf(_buttons, selSection);
    if (_selected >= 0 && static_cast<std::size_t>(_selected) < _buttons.size())
        if (AnimatedElement* fill = FillOf(_buttons, _selected))
            fill->SetActive(false);
    _selected = selSection < 0 ? -1 : selSection;
    if (_selected < 0)
        return;
    if (AnimatedElement* fill = FillOf(_buttons, _selected)) {
        _animations.Stop(*fill);
        fill->SetActive(true);
        Rgba color = fill->Color();
        color.a = 1;
        fill->SetColor(color);
    }
}

} // namespace brannoch
