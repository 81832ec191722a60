/*
 * Keeps two HUD rings, their marks and an optional spacer in step with the background work.
 * StartUpdate sets everything at once without animation, while the update methods compare what is
 * wanted with the recorded flags and animate only the differences. Both rings share Place and
 * Switch through a Ring, which bundles the elements with references to the panel's flags. Elements
 * may be absent, and the flags are kept up to date even then.
 */
#include "interface/hud/AdditionalProgressBarsPanel.h"

#include "core/company/CompanyDataController.h"
#include "interface/animation/Animations.h"
#include "interface/hud/BackgroundWork.h"
#include "platform/time/Tweener.h"

namespace brannoch {

namespace {
constexpr float RingMove = 0.5f;
constexpr float Pop = 0.25f;
/// The search ring leaves this much later than the announcement ring.
constexpr float SearchLeaveDelay = 1;
} // namespace

AdditionalProgressBarsPanel::AdditionalProgressBarsPanel(BackgroundWork& work, Tweener& tweener, Animations& animations)
    : _work(work)
    , _tweener(tweener)
    , _animations(animations)
{ }

AdditionalProgressBarsPanel::~AdditionalProgressBarsPanel()
{
    // Delayed calls capture this panel and must not run after it is gone.
    _tweener.Kill(this);
}

bool AdditionalProgressBarsPanel::SearchWanted() const
{
    // The ring stays after the search has ended for as long as new results wait.
    return _work.IsSearching() || _work.HasNewSearchResults();
}

bool AdditionalProgressBarsPanel::AnnouncementWanted() const
{
    // The controller's existence is tested first, because the project queries after it rely on it.
    const bool project = CompanyDataController::Exists()
        && (CompanyDataController::HasProject() || CompanyDataController::HasConsoleProject());
    // Wanted from the start of the preparation until the announcement is made, so a prepared but
    // unannounced project keeps its ring.
    return project
        && (_work.CheckCurrentProjectAnnouncementPreparing()
            || (_work.CheckCurrentProjectAnnouncementPrepared() && !_work.CheckCurrentProjectAnnounced()));
}

AdditionalProgressBarsPanel::Ring AdditionalProgressBarsPanel::SearchRing()
{
    // The last two members are references, so writing through even a const Ring changes the
    // panel's own flags.
    return { _elements.employeesSearchProgressBar, _elements.employeesSearchProgressBarBg.get(),
        _elements.employeesSearchFill.get(), _employeesSearchProgressBarEnabled, _employeesFillEnabled };
}

AdditionalProgressBarsPanel::Ring AdditionalProgressBarsPanel::AnnouncementRing()
{
    return { _elements.announcementProgressBar, _elements.announcementProgressBarBg.get(),
        _elements.announcementFill.get(), _announcementProgressBarEnabled, _announcementFillEnabled };
}

void AdditionalProgressBarsPanel::StartUpdate()
{
    Place(SearchRing(), SearchWanted(), _work.GetSearchProgress(), _work.HasNewSearchResults());
    Place(AnnouncementRing(), AnnouncementWanted(), _work.GetCurrentProjectAnnouncementPreparationProgress(),
        _work.CheckCurrentProjectAnnouncementPrepared());
    // Comes after both rings are placed, because it reads whether their holders are active.
    UpdateSpacer();
}

void AdditionalProgressBarsPanel::Place(const Ring& ring, bool wanted, float progress, bool fillShown)
{
    ring.shown = wanted;
    if (ring.holder)
        ring.holder->SetActive(wanted);
    if (!wanted)
        return;
    if (ring.ring)
        ring.ring->SetValue(progress);
    ring.fillShown = fillShown;
    if (ring.fill) {
        // An earlier fade may have left the mark at another alpha.
        ring.fill->SetAlpha(1);
        ring.fill->SetActive(fillShown);
    }
}

bool AdditionalProgressBarsPanel::Switch(const Ring& ring, bool wanted, float progress, float leaveDelay)
{
    // False tells the caller that nothing switched and that the ordinary refresh is still to be
    // done. True means this call has dealt with the ring's value and mark too.
    if (wanted == ring.shown)
        return false;
    // Recorded before the animation ends, so another refresh during the shrink does not start it
    // again.
    ring.shown = wanted;
    if (!wanted) {
        if (ring.holder)
            _animations.ScaleOut(*ring.holder, Pop, leaveDelay, Ease::InBack);
        if (ring.ring)
            ring.ring->ValueTransition(progress, RingMove);
        // The search ring leaves after 1 s and shrinks for 0.25 s, so with the small margin added
        // there the spacer is looked at after 1.26 s. For the announcement ring it is 0.26 s.
        UpdateSpacerAfter(leaveDelay + Pop);
        return true;
    }
    if (ring.holder)
        _animations.ScaleIn(*ring.holder, Pop, 0, Ease::OutBack);
    // A ring growing in takes its value directly instead of sweeping there from an old one.
    if (ring.ring)
        ring.ring->SetValue(progress);
    if (ring.fill)
        ring.fill->SetActive(false);
    // The ring arrives without its mark. If the work is already finished, the next refresh fades
    // the mark in.
    ring.fillShown = false;
    UpdateSpacer();
    return true;
}

void AdditionalProgressBarsPanel::UpdateProgressBars()
{
    UpdateEmployeesSearchProgressBar();
    UpdateAnnouncementProgressBar();
}

void AdditionalProgressBarsPanel::UpdateEmployeesSearchProgressBar()
{
    const float progress = _work.GetSearchProgress();
    const Ring ring = SearchRing();
    // Switch has to run first, as it may change the flag that ring.shown refers to. A hidden ring
    // needs no further refresh.
    if (Switch(ring, SearchWanted(), progress, SearchLeaveDelay) || !ring.shown)
        return;
    if (ring.ring)
        ring.ring->ValueTransition(progress, RingMove);
    // A new search takes the mark away even if earlier results still wait. Testing the flag as
    // well makes each fade start once per change and not on every refresh.
    if (_work.IsSearching() && _employeesFillEnabled) {
        _employeesFillEnabled = false;
        if (ring.fill)
            _animations.CloseCG(*ring.fill, Pop);
    } else if (!_work.IsSearching() && !_employeesFillEnabled && _work.HasNewSearchResults()) {
        _employeesFillEnabled = true;
        if (ring.fill)
            _animations.OpenCG(*ring.fill, Pop);
    }
}

void AdditionalProgressBarsPanel::UpdateAnnouncementProgressBar()
{
    const float progress = _work.GetCurrentProjectAnnouncementPreparationProgress();
    const Ring ring = AnnouncementRing();
    // No leave delay here, unlike the search ring.
    if (Switch(ring, AnnouncementWanted(), progress, 0) || !ring.shown)
        return;
    if (ring.ring)
        ring.ring->ValueTransition(progress, RingMove);
    // Once ready, the mark stays until the ring leaves.
    if (!_announcementFillEnabled && _work.CheckCurrentProjectAnnouncementPrepared()) {
        // Set along with the fade, so later refreshes do not repeat it.
        _announcementFillEnabled = true;
        if (ring.fill)
            _animations.OpenCG(*ring.fill, Pop);
    }
}

void AdditionalProgressBarsPanel::ClickEmployeesSearch()
{
    _work.OpenSearch();
    UpdateEmployeesSearchProgressBar();
    // The second look catches a change that takes effect only some time after the search was
    // opened.
    _tweener.Delay(this, 0.5f, [this] { UpdateEmployeesSearchProgressBar(); });
}

void AdditionalProgressBarsPanel::UpdateSpacer()
{
    if (!_elements.useSpacer || !_elements.spacer)
        return;
    // Asks the holders and not the flags: during a shrink the flag is already false while the
    // holder still takes up room.
    const bool holders = (_elements.employeesSearchProgressBarBg && _elements.employeesSearchProgressBarBg->IsActive())
        || (_elements.announcementProgressBarBg && _elements.announcementProgressBarBg->IsActive());
    _elements.spacer->SetActive(holders);
}

void AdditionalProgressBarsPanel::UpdateSpacerAfter(float seconds)
{
    // A ring's holder stays until its shrink has ended.
    _tweener.Delay(this, seconds + 0.01f, [this] { UpdateSpacer(); });
}

} // namespace brannoch
