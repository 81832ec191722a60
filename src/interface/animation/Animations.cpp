/*
 * Animates the interface by handing the tweener small functions that read a property of an element
 * and write it back, each registered under the identity of that property. An operation that takes
 * over a property usually kills what runs under its key first, so fades, scalings and moves of one
 * element can overlap without fighting. Fades and text routines with a delay wait under the
 * helper's own key and take hold of the target when the wait ends. Text effects are step functions
 * called once a frame until they return false. The functions hold targets by reference, so an
 * alive guard goes with each registration.
 */
#include "interface/animation/Animations.h"

#include "core/text/Format.h"
#include "core/text/RichText.h"
#include "core/text/StringUtility.h"
#include "interface/animation/Lerp.h"
#include "interface/audio/Feedback.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <optional>

namespace brannoch {

namespace {
using Channel = AnimationTarget::Channel;

/// A tween from wherever the property stands when it starts (after its delay) to `to`.
template <typename T, typename Get, typename Set> Tweener::Apply From(Get get, Set set, T to)
{
    // The start value sits behind a shared pointer so that copies of the returned function agree
    // on it. It stays empty until the first call, which reads the property then, and is kept for
    // the rest of the tween.
    auto from = std::make_shared<std::optional<T>>();
    return [=](float eased) {
        if (!*from)
            *from = get();
        set(Lerp(**from, to, eased));
    };
}

/// A fade of the target's own opacity, which covers what it holds.
Tweener::Apply AlphaTo(AnimatedElement& target, float to)
{
    // The references captured here are valid only while the target exists; the guard that `With`
    // adds to the options is what ends the tween in time.
    return From<float>([&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, to);
}

/// A fade of a single graphic through the alpha of its colour.
Tweener::Apply ColorAlphaTo(AnimatedElement& target, float to)
{
    return From<float>([&target] { return target.Color().a; },
        [&target](float a) {
            // The colour is read afresh at each step, so red, green and blue keep whatever value
            // they have now and just the alpha is replaced.
            Rgba color = target.Color();
            color.a = a;
            target.SetColor(color);
        },
        to);
}

// Bundles the options of a tween on `target`. Building them here means that no tween goes without
// the target's alive guard.
Tweener::Options With(const AnimationTarget& target, Ease ease, float delay = 0, Tweener::Done done = {})
{
    Tweener::Options options;
    options.ease = ease;
    options.delay = delay;
    options.alive = target.AliveGuard();
    options.onComplete = std::move(done);
    return options;
}

/// Truncation toward zero of a count's current value, kept inside the range it counts over.
template <typename Int> Int CountStep(Int start, Int end, double eased)
{
    // Subtracting as doubles avoids the integer overflow that far-apart ends would cause.
    const double delta = static_cast<double>(end) - static_cast<double>(start);
    // The distance covered is truncated, not the sum, so counting up and down lag alike: at 0.37,
    // 10 to 20 gives 10 + 3 = 13 and 20 to 10 gives 20 - 3 = 17.
    const double value = static_cast<double>(start) + std::trunc(delta * eased);
    // The ends are returned as they are: near the limits of 64 bits a double rounds past them.
    if (value <= static_cast<double>(std::min(start, end)))
        return std::min(start, end);
    if (value >= static_cast<double>(std::max(start, end)))
        return std::max(start, end);
    // The value now lies strictly between the two ends, so the cast fits. The largest 64-bit
    // integer becomes 2^63 as a double, and casting that back would be undefined; the test above
    // catches it.
    return static_cast<Int>(value);
}

/// Fills "{i}" and "{i:Fn}" with real numbers (n decimals for the second form); everything else stays as written.
std::string FormatReals(std::string_view format, const std::vector<float>& values)
{
    // For example, "+{0:F1}" with 3.14 becomes "+3.1", while "{5}" with a single value is copied
    // unchanged.
    std::string result;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool digits = false;
            // Reads at most three digits, so the index stays below 1000; a longer number fails the
            // closing brace test below and remains as text.
            while (j < format.size() && j - i <= 3 && format[j] >= '0' && format[j] <= '9') {
                index = index * 10 + static_cast<std::size_t>(format[j] - '0');
                digits = true;
                ++j;
            }
            int decimals = -1;
            // Takes exactly one digit of precision. `j` moves past the suffix only when it is
            // complete, otherwise the brace test fails on the colon.
            if (digits && j + 2 < format.size() && format[j] == ':' && (format[j + 1] == 'F' || format[j + 1] == 'f')
                && format[j + 2] >= '0' && format[j + 2] <= '9') {
                decimals = format[j + 2] - '0';
                j += 3;
            }
            if (digits && j < format.size() && format[j] == '}' && index < values.size()) {
                // Without a precision, fmt writes the shortest digits that give the same float
                // back, so 0.1f shows as 0.1.
                result += decimals < 0 ? fmt::format("{}", values[index])
                                       : fmt::format("{:.{}f}", values[index], decimals);
                i = j + 1;
                continue;
            }
        }
        // A brace that opens no valid placeholder is copied alone, and the scan goes on with the
        // character right after it.
        result += format[i];
        ++i;
    }
    return result;
}

// A missing flag counts as false, so callers may pass a shorter or empty list.
bool FlagAt(const std::vector<bool>& flags, std::size_t index)
{
    return index < flags.size() && flags[index];
}
} // namespace

