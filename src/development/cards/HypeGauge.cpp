/*
 * Keeps the hype figure, its label and whether the gauge shows. Set changes them silently, while
 * Update signals the gauge's coming and going and counts between figures on a tween.
 */
#include "development/cards/HypeGauge.h"

#include "core/balance/Conversions.h"
#include "platform/time/Tweener.h"

namespace brannoch {

std::string HypeGauge::Label(std::int32_t hype)
{
    return std::to_string(hype) + "%";
}

HypeGauge::HypeGauge(Tweener& tweener, sigc::signal<void()>& onTexts, sigc::signal<void(bool shown)>& onPanel)
    : _tweener(tweener)
    , _onTexts(onTexts)
    , _onPanel(onPanel)
{ }

HypeGauge::~HypeGauge()
{
    Stop();
}

void HypeGauge::Set(bool wanted, std::int32_t hype)
{
    Stop();
    _shown = wanted;
    _hype = wanted ? hype : 0;
    _text = Label(_hype);
}

void HypeGauge::Update(bool wanted, std::int32_t hype, bool animated)
{
    // A gauge that pops in shows its figure at once, with no count up from zero.
    if (wanted && !_shown) {
        _shown = true;
        _hype = hype;
        _text = Label(_hype);
        _onPanel.emit(true);
    } else if (wanted) {
        const std::int32_t from = _hype;
        const std::int32_t to = hype;
        // `_hype` takes the target before the count ends. If a count from 10 to 20 is cut short,
        // the next one starts from 20, not from the figure on screen.
        _hype = to;
        Stop();
        if (!animated || from == to) {
            _text = Label(to);
            return;
        }
        Tweener::Options options;
        options.ease = Ease::Linear;
        _tweener.Run(
            &_tween, CountTime,
            [this, from, to](float eased) {
                _text = Label(from + Conversions::Truncate(static_cast<double>(to - from) * eased));
                _onTexts.emit();
            },
            options);
    } else if (_shown) {
        _shown = false;
        _onPanel.emit(false);
    }
}

void HypeGauge::Stop()
{
    _tweener.Kill(&_tween);
}

} // namespace brannoch
