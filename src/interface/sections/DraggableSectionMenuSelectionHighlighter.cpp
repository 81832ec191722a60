/*
 * Moves the selection bar along its row, by a spring to a section or by the pointer. `_x` is the
 * bar's centre and `_width` its present width; `Place` turns them into a left edge and a size, for
 * the duplicate too. Moves and drags do nothing until `Init` has supplied the row. A drag
 * highlights the nearest section as it goes, and its end springs the bar there and reports the
 * choice to the row.
 */
#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"

#include "interface/sections/SectionRow.h"
#include "interface/sections/SectionTweens.h"
#include "platform/time/Tweener.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace brannoch {

DraggableSectionMenuSelectionHighlighter::DraggableSectionMenuSelectionHighlighter(
    Tweener& tweener, AnimatedElement& bar)
    : _tweener(tweener)
    , _bar(bar)
{ }

DraggableSectionMenuSelectionHighlighter::~DraggableSectionMenuSelectionHighlighter()
{
    _tweener.Kill(MoveKey());
}

void DraggableSectionMenuSelectionHighlighter::Init(SectionRow& row, std::int32_t sectionsNumber)
{
    _row = &row;
    _sections = sectionsNumber;
    _targetWidth = row.BarWidth();
    _width = _targetWidth;
    _x = row.SectionCentre(0);
    Place();
}

void DraggableSectionMenuSelectionHighlighter::MoveToSectionInstantly(std::int32_t section)
{
    if (!_row)
        return;
    // Also ends a spring that runs, which would otherwise leave the bar deaf to the pointer.
    _tweener.Kill(MoveKey());
    _x = _row->SectionCentre(section);
    _width = _targetWidth;
    _moving = false;
    _bar.SetInteractive(true);
    Place();
}

void DraggableSectionMenuSelectionHighlighter::MoveToSection(std::int32_t section)
{
    if (!_row)
        return;
    // The bar ignores the pointer while it springs; `FinishMoveToSection` makes it interactive
    // again.
    _bar.SetInteractive(false);
    _moving = true;
    _tweener.Kill(MoveKey());

    const float to = _row->SectionCentre(section);
    // Empty until the spring's first step, which takes the start from `_x` at that moment. It is
    // shared so that later steps keep the same start.
    auto from = std::make_shared<std::optional<float>>();
    Tweener::Options spring;
    spring.ease = Ease::OutBack;
    spring.overshoot = MoveOvershoot;
    spring.alive = _bar.AliveGuard();
    _tweener.Run(
        MoveKey(), MoveTime,
        [this, from, to](float eased) {
            if (!*from)
                *from = _x;
            // The ease passes 1 before settling: from 50 to 150, an eased value of 1.1 puts the
            // centre at 160.
            _x = **from + (to - **from) * eased;
            Place();
        },
        std::move(spring));
    if (duplicator) {
        duplicator->SetPosition({ to - _targetWidth / 2, duplicator->Position().y });
        duplicator->SetSize({ _targetWidth, duplicator->Size().y });
    }

    if (!_bar.IsActive()) {
        FinishMoveToSection();
        return;
    }
    auto elapsed = std::make_shared<float>(0);
    auto first = std::make_shared<bool>(true);
    // This watcher uses the same key as the spring, so one `Kill` ends both. It narrows the bar
    // near the row's ends and finishes the move when the time is up.
    _tweener.Every(
        MoveKey(),
        [this, elapsed, first](float seconds) {
            if (!*first)
                KeepInsideRow();
            *first = false;
            *elapsed += seconds;
            if (*elapsed >= MoveTime) {
                FinishMoveToSection();
                return false;
            }
            return true;
        },
        _bar.AliveGuard());
}

void DraggableSectionMenuSelectionHighlighter::FinishMoveToSection()
{
    // The watcher may have left the bar narrowed, so the full width is restored.
    _width = _targetWidth;
    _moving = false;
    _bar.SetInteractive(true);
    Place();
}