Animations::Animations(Tweener& tweener)
    : _tweener(tweener)
{ }

Animations& Animations::Instance()
{
    static Animations animations(Tweener::Instance());
    // A static connection is made once, on the first call, so later calls do not add a second
    // swipe sound to a page switch. An `Animations` built directly on another tweener does not get
    // this connection.
    static const sigc::connection swipe = animations.onPageSwitch.connect(&Feedback::Swipe);
    return animations;
}

// Ends what is registered under the target's own keys. Delayed fades and text routines still
// waiting under the helper's key are not reached and start when their time comes.
void Animations::Stop(AnimatedElement& target)
{
    for (std::size_t c = 0; c < static_cast<std::size_t>(Channel::Count); ++c)
        _tweener.Kill(target.Key(static_cast<Channel>(c)));
}

void Animations::OpenCG(AnimatedElement& target, float time, float delay, float targetAlpha, Ease ease)
{
    // The wait ends in a second call with no delay, so the target's visibility, input and running
    // fade stay untouched until then.
    if (delay > 0) {
        // A delayed fade belongs to the helper, not to the target: a later operation on the target does not cancel it.
        _tweener.Delay(
            Key(), delay, [this, &target, time, targetAlpha, ease] { OpenCG(target, time, 0, targetAlpha, ease); },
            target.AliveGuard());
        return;
    }
    // An inactive panel starts from transparent, set before it is activated so that it does not
    // flash at its old opacity. One that is still active, such as a panel halfway through closing,
    // fades on from its present alpha.
    if (!target.IsActive()) {
        target.SetAlpha(0);
        target.SetActive(true);
    }
    target.SetInteractive(true);
    // This also drops a close in progress, whose completion would otherwise deactivate the panel
    // that is being opened.
    _tweener.Kill(target.Key(Channel::Alpha));
    _tweener.Run(target.Key(Channel::Alpha), time, AlphaTo(target, targetAlpha), With(target, ease));
}

void Animations::CloseCG(AnimatedElement& target, float time, float delay, Ease ease)
{
    // From the moment its hide is asked for, a panel takes no more input: a second click cannot act twice.
    target.SetInteractive(false);
    if (delay > 0) {
        _tweener.Delay(
            Key(), delay, [this, &target, time, ease] { CloseCG(target, time, 0, ease); }, target.AliveGuard());
        return;
    }
    _tweener.Kill(target.Key(Channel::Alpha));
    // Deactivation waits for the end of the fade, since an inactive element is not drawn.
    _tweener.Run(target.Key(Channel::Alpha), time, AlphaTo(target, 0),
        With(target, ease, 0, [&target] { target.SetActive(false); }));
}

