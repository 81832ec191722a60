/*
 * Decides whether the research glow shows and puts it on the element of the current layout. The
 * answer comes from the launcher's services or, if they carry none, from one process-wide source
 * shared by all launchers.
 */
#include "interface/desktop/LauncherHighlights.h"

#include "interface/desktop/CircularMenu.h"
#include "interface/desktop/LauncherParts.h"
#include "interface/desktop/LauncherServices.h"

#include <utility>

namespace brannoch {

namespace {
std::function<bool()>& ResearchesSource()
{
    static std::function<bool()> source;
    return source;
}
} // namespace

LauncherHighlights::LauncherHighlights(CircularMenu& menu, const LauncherServices& services)
    : _menu(menu)
    , _services(services)
{ }

void LauncherHighlights::SetResearchesSource(std::function<bool()> source)
{
    ResearchesSource() = std::move(source);
}

void LauncherHighlights::Refresh() const
{
    const std::function<bool()>& source
        = _services.highlightResearches ? _services.highlightResearches : ResearchesSource();
    // An empty source counts as no highlight; calling it would throw.
    const bool highlight = source && source();
    const bool bar = _menu.IsAlwaysVisibleModeEnabled();
    LauncherParts::SetShown(
        bar ? _menu.bottomModeResearchesHighlightObject : _menu.researchesHighlightObject, highlight);
    // The other layout's glow is cleared here, so a refresh after a layout switch leaves none
    // behind.
    LauncherParts::SetShown(bar ? _menu.researchesHighlightObject : _menu.bottomModeResearchesHighlightObject, false);
}

} // namespace brannoch
