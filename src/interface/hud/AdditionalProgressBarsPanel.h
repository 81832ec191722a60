#pragma once

#include "interface/hud/ElementRef.h"

namespace brannoch {

class Animations;
class BackgroundWork;
class ProgressRing;
class Tweener;

/// The HUD's rings for work that runs over days: the candidate search, with a mark when new candidates wait, and
/// the announcement's preparation, with a mark when it is ready. A ring grows in when its work starts and shrinks
/// away when it is over; the search ring lingers a second longer, so both arrive together. One per HUD layout.
class AdditionalProgressBarsPanel {
public:
    struct Elements {
        ElementRef employeesSearchProgressBarBg;
        ProgressRing* employeesSearchProgressBar = nullptr;
        ElementRef employeesSearchFill;
        ElementRef announcementProgressBarBg;
        ProgressRing* announcementProgressBar = nullptr;
        ElementRef announcementFill;
        bool useSpacer = false;
        ElementRef spacer;
    };

    /// `work` must outlive the panel; so must the rings of the elements, or be taken away first.
    AdditionalProgressBarsPanel(BackgroundWork& work, Tweener& tweener, Animations& animations);
    ~AdditionalProgressBarsPanel();
    AdditionalProgressBarsPanel(const AdditionalProgressBarsPanel&) = delete;
    AdditionalProgressBarsPanel& operator=(const AdditionalProgressBarsPanel&) = delete;

    void SetElements(Elements elements) { _elements = elements; }

    /// Shows or hides both rings at once to match the work under way.
    void StartUpdate();
    /// The day's refresh of both rings.
    void UpdateProgressBars();
    void UpdateEmployeesSearchProgressBar();
    void UpdateAnnouncementProgressBar();
    /// The search ring's button: opens the search, and looks again now and half a second later.
    void ClickEmployeesSearch();

    bool EmployeesSearchShown() const { return _employeesSearchProgressBarEnabled; }
    bool EmployeesFillShown() const { return _employeesFillEnabled; }
    bool AnnouncementShown() const { return _announcementProgressBarEnabled; }
    bool AnnouncementFillShown() const { return _announcementFillEnabled; }

private:
    /// A ring's parts, and the panel's record of whether the ring and its mark show.
    struct Ring {
        ProgressRing* ring;
        AnimatedElement* holder;
        AnimatedElement* fill;
        bool& shown;
        bool& fillShown;
    };
    Ring SearchRing();
    Ring AnnouncementRing();
    /// Shows or hides the ring at once, its mark as `fillShown` says.
    void Place(const Ring& ring, bool wanted, float progress, bool fillShown);
    /// Grows the ring in, or shrinks it away after `leaveDelay` seconds, when `wanted` differs from whether it
    /// shows; false when it does not.
    bool Switch(const Ring& ring, bool wanted, float progress, float leaveDelay);
    bool SearchWanted() const;
    bool AnnouncementWanted() const;
    /// The spacer stands while either ring's holder does.
    void UpdateSpacer();
    void UpdateSpacerAfter(float seconds);

    BackgroundWork& _work;
    Tweener& _tweener;
    Animations& _animations;
    Elements _elements;
    bool _employeesSearchProgressBarEnabled = false;
    bool _employeesFillEnabled = false;
    bool _announcementProgressBarEnabled = false;
    bool _announcementFillEnabled = false;
};

} // namespace brannoch