void Animations::SwitchCGs(AnimatedElement& hide, AnimatedElement& show, float time, float delay, float startDelay)
{
    CloseCG(hide, time, startDelay);
    OpenCG(show, time, startDelay + delay);
}

// The counterpart of `OpenCG` for one graphic. It works on the colour channel, so it replaces a
// running colour change or pulse and leaves a fade of the group alpha alone.
void Animations::OpenGraphic(AnimatedElement& target, float time, float delay, float targetAlpha, Ease ease)
{
    if (delay > 0) {
        _tweener.Delay(
            Key(), delay, [this, &target, time, targetAlpha, ease] { OpenGraphic(target, time, 0, targetAlpha, ease); },
            target.AliveGuard());
        return;
    }
    if (!target.IsActive()) {
        // Only the alpha is cleared; the graphic keeps its tint for the fade in.
        Rgba clear = target.Color();
        clear.a = 0;
        target.SetColor(clear);
        target.SetActive(true);
    }
    target.SetInteractive(true);
    _tweener.Kill(target.Key(Channel::Color));
    _tweener.Run(target.Key(Channel::Color), time, ColorAlphaTo(target, targetAlpha), With(target, ease));
}

// Input goes off at once, even when the fade itself is delayed, and the element is deactivated
// when its colour has become transparent.
void Animations::CloseGraphic(AnimatedElement& target, float time, float delay, Ease ease)
{
    target.SetInteractive(false);
    if (delay > 0) {
        _tweener.Delay(
            Key(), delay, [this, &target, time, ease] { CloseGraphic(target, time, 0, ease); }, target.AliveGuard());
        return;
    }
    _tweener.Kill(target.Key(Channel::Color));
    _tweener.Run(target.Key(Channel::Color), time, ColorAlphaTo(target, 0),
        With(target, ease, 0, [&target] { target.SetActive(false); }));
}

// Does not stop an earlier scaling; `ScaleIn` and `ScaleOut` do that themselves before calling.
// The delay goes to the tween, so it is registered under the target's key right away but reads its
// starting scale after the wait.
void Animations::AnimateScale(AnimatedElement& target, Vec3 to, float time, float delay, Ease ease, Tweener::Done done)
{
    _tweener.Run(target.Key(Channel::Scale), time,
        From<Vec3>([&target] { return target.Scale(); }, [&target](Vec3 s) { target.SetScale(s); }, to),
        With(target, ease, delay, std::move(done)));
}

void Animations::AnimateX(AnimatedElement& target, float to, float time, float delay, Ease ease)
{
    _tweener.Run(target.Key(Channel::Position), time,
        From<float>([&target] { return target.Position().x; },
            [&target](float x) {
                // The current y is written back with each new x, so a separate animation of the
                // height position can run at the same time.
                target.SetPosition({ x, target.Position().y });
            },
            to),
        With(target, ease, delay));
}

// Moves the whole colour, alpha included, from its present value; `done` lets a caller chain
// another step, as the pulse does.
void Animations::AnimateColor(AnimatedElement& target, Rgba to, float time, float delay, Ease ease, Tweener::Done done)
{
    _tweener.Run(target.Key(Channel::Color), time,
        From<Rgba>([&target] { return target.Color(); }, [&target](Rgba c) { target.SetColor(c); }, to),
        With(target, ease, delay, std::move(done)));
}

void Animations::ScaleIn(AnimatedElement& target, float time, float delay, Ease ease)
{
    // The starting scale is set for an inactive element alone, so one that is still shrinking
    // grows again from the size it has reached.
    if (!target.IsActive()) {
        target.SetScale({ 0, 0, 1 });
        target.SetActive(true);
    }
    target.SetInteractive(true);
    _tweener.Kill(target.Key(Channel::Scale));
    AnimateScale(target, { 1, 1, 1 }, time, delay, ease);
}

