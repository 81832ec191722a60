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
        _text = CardTitle::WithPercent(name, to);
        return;
    }
    Tweener::Options options;
    options.ease = Ease::Linear;
    _tweener.Run(
        &_tween, CountTime,
        [this, name, from, to](float eased) {
            _text = CardTitle::WithPercent(name, from + Conversions::Truncate(static_cast<double>(to - from) * eased));
            _onTexts.emit();
        },
        options);
}

void CountingTitle::Stop()
{
    _tweener.Kill(&_tween);
}

} // namespace brannoch
