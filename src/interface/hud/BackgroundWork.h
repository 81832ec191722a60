#pragma once

namespace brannoch {

/// The work that runs over days in the background and shows on the HUD's rings: the paid search for job
/// candidates and the preparation of the current project's announcement. The game scene answers it from the staff
/// and marketing components.
class BackgroundWork {
public:
    virtual ~BackgroundWork() = default;

    virtual bool IsSearching() const = 0;
    virtual bool HasNewSearchResults() const = 0;
    /// 0 to 1.
    virtual float GetSearchProgress() const = 0;
    /// Opens the employees app on its search.
    virtual void OpenSearch() = 0;

    virtual bool CheckCurrentProjectAnnouncementPreparing() const = 0;
    virtual bool CheckCurrentProjectAnnouncementPrepared() const = 0;
    virtual bool CheckCurrentProjectAnnounced() const = 0;
    /// 0 to 1.
    virtual float GetCurrentProjectAnnouncementPreparationProgress() const = 0;
};

/// A progress ring as the HUD drives it.
class ProgressRing {
public:
    virtual ~ProgressRing() = default;
    virtual void SetValue(float value) = 0;
    virtual void ValueTransition(float value, float time) = 0;
};

} // namespace brannoch