void Animations::ScaleOut(AnimatedElement& target, float time, float delay, Ease ease)
{
    target.SetInteractive(false);
    // An earlier scaling stops here at once, even if the shrinking has a delay; the element then
    // holds its size until the delay is over.
    _tweener.Kill(target.Key(Channel::Scale));
    AnimateScale(target, { 0, 0, 1 }, time, delay, ease, [&target] { target.SetActive(false); });
}

void Animations::ScaleAndFadeIn(AnimatedElement& rt, AnimatedElement& cg, float time, float delay)
{
    // Set before any delay, so `rt` is already collapsed while both animations wait. `rt` carries
    // the scale and `cg` the opacity.
    rt.SetScale({ 0, 0, 1 });
    OpenCG(cg, time, delay, 1, Ease::InOutQuad);
    AnimateScale(rt, { 1, 1, 1 }, time, delay, Ease::OutCubic);
}

void Animations::ScaleAndFadeOut(AnimatedElement& rt, AnimatedElement& cg, float time, float delay)
{
    CloseCG(cg, time, delay, Ease::InOutQuad);
    // Nothing here deactivates `rt`; the closing fade switches off `cg`. The collapsed scale stays
    // until something sets it again, as `ScaleAndFadeIn` does.
    AnimateScale(rt, { 0, 0, 0 }, time, delay, Ease::InCubic);
}

// One element carries both effects, which is possible because the fade runs on the colour channel
// and the growth on the scale channel.
void Animations::ScaleAndFadeInImage(AnimatedElement& image, float time, float delay)
{
    image.SetScale({ 0, 0, 1 });
    OpenGraphic(image, time, delay, 1, Ease::InOutQuad);
    AnimateScale(image, { 1, 1, 1 }, time, delay, Ease::OutCubic);
}

void Animations::ScaleAndFadeOutImage(AnimatedElement& image, float time)
{
    // Fade and shrinking take the same time, so the image is switched off about when its scale
    // reaches zero.
    CloseGraphic(image, time, 0, Ease::InOutQuad);
    AnimateScale(image, { 0, 0, 0 }, time, 0, Ease::InCubic);
}

// Slides one page out while the next slides in. With `direction` 1 the old page leaves to the left
// and the new one comes from the right; -1 mirrors both.
void Animations::PageSwitch(AnimatedElement& cg1, AnimatedElement& rt1, AnimatedElement& cg2, AnimatedElement& rt2,
    float disappearanceDuration, float delay, float appearanceDuration, float direction)
{
    // An unset callback or a scale that is not above 0 counts as 1, which keeps the division below
    // valid.
    const float scale = interfaceScale ? interfaceScale() : 1.0f;
    // Positions are in units that the interface scale enlarges, so at scale 2 half the canvas
    // width is enough to clear the screen.
    const float distance = CanvasWidth / (scale > 0 ? scale : 1.0f);
    CloseCG(cg1, disappearanceDuration, 0, Ease::InOutQuad);
    AnimateX(rt1, -direction * distance, disappearanceDuration, 0, Ease::InQuad);
    // The new page is placed at the side immediately, not after `delay`, so that it is in position
    // when its fade begins. Its y is kept.
    rt2.SetPosition({ direction * distance, rt2.Position().y });
    OpenCG(cg2, appearanceDuration, delay, 1, Ease::InOutQuad);
    AnimateX(rt2, 0, appearanceDuration, delay, Ease::OutQuad);
    // Listeners hear of the switch as it starts, while both pages are still moving.
    onPageSwitch.emit();
}

void Animations::PageSwitchAnimationHorizontal(AnimatedElement& cg1, AnimatedElement& rt1, AnimatedElement& cg2,
    AnimatedElement& rt2, float disappearanceDuration, float delay, float appearanceDuration)
{
    PageSwitch(cg1, rt1, cg2, rt2, disappearanceDuration, delay, appearanceDuration, 1);
}

