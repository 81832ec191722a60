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

void SetActive(const ElementRef& element, bool active)
{
    if (element)
        element->SetActive(active);
}
} // namespace

AdditionalProgressBarsPanel::AdditionalProgressBarsPanel(BackgroundWork& work, Tweener& tweener, Animations& animations)
    : _work(work)
    , _tweener(tweener)
    , _animations(animations)
{ }

AdditionalProgressBarsPanel::~AdditionalProgressBarsPanel()
{
    _tweener.Kill(this);
}

bool AdditionalProgressBarsPanel::SearchWanted() const
{
    return _work.IsSearching() || _work.HasNewSearchResults();
}

bool AdditionalProgressBarsPanel::AnnouncementWanted() const
{
    const bool project = CompanyDataController::Exists()
        && (CompanyDataController::HasProject() || CompanyDataController::HasConsoleProject());
    return project
        && (_work.CheckCurrentProjectAnnouncementPreparing()
            || (_work.CheckCurrentProjectAnnouncementPrepared() && !_work.CheckCurrentProjectAnnounced()));
}

void AdditionalProgressBarsPanel::StartUpdate()
{
    _employeesSearchProgressBarEnabled = SearchWanted();
    SetActive(_elements.employeesSearchProgressBarBg, _employeesSearchProgressBarEnabled);
    if (_employeesSearchProgressBarEnabled) {
        if (_elements.employeesSearchProgressBar)
            _elements.employeesSearchProgressBar->SetValue(_work.GetSearchProgress());
        _employeesFillEnabled = _work.HasNewSearchResults();
        if (AnimatedElement* fill = _elements.employeesSearchFill.get()) {
            fill->SetAlpha(1);
            fill->SetActive(_employeesFillEnabled);
        }
    }
    _announcementProgressBarEnabled = AnnouncementWanted();
    SetActive(_elements.announcementProgressBarBg, _announcementProgressBarEnabled);
    if (_announcementProgressBarEnabled) {
        if (_elements.announcementProgressBar)
            _elements.announcementProgressBar->SetValue(_work.GetCurrentProjectAnnouncementPreparationProgress());
        _announcementFillEnabled = _work.CheckCurrentProjectAnnouncementPrepared();
        if (AnimatedElement* fill = _elements.announcementFill.get()) {
            fill->SetAlpha(1);
            fill->SetActive(_announcementFillEnabled);
        }
    }
    UpdateSpacer();
}

void AdditionalProgressBarsPanel::UpdateProgressBars()
{
    UpdateEmployeesSearchProgressBar();
    UpdateAnnouncementProgressBar();
}

void AdditionalProgressBarsPanel::UpdateEmployeesSearchProgressBar()
{
    const bool wanted = SearchWanted();
    const float progress = _work.GetSearchProgress();
    ProgressRing* ring = _elements.employeesSearchProgressBar;
    AnimatedElement* holder = _elements.employeesSearchProgressBarBg.get();
    AnimatedElement* fill = _elements.employeesSearchFill.get();
    if (wanted != _employeesSearchProgressBarEnabled) {
        if (_employeesSearchProgressBarEnabled) {
            _employeesSearchProgressBarEnabled = false;
            if (holder)
                _animations.ScaleOut(*holder, Pop, SearchLeaveDelay, Ease::InBack);
            if (ring)
                ring->ValueTransition(progress, RingMove);
            UpdateSpacerAfter(SearchLeaveDelay + Pop);
        } else {
            _employeesSearchProgressBarEnabled = true;
            if (holder)
                _animations.ScaleIn(*holder, Pop, 0, Ease::OutBack);
            if (ring)
                ring->SetValue(progress);
            if (fill)
                fill->SetActive(false);
            _employeesFillEnabled = false;
            UpdateSpacer();
        }
        return;
    }
    if (!_employeesSearchProgressBarEnabled)
        return;
    if (ring)
        ring->ValueTransition(progress, RingMove);
    if (_work.IsSearching() && _employeesFillEnabled) {
        _employeesFillEnabled = false;
        if (fill)
            _animations.CloseCG(*fill, Pop);
    } else if (!_work.IsSearching() && !_employeesFillEnabled && _work.HasNewSearchResults()) {
        _employeesFillEnabled = true;
        if (fill)
            _animations.OpenCG(*fill, Pop);
    }
}

void AdditionalProgressBarsPanel::UpdateAnnouncementProgressBar()
{
    const bool wanted = AnnouncementWanted();
    const float progress = _work.GetCurrentProjectAnnouncementPreparationProgress();
    ProgressRing* ring = _elements.announcementProgressBar;
    AnimatedElement* holder = _elements.announcementProgressBarBg.get();
    AnimatedElement* fill = _elements.announcementFill.get();
    if (wanted != _announcementProgressBarEnabled) {
        if (_announcementProgressBarEnabled) {
            _announcementProgressBarEnabled = false;
            if (holder)
                _animations.ScaleOut(*holder, Pop, 0, Ease::InBack);
            if (ring)
                ring->ValueTransition(progress, RingMove);
            UpdateSpacerAfter(Pop);
        } else {
            _announcementProgressBarEnabled = true;
            if (holder)
                _animations.ScaleIn(*holder, Pop, 0, Ease::OutBack);
            if (ring)
                ring->SetValue(progress);
            if (fill)
                fill->SetActive(false);
            _announcementFillEnabled = false;
            UpdateSpacer();
        }
        return;
    }
    if (!_announcementProgressBarEnabled)
        return;
    if (ring)
        ring->ValueTransition(progress, RingMove);
    // Once ready, the mark stays until the ring leaves.
    if (!_announcementFillEnabled && _work.CheckCurrentProjectAnnouncementPrepared()) {
        _announcementFillEnabled = true;
        if (fill)
            _animations.OpenCG(*fill, Pop);
    }
}

void AdditionalProgressBarsPanel::ClickEmployeesSearch()
{
    _work.OpenSearch();
    UpdateEmployeesSearchProgressBar();
    _tweener.Delay(this, 0.5f, [this] { UpdateEmployeesSearchProgressBar(); });
}

void AdditionalProgressBarsPanel::UpdateSpacer()
{
    if (!_elements.useSpacer || !_elements.spacer)
        return;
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
