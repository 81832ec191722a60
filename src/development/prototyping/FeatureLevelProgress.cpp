/*
 * Plays one row's level change as a chain of tweens, each step started by the completion of the
 * one before: wait, fade in, move the bar, then either finish or celebrate, pay and reveal the new
 * level and the points. Animate resets the row and starts the chain, and each step writes to the
 * shared view and raises the change signal so that a listener can redraw. Every tween and delay is
 * registered under the row itself, so one Kill stops the chain wherever it stands.
 */
#include "development/prototyping/FeatureLevelProgress.h"

#include "core/balance/Conversions.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "platform/time/Tweener.h"
#include "studio/research/Researches.h"

namespace brannoch {

namespace {
constexpr float FadeSeconds = 0.25f;
constexpr float BarSeconds = 0.5f;
constexpr float CelebrationSeconds = 0.5f;
constexpr float ArrowSeconds = 0.1f;

std::int32_t WholeLevel(float level)
{
    return Conversions::Truncate(level);
}

// The part of the bar that is filled within the current level: 2.25 gives 0.25.
float Fraction(float level)
{
    return level - static_cast<float>(WholeLevel(level));
}
} // namespace

FeatureLevelProgress::FeatureLevelProgress(Tweener& tweener)
    : _tweener(tweener)
{ }

FeatureLevelProgress::~FeatureLevelProgress()
{
    // The pending callbacks capture this row, so they must be dropped before it goes away.
    _tweener.Kill(this);
}

// Compares whole levels only: 1.5 to 2.25 is a level-up, 2.25 to 2.75 is not.
bool FeatureLevelProgress::IsLevelUp(float startProgress, float endProgress)
{
    return WholeLevel(endProgress) > WholeLevel(startProgress);
}

// Depends on the starting level alone, so a jump over several levels, such as 1.5 to 3.25, still
// pays 2 once.
std::int32_t FeatureLevelProgress::LevelUpResearchPoints(float startProgress)
{
    return WholeLevel(startProgress) == 1 ? 2 : 3;
}

std::string FeatureLevelProgress::TechnologyIconKey(const std::string& technology)
{
    // The first match wins, and a name with none of the three parts gives an empty key.
    if (technology.find("text") != std::string::npos)
        return "icon.text";
    if (technology.find("2d") != std::string::npos)
        return "icon.2d";
    if (technology.find("3d") != std::string::npos)
        return "icon.3d";
    return {};
}

void FeatureLevelProgress::Animate(float startProgress, float endProgress, float delay)
{
    // A chain still running from an earlier call would otherwise go on writing into the view reset
    // below.
    _tweener.Kill(this);
    _startProgress = startProgress;
    _endProgress = endProgress;
    _paid = false;
    _finished = false;
    _view = View();
    _view.bar = Fraction(startProgress);
    _view.startLevel = WholeLevel(startProgress);
    _view.endLevel = WholeLevel(endProgress);
    Notify();
    _tweener.Delay(this, delay, [this] { Start(); });
}

void FeatureLevelProgress::Hide()
{
    _tweener.Kill(this);
    _view.visible = false;
    Notify();
}

void FeatureLevelProgress::Start()
{
    _view.visible = true;
    _view.alpha = 0;
    Notify();
    Tweener::Options fade;
    fade.ease = Ease::InOutQuad;
    fade.onComplete = [this] {
        const bool levelUp = IsLevelUp(_startProgress, _endProgress);
        const float from = _view.bar;
        // On a level-up the bar fills to the end instead of stopping at the new fraction: 1.5 to
        // 2.25 runs from 0.5 to 1, while 2.25 to 2.75 runs from 0.25 to 0.75.
        const float to = levelUp ? 1.0f : Fraction(_endProgress);
        Tweener::Options move;
        move.ease = Ease::InOutQuad;
        move.onComplete = [this, levelUp] {
            if (levelUp) {
                LevelUp();
            } else {
                _finished = true;
                Notify();
            }
        };
        _tweener.Run(
            this, BarSeconds,
            [this, from, to](float eased) {
                _view.bar = from + (to - from) * eased;
                Notify();
            },
            std::move(move));
        AudioController::SoundTransition("slider", BarSeconds, 0.03f, 20, 5, 0.4f, 0, 0, true);
    };
    _tweener.Run(
        this, FadeSeconds,
        [this](float eased) {
            _view.alpha = eased;
            Notify();
        },
        std::move(fade));
}

void FeatureLevelProgress::LevelUp()
{
    Tweener::Options fade;
    fade.ease = Ease::InOutQuad;
    _tweener.Run(
        this, CelebrationSeconds,
        [this](float eased) {
            _view.highlight = eased;
            Notify();
        },
        std::move(fade));
    HapticController::PlaySuccess();
    AudioController::PlaySound("success");
    // Set before the points are added and cleared only by Animate, so one animation pays at most
    // once.
    if (!_paid) {
        _paid = true;
        const std::int32_t points = LevelUpResearchPoints(_startProgress);
        if (Researches::Exists())
            Researches::AddResearchPoints(points);
        _view.researchPoints = points;
    }
    Notify();
    _tweener.Delay(this, CelebrationSeconds, [this] {
        _view.arrowStep = 1;
        Notify();
        _tweener.Delay(this, ArrowSeconds, [this] {
            _view.arrowStep = 2;
            Notify();
            _tweener.Delay(this, ArrowSeconds, [this] {
                _view.arrowStep = 3;
                Notify();
                Tweener::Options appear;
                appear.ease = Ease::InOutQuad;
                // On a level-up the row counts as finished only here, after the points have faded
                // in, well after the reward was paid.
                appear.onComplete = [this] {
                    _finished = true;
                    Notify();
                };
                _tweener.Run(
                    this, FadeSeconds,
                    [this](float eased) {
                        _view.pointsAlpha = eased;
                        Notify();
                    },
                    std::move(appear));
            });
        });
    });
}

} // namespace brannoch