void Animations::PageSwitchAnimationHorizontalBack(AnimatedElement& cg1, AnimatedElement& rt1, AnimatedElement& cg2,
    AnimatedElement& rt2, float disappearanceDuration, float delay, float appearanceDuration)
{
    // Going back runs the same switch with the old page leaving to the right.
    PageSwitch(cg1, rt1, cg2, rt2, disappearanceDuration, delay, appearanceDuration, -1);
}

void Animations::PulseColorAnimation(
    AnimatedElement& target, Rgba color, float inTime, Ease inEase, float stayTime, float outTime, Ease outEase)
{
    // Recorded before the first pulse only. A pulse that starts during another would otherwise
    // take the half-tinted colour as the one to return to.
    if (!target.pulseRestColor)
        target.pulseRestColor = target.Color();
    const Rgba rest = *target.pulseRestColor;
    _tweener.Kill(target.Key(Channel::Color));
    // The stay is simply the delay of the way back. Both halves run under the colour key, so a new
    // pulse or `Stop` can end the pulse in either phase.
    AnimateColor(target, color, inTime, 0, inEase,
        [this, &target, rest, stayTime, outTime, outEase] { AnimateColor(target, rest, outTime, stayTime, outEase); });
}

// `makeStep` is called when the wait is over, so the step's state is built fresh at that moment.
void Animations::StartTextRoutine(AnimatedElement& label, float delay, std::function<Tweener::Step()> makeStep)
{
    // Even without a delay the routine starts at the next update, never inside the caller.
    _tweener.Delay(
        Key(), delay,
        [this, &label, makeStep = std::move(makeStep)] {
            // The label's earlier text routine keeps running through the delay and ends here, just
            // before the new one writes.
            _tweener.Kill(label.Key(Channel::Text));
            Tweener::Step step = makeStep();
            // The first step runs in this same update, so the new text shows without a further
            // frame's wait. It is registered only if it has more to do, and it keeps the state it
            // has gathered.
            if (step(_tweener.FrameTime()))
                _tweener.Every(label.Key(Channel::Text), std::move(step), label.AliveGuard());
        },
        label.AliveGuard());
}

namespace {
/// The step of a counting text: each frame moves the progress on and shows `show(eased)`; the frame after the
/// progress reached 1 shows `final` and ends.
Tweener::Step CountingStep(float time, Ease ease, std::function<void(float eased)> show, std::function<void()> final)
{
    // Progress lives in the closure. With a `time` of 1 and frames of 0.4 it shows 0.4, 0.8 and
    // then 1, capped from 1.2; the fourth frame calls `final`.
    return [time, ease, show = std::move(show), final = std::move(final), progress = 0.0f, started = false](
               float seconds) mutable {
        if (started && progress >= 1.0f) {
            final();
            return false;
        }
        started = true;
        // A time of 0 or less completes in one step and avoids the division.
        progress += time > 0 ? seconds / time : 1.0f;
        show(Evaluate(ease, std::min(progress, 1.0f)));
        return true;
    };
}
} // namespace

// The format and numbers are copied into the routine because it runs after this call has returned;
// the label is held by reference under its alive guard.
void Animations::TextValueAnimation(AnimatedElement& label, std::string format, std::int32_t startValue,
    std::int32_t endValue, float time, float delay, Ease ease)
{
    StartTextRoutine(label, delay, [&label, format, startValue, endValue, time, ease] {
        auto show = [&label, format](std::int32_t value) { label.SetText(Format(format, fmt::format("{}", value))); };
        return CountingStep(
            time, ease, [=](float e) { show(CountStep(startValue, endValue, static_cast<double>(e))); },
            [=] { show(endValue); });
    });
}

