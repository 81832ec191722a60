/*
 * Moves a title's percent on a tween keyed by the address of `_tween`. Set and Count kill the
 * running tween first, so an old count can't write over a newer text.
 */
#include "development/cards/CountingTitle.h"

#include "core/balance/Conversions.h"
#include "development/cards/CardTitle.h"
#include "platform/time/Tweener.h"

#include <utility>

namespace brannoch {

CountingTitle::CountingTitle(Tweener& tweener, sigc::signal<void()>& onTexts)
    : _tweener(tweener)
    , _onTexts(onTexts)
{ }

CountingTitle::~CountingTitle()
{
    // The tween's callback holds `this`, so it must not outlive the title.
    Stop();
}

void CountingTitle::Set(std::string text)
{
    Stop();
    _text = std::move(text);
}

void CountingTitle::Count(const std::string& name, std::int32_t from, std::int32_t to)
{
    Stop();
    if (from == to) {
        // No signal here: the caller announces the change itself.
        _text = CardTitle::WithPercent(name, to);
        return;
    }
    Tweener::Options options;
    options.ease = Ease::Linear;
    // A frame whose figure is the one this count shows already leaves the text, and the card, as they are.
    _counted.reset();
    _tweener.Run(
        &_tween, CountTime,
        [this, name, from, to](float eased) {
            const std::int32_t percent = from + Conversions::Truncate(static_cast<double>(to - from) * eased);
            // `_counted` starts empty and equals no figure, so a count's first frame is announced.
            if (percent == _counted)
                return;
            _counted = percent;
            _text = CardTitle::WithPercent(name, percent);
            _onTexts.emit();
        },
        options);
}

void CountingTitle::Stop()
{
    _tweener.Kill(&_tween);
}

} // namespace brannoch
