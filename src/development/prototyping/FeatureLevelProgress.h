#pragma once

#include <cstdint>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class Tweener;

/// One row of the studio's growing experience with a feature or a graphics technology: its bar runs from the old
/// level to the new one, and when the whole level rises the row celebrates and pays research points. The caller
/// has already stored the new level; the row only shows it. The reward is paid once, when the celebration starts;
/// a row hidden or destroyed before that pays nothing.
class FeatureLevelProgress {
public:
    /// What the row shows at this moment.
    struct View {
        bool visible = false;
        float alpha = 0;
        /// The fraction of the level shown, 0 to 1.
        float bar = 0;
        std::int32_t startLevel = 1;
        std::int32_t endLevel = 1;
        /// How much of the change " - > N" the level label shows: 0 none, 1 " -", 2 " ->", 3 the new level too.
        std::int32_t arrowStep = 0;
        float highlight = 0;
        std::int32_t researchPoints = 0;
        float pointsAlpha = 0;
    };

    explicit FeatureLevelProgress(Tweener& tweener);
    ~FeatureLevelProgress();
    FeatureLevelProgress(const FeatureLevelProgress&) = delete;
    FeatureLevelProgress& operator=(const FeatureLevelProgress&) = delete;

    /// The whole level rises between the two levels.
    static bool IsLevelUp(float startProgress, float endProgress);
    /// The research points a level-up from `startProgress` pays: 2 out of level 1, 3 out of any later one.
    static std::int32_t LevelUpResearchPoints(float startProgress);
    /// The sprite key of a graphics technology: "icon.text", "icon.2d" or "icon.3d".
    static std::string TechnologyIconKey(const std::string& technology);

    /// Shows the old level at once and starts the animation toward the new one after `delay` seconds.
    void Animate(float startProgress, float endProgress, float delay);
    /// Stops the row where it is and hides it; a reward not yet paid is not paid.
    void Hide();

    const View& State() const { return _view; }
    /// The reward has been paid for the running animation.
    bool Paid() const { return _paid; }
    /// The animation has reached its end.
    bool Finished() const { return _finished; }
    /// Raised whenever what the row shows changes.
    sigc::signal<void()>& Changed() { return _changed; }

private:
    void Start();
    void LevelUp();
    void Notify() { _changed.emit(); }

    Tweener& _tweener;
    View _view;
    float _startProgress = 1;
    float _endProgress = 1;
    bool _paid = false;
    bool _finished = false;
    sigc::signal<void()> _changed;
};

} // namespace brannoch