void Animations::TextDecimalValueAnimation(AnimatedElement& label, std::string format, float startValue, float endValue,
    float time, float delay, Ease ease, std::string finalText)
{
    StartTextRoutine(label, delay, [&label, format, startValue, endValue, time, ease, finalText] {
        // Goes through `FormatReals` so that the format itself can choose the decimals, as in
        // "{0:F1}".
        auto show = [&label, format](float value) { label.SetText(FormatReals(format, { value })); };
        return CountingStep(
            time, ease, [=](float e) { show(startValue + (endValue - startValue) * e); },
            [=, &label] {
                // `finalText`, when given, replaces the formatted end value in the last frame, for
                // a label that should end on different wording.
                if (finalText.empty())
                    show(endValue);
                else
                    label.SetText(finalText);
            });
    });
}

// Like `TextValueAnimation`, but counts in 64 bits and writes the number through
// `StringUtility::FormatInt`.
void Animations::TextFormattedValueAnimation(AnimatedElement& label, std::string format, std::int64_t startValue,
    std::int64_t endValue, float time, float delay, Ease ease)
{
    StartTextRoutine(label, delay, [this, &label, format, startValue, endValue, time, ease] {
        auto show = [this, &label, format](
                        std::int64_t value) { label.SetText(Format(format, StringUtility::FormatInt(value))); };
        return CountingStep(
            time, ease, [=](float e) { show(CountStep(startValue, endValue, static_cast<double>(e))); },
            [=] { show(endValue); });
    });
}

void Animations::TextFormattedValueAnimationMultiple(AnimatedElement& label, std::string format,
    std::vector<std::int64_t> startValues, std::vector<std::int64_t> endValues, float time, float delay, Ease ease,
    std::vector<bool> to3Symbols, std::vector<bool> addSignForPositive)
{
    StartTextRoutine(label, delay, [=, this, &label] {
        auto show = [=, this, &label](const std::vector<std::int64_t>& values) {
            std::vector<std::string> texts;
            for (std::size_t i = 0; i < values.size(); ++i) {
                std::string text = FlagAt(to3Symbols, i) ? StringUtility::FormatInt3Symbols(values[i])
                                                         : StringUtility::FormatInt(values[i]);
                // The sign follows the value shown at the moment, and zero gets a plus too: a
                // count from -5 to 5 gains its plus on reaching 0.
                texts.push_back(FlagAt(addSignForPositive, i) && values[i] >= 0 ? "+" + text : text);
            }
            label.SetText(FormatText(format, texts));
        };
        return CountingStep(
            time, ease,
            [=](float e) {
                std::vector<std::int64_t> values;
                // The start values decide how many numbers are counted. There must be at least as
                // many end values, since `at` throws for a missing one.
                for (std::size_t i = 0; i < startValues.size(); ++i)
                    values.push_back(CountStep(startValues[i], endValues.at(i), static_cast<double>(e)));
                show(values);
            },
            [=] { show(endValues); });
    });
}

void Animations::TextValueAnimationMultiple(AnimatedElement& label, std::string format, std::vector<float> startValues,
    std::vector<float> endValues, float time, float delay, Ease ease, std::vector<bool> addSignForPositive)
{
    StartTextRoutine(label, delay, [=, &label] {
        auto show = [=, &label](const std::vector<float>& values) {
            std::vector<std::string> texts;
            for (std::size_t i = 0; i < values.size(); ++i) {
                // The flag governs precision as well as the sign: a flagged number has one
                // decimal, an unflagged one its shortest form. A negative number brings its own
                // minus.
                if (FlagAt(addSignForPositive, i))
                    texts.push_back(FormatReals(values[i] >= 0 ? "+{0:F1}" : "{0:F1}", { values[i] }));
                else
                    texts.push_back(FormatReals("{0}", { values[i] }));
            }
            label.SetText(FormatText(format, texts));
        };
        return CountingStep(
            time, ease,
            [=](float e) {
                std::vector<float> values;
                for (std::size_t i = 0; i < startValues.size(); ++i)
                    values.push_back(startValues[i] + (endValues.at(i) - startValues[i]) * e);
                show(values);
            },
            [=] { show(endValues); });
    });
}