void DraggableSectionMenuSelectionHighlighter::KeepInsideRow()
{
    // Changes only the width, because the spring drives `_x`. In a row of 300 with a bar of 100, a
    // centre at 270 gives a width of 60, so the right edge lies exactly at 300.
    const float row = _row->RowLength();
    if (_x < _width / 2)
        _width = std::max(0.0f, 2 * _x);
    else if (_x > row - _width / 2)
        _width = std::max(0.0f, 2 * (row - _x));
    else if (_width < _targetWidth)
        _width = std::min({ _targetWidth, 2 * _x, 2 * (row - _x) });
    Place();
}

std::int32_t DraggableSectionMenuSelectionHighlighter::GetClosestSection() const
{
    return _row ? _row->ClosestSection(_x) : 0;
}

void DraggableSectionMenuSelectionHighlighter::OnBecameActive()
{
    if (!duplicator)
        return;
    if (!_row) {
        duplicator->SetPosition(_bar.Position());
        duplicator->SetSize(_bar.Size());
        return;
    }
    duplicator->SetPosition({ _row->SectionCentre(_row->Section()) - _targetWidth / 2, duplicator->Position().y });
    duplicator->SetSize({ _targetWidth, duplicator->Size().y });
}

void DraggableSectionMenuSelectionHighlighter::PointerEnter()
{
    // Hovering is remembered even while pressed, so that the release can pick the right colour.
    _over = true;
    if (!_down)
        ColorTo(pointerEnterColor);
}

void DraggableSectionMenuSelectionHighlighter::PointerExit()
{
    _over = false;
    if (!_down)
        ColorTo(defaultColor);
}

void DraggableSectionMenuSelectionHighlighter::PointerDown()
{
    // `BeginDrag` calls this too; the guard keeps a press already noted from restarting the colour
    // change.
    if (_down)
        return;
    _down = true;
    ColorTo(onDragColor);
}

void DraggableSectionMenuSelectionHighlighter::PointerUp()
{
    if (!_down)
        return;
    _down = false;
    ColorTo(_over ? pointerEnterColor : defaultColor);
}

void DraggableSectionMenuSelectionHighlighter::BeginDrag()
{
    if (!_row)
        return;
    _dragging = true;
    PointerDown();
}

void DraggableSectionMenuSelectionHighlighter::Drag(float dx)
{
    if (!_row || !_dragging)
        return;
    const float row = _row->RowLength();
    _x += dx;
    if (_x < _width / 2) {
        // Past the left end `dx` is negative, so the bar shrinks by a share of the movement, and
        // the next line pins its edge to 0. The right end mirrors this with the sign turned.
        _width = std::max(0.0f, _width + dx * EndResistance);
        _x = _width / 2;
    } else if (_x > row - _width / 2) {
        _width = std::max(0.0f, _width - dx * EndResistance);
        _x = row - _width / 2;
    } else if (_width < _targetWidth) {
        // A squeezed bar grows back only as far as both ends allow: with its centre at 40 it may
        // be 80 wide.
        _width = std::min({ _targetWidth, 2 * _x, 2 * (row - _x) });
    }
    Place();
    const std::int32_t closest = GetClosestSection();
    // Asking only on a change avoids restarting the colour tweens with each pointer movement.
    if (closest != _row->HighlightedSection())
        _row->ChangeSectionHighlightning(closest, 0.25f);
}

void DraggableSectionMenuSelectionHighlighter::EndDrag()
{
    if (!_row || !_dragging)
        return;
    _dragging = false;
    const std::int32_t section = GetClosestSection();
    // Runs even if the nearest section is the current one, since the bar may have been dropped off
    // its centre.
    MoveToSection(section);
    _row->SelectSectionFromHighliter(section);
    // If `PointerUp` came first, the press is already cleared and the colour already chosen.
    if (_down) {
        _down = false;
        ColorTo(_over ? pointerEnterColor : defaultColor);
    }
}

void DraggableSectionMenuSelectionHighlighter::Place()
{
    _bar.SetPosition({ _x - _width / 2, _bar.Position().y });
    _bar.SetSize({ _width, _bar.Size().y });
    if (duplicator) {
        duplicator->SetPosition({ _x - _width / 2, duplicator->Position().y });
        duplicator->SetSize({ _width, duplicator->Size().y });
    }
}

void DraggableSectionMenuSelectionHighlighter::ColorTo(Rgba color)
{
    SectionTweens::ColorTo(_tweener, _bar, color, ColorTime);
}

} // namespace brannoch
