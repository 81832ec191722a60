/*
 * Builds a section menu's rules late and passes the screen's input to them. A new bar drops the
 * old rules and asks for a polish, where Ready calls the derived menu's Build; a selection that
 * comes earlier builds them on the spot. Choices go to the derived menu's rules, while pointer
 * events go straight to the highlighter that Build obtains from MakeHighlighter.
 */
#include "interface/ui/sections/DraggableSectionBarItem.h"

#include "interface/sections/DraggableSectionMenuSelectionHighlighter.h"
#include "interface/sections/SectionRow.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

namespace brannoch {

DraggableSectionBarItem::DraggableSectionBarItem(const char* name, QQuickItem* parent)
    : QQuickItem(parent)
    , _name(name)
{ }

// Each menu drops its own rules before the bar's go with this part.
DraggableSectionBarItem::~DraggableSectionBarItem() = default;

void DraggableSectionBarItem::setBar(QQuickItem* bar)
{
    if (bar == _bar)
        return;
    // The old rules go while the old bar is still the current one, since the highlighter was made
    // on that bar's element.
    Reset();
    _bar = bar;
    Q_EMIT barChanged();
    // Polishing waits until just before the next frame, so several changes in a row cost one
    // build.
    polish();
}

int DraggableSectionBarItem::section() const
{
    const SectionRow* rules = Rules();
    // Without rules the answer is 0, the same as for the first section.
    return rules ? rules->Section() : 0;
}

int DraggableSectionBarItem::highlightedSection() const
{
    const SectionRow* rules = Rules();
    return rules ? rules->HighlightedSection() : 0;
}

bool DraggableSectionBarItem::Ready()
{
    if (!Rules())
        Build();
    // Asked again because Build may return without making anything while a part is missing.
    return Rules() != nullptr;
}

// The menu first: it refers to the bar.
void DraggableSectionBarItem::Reset()
{
    DropRules();
    _highlighter.reset();
}

DraggableSectionMenuSelectionHighlighter& DraggableSectionBarItem::MakeHighlighter()
{
    // Assigning destroys the previous highlighter, so no menu may still refer to it; Ready keeps
    // to this by building only while Rules() is null.
    _highlighter
        = std::make_unique<DraggableSectionMenuSelectionHighlighter>(Tweener::Instance(), *QuickElement::For(_bar));
    return *_highlighter;
}

void DraggableSectionBarItem::FollowSection(sigc::signal<void(std::int32_t)>& changed)
{
    // The connection is not kept: the signal belongs to the menu's rules and goes with them.
    changed.connect([this](std::int32_t section) {
        Q_EMIT sectionChanged();
        Q_EMIT sectionSelected(section);
    });
}

void DraggableSectionBarItem::updatePolish()
{
    Guarded(Where("layout").c_str(), [this] { Ready(); });
}

void DraggableSectionBarItem::selectSection(int section)
{
    Guarded(Where("selectSection").c_str(), [this, section] {
        // A selection made before the bar and sections are known is dropped, not remembered for
        // later.
        if (Ready())
            SelectInRules(section);
    });
}

void DraggableSectionBarItem::forceSelectSection(int section, bool invokeEvent)
{
    Guarded(Where("forceSelectSection").c_str(), [this, section, invokeEvent] {
        if (Ready()) {
            ForceSelectInRules(section, invokeEvent);
            // Sent whatever invokeEvent says, so that bindings on the section are read again.
            Q_EMIT sectionChanged();
        }
    });
}

template <typename Step> void DraggableSectionBarItem::OnBar(const char* step, Step&& run)
{
    // Pointer events never build the rules; until a highlighter exists they do nothing.
    if (_highlighter)
        Guarded(Where(step).c_str(), std::forward<Step>(run));
}

void DraggableSectionBarItem::barEntered()
{
    OnBar("barEntered", [this] { _highlighter->PointerEnter(); });
}

void DraggableSectionBarItem::barExited()
{
    OnBar("barExited", [this] { _highlighter->PointerExit(); });
}

void DraggableSectionBarItem::barPressed()
{
    OnBar("barPressed", [this] { _highlighter->PointerDown(); });
}

void DraggableSectionBarItem::barReleased()
{
    OnBar("barReleased", [this] { _highlighter->PointerUp(); });
}

void DraggableSectionBarItem::barDragStarted()
{
    OnBar("barDragStarted", [this] { _highlighter->BeginDrag(); });
}

void DraggableSectionBarItem::barDragged(qreal dx)
{
    OnBar("barDragged", [this, dx] {
        _highlighter->Drag(static_cast<float>(dx));
        // The highlighted section can change under a drag before any choice is made, and it shares
        // this signal.
        Q_EMIT sectionChanged();
    });
}

void DraggableSectionBarItem::barDropped()
{
    OnBar("barDropped", [this] { _highlighter->EndDrag(); });
}

} // namespace brannoch