namespace {
/// `text` with its first `shown` characters showing, the next one at `opacity` and the rest invisible in place.
std::string RevealFading(std::string_view text, int shown, std::uint8_t opacity)
{
    // With the plain text "abc" and `shown` 1, the marks fall at offsets 1 and 2, so "b" is the
    // fading part: the result is "a", the alpha tag, "b", the mark, "c".
    const std::string upTo = RichText::RevealPrefix(text, shown);
    const std::string through = RichText::RevealPrefix(text, shown + 1);
    constexpr std::string_view invisible = "<invisible>";
    // Both are the raw text with the invisible mark put in at a boundary between tokens: the fading character (with
    // the tags before it) lies between the two marks, so its alpha tag never cuts a tag.
    const std::size_t from = upTo.find(invisible);
    // No mark means that nothing is left hidden, so there is no character to fade.
    if (from == std::string::npos)
        return upTo;
    const std::size_t to = through.find(invisible);
    const std::string_view rest = text.substr(from);
    // Each string holds the raw text up to its mark, so both offsets also count in `text`. Without
    // a second mark the fading character is the last one, and the segment runs to the end.
    const std::size_t fading = to == std::string::npos ? rest.size() : to - from;
    // The alpha goes right before the character itself, after the tags that precede it, which it would otherwise
    // give way to.
    const std::string_view segment = rest.substr(0, fading);
    // Starts at the last byte and steps back over UTF-8 continuation bytes to the character's
    // first byte, so the tag does not split a character of several bytes.
    std::size_t at = segment.empty() ? 0 : segment.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(segment[at]) & 0xC0) == 0x80)
        --at;
    if (segment.ends_with('>')) {
        // A sprite tag with a numeric index is itself the fading character, so the alpha goes
        // before the whole tag and not before its closing bracket. The 8 skips the tag's opening
        // up to the digits.
        const std::size_t sprite = segment.rfind("<sprite=");
        if (sprite != std::string_view::npos
            && std::all_of(segment.begin() + static_cast<std::ptrdiff_t>(sprite + 8), segment.end() - 1,
                [](char d) { return d >= '0' && d <= '9'; }))
            at = sprite;
    }
    std::string result(text.substr(0, from));
    result += segment.substr(0, at);
    result += StringUtility::AlphaString(opacity);
    result += segment.substr(at);
    // The second mark hides what follows the fading character; it is left out when nothing
    // follows.
    if (to != std::string::npos) {
        result += invisible;
        result += rest.substr(fading);
    }
    return result;
}

/// The step of a typed text: the label starts empty, then shows the first characters of `text` with the rest laid
/// out but invisible (with `smooth`, the next character fading in), and ends on `text` exactly.
Tweener::Step TypingStep(AnimatedElement& label, std::string text, float time, Ease ease, bool smooth)
{
    // Progress is measured in visible characters, so tags take no typing time.
    const int count = RichText::VisibleLength(text);
    const auto length = static_cast<float>(count);
    return [&label, text = std::move(text), time, ease, smooth, length, count, progress = 0.0f, started = false](
               float seconds) mutable {
        if (!started) {
            // The first call only empties the label and counts no time; typing begins with the
            // next frame.
            started = true;
            label.SetText({});
            return true;
        }
        if (progress >= 1.0f) {
            label.SetText(text);
            return false;
        }
        progress += time > 0 ? seconds / time : 1.0f;
        // For 10 characters at an eased 0.37, `p` is 3.7: three characters are shown and the
        // fourth has opacity 178, from 0.7 * 255 truncated. The clamps below absorb progress past
        // 1 and an ease that overshoots.
        const float p = Evaluate(ease, progress) * length;
        const float whole = std::clamp(std::trunc(p), 0.0f, length);
        const int shown = static_cast<int>(whole);
        const auto opacity = static_cast<std::uint8_t>(std::clamp(std::trunc((p - whole) * 255.0f), 0.0f, 255.0f));
        // Once `shown` equals `count` there is no next character to fade, so the plain reveal is
        // used in the smooth mode too.
        label.SetText(
            smooth && shown < count ? RevealFading(text, shown, opacity) : RichText::RevealPrefix(text, shown));
        return true;
    };
}
} // namespace

void Animations::TextPrintAnimation(AnimatedElement& label, std::string text, float time, float delay, Ease ease)
{
    StartTextRoutine(label, delay, [&label, text, time, ease] { return TypingStep(label, text, time, ease, false); });
}

void Animations::TextPrintSmoothAnimation(AnimatedElement& label, std::string text, float time, float delay, Ease ease)
{
    // Differs from `TextPrintAnimation` only in letting the next character fade in.
    StartTextRoutine(label, delay, [&label, text, time, ease] { return TypingStep(label, text, time, ease, true); });
}

void Animations::OffsetTransition(AnimatedElement& target, Vec2 value, float time, float delay, Ease ease, bool max)
{
    const Channel channel = max ? Channel::OffsetMax : Channel::OffsetMin;
    // Takes effect at once: an earlier transition of the same offset stops now, even if this one
    // still has a delay to wait.
    _tweener.Kill(target.Key(channel));
    auto get = [&target, max] { return max ? target.OffsetMax() : target.OffsetMin(); };
    auto set = [&target, max](Vec2 v) { max ? target.SetOffsetMax(v) : target.SetOffsetMin(v); };
    _tweener.Every(
        target.Key(channel),
        [=, waited = 0.0f, elapsed = 0.0f, start = Vec2 {}, started = false](float seconds) mutable {
            if (!started) {
                // With a delay of 0.1, a time of 0.2 and frames of 0.06, the second frame ends the
                // wait and reads the start, the next three interpolate at 0.06, 0.12 and 0.18, and
                // the sixth sets the target.
                if (waited < delay) {
                    waited += seconds;
                    if (waited < delay)
                        return true;
                }
                started = true;
                start = get();
                // The frame that reads the start moves nothing, so time left over from the wait is
                // not counted. With no duration it falls through and sets the value in this same
                // frame.
                if (time > 0)
                    return true;
            }
            elapsed += seconds;
            if (time > 0 && elapsed < time) {
                set(Lerp(start, value, Evaluate(ease, elapsed / time)));
                return true;
            }
            set(value);
            return false;
        },
        target.AliveGuard());
}

void Animations::OffsetMinTransition(AnimatedElement& target, Vec2 value, float time, float delay, Ease ease)
{
    OffsetTransition(target, value, time, delay, ease, false);
}

void Animations::OffsetMaxTransition(AnimatedElement& target, Vec2 value, float time, float delay, Ease ease)
{
    OffsetTransition(target, value, time, delay, ease, true);
}

void Animations::VolumeTransition(VolumeSource& target, float volume, float time)
{
    // Comes before the immediate case as well, so that an older fade cannot overwrite a volume set
    // directly.
    _tweener.Kill(target.Key(Channel::Volume));
    if (time <= 0) {
        target.SetVolume(volume);
        return;
    }
    // The start is read now, not at the first step, and the fade is linear.
    const float start = target.Volume();
    _tweener.Every(
        target.Key(Channel::Volume),
        [&target, start, volume, time, elapsed = 0.0f](float seconds) mutable {
            elapsed += seconds;
            if (elapsed < time) {
                target.SetVolume(Lerp(start, volume, elapsed / time));
                return true;
            }
            // Sets the exact volume, since the last frame usually passes the end of the fade.
            target.SetVolume(volume);
            return false;
        },
        target.AliveGuard());
}

} // namespace brannoch
