/*
 * Shows the title of a track in one of two layouts. Animate turns the title into markup and then
 * either moves the standard toast through SetHeight or opens the bottom group and schedules its
 * closing. The delayed close is registered under the panel and the movement under the rectangle's
 * vertical position key, so replacing a toast, changing the layout and destroying the panel must
 * cancel by the right key.
 */
#include "interface/audio/CurrentSongPanel.h"

#include "core/text/RichText.h"
#include "interface/animation/Animations.h"
#include "platform/time/Tweener.h"

namespace brannoch {

namespace {
CurrentSongPanel* instance = nullptr;
constexpr std::string_view ByAuthor = " by ";
} // namespace

CurrentSongPanel::CurrentSongPanel()
{
    instance = this;
}

CurrentSongPanel::~CurrentSongPanel()
{
    Tweener::Instance().Kill(this);
    if (AnimatedElement* rect = _elements.legacyRect.get())
        Tweener::Instance().Kill(rect->Key(AnimationTarget::Channel::PositionY));
    // An older panel that is destroyed late must not unregister the newer one that replaced it.
    if (instance == this)
        instance = nullptr;
}

CurrentSongPanel* CurrentSongPanel::Instance()
{
    return instance;
}

void CurrentSongPanel::SetElements(Elements elements)
{
    _elements = std::move(elements);
}

// "Song by Ann" splits into "Song" and "Ann", and "A by B by C" shows only A and B. Each part is
// escaped after the split, so tags in a title appear as text while the size and alpha tags added
// here still work.
std::string CurrentSongPanel::Markup(std::string_view title)
{
    const std::size_t by = title.find(ByAuthor);
    if (by == std::string_view::npos)
        return RichText::Escape(title);
    // Only the first two parts show: a name with a second " by " loses what follows it.
    std::string_view author = title.substr(by + ByAuthor.size());
    author = author.substr(0, author.find(ByAuthor));
    return RichText::Escape(title.substr(0, by)) + " <size=75%><alpha=#CC>by " + RichText::Escape(author);
}

void CurrentSongPanel::SetBottomLayoutMode(bool bottomLayout)
{
    // Setting the same layout again leaves a visible toast undisturbed.
    if (bottomLayout == _bottomLayoutMode)
        return;
    _bottomLayoutMode = bottomLayout;
    Tweener& tweens = Tweener::Instance();
    tweens.Kill(this);
    if (AnimatedElement* rect = _elements.legacyRect.get()) {
        tweens.Kill(rect->Key(AnimationTarget::Channel::PositionY));
        if (rect->IsActive()) {
            SetHeight(HiddenHeight);
            rect->SetActive(false);
        }
    }
    if (AnimatedElement* group = _elements.bottomCg.get()) {
        Animations::Instance().Stop(*group);
        group->SetActive(false);
    }
}

// Converts a height above the edge into a position: height 55 with an element 40 high gives y =
// -95.
void CurrentSongPanel::SetHeight(float height)
{
    AnimatedElement* rect = _elements.legacyRect.get();
    if (!rect)
        return;
    Vec2 position = rect->Position();
    position.y = -height - rect->Size().y;
    rect->SetPosition(position);
}

void CurrentSongPanel::Animate(const std::string& title)
{
    const std::string markup = Markup(title);
    Tweener& tweens = Tweener::Instance();
    if (_bottomLayoutMode) {
        AnimatedElement* group = _elements.bottomCg.get();
        if (AnimatedElement* text = _elements.bottomText.get())
            text->SetText(markup);
        if (!group)
            return;
        // Drops the close still pending from the previous track, which would otherwise hide this
        // one early.
        tweens.Kill(this);
        Animations::Instance().OpenCG(*group, BottomOpenTime, 0, 1, Ease::InOutQuad);
        tweens.Delay(
            this, ShowTime,
            [this] {
                if (AnimatedElement* g = _elements.bottomCg.get())
                    Animations::Instance().CloseCG(*g, BottomCloseTime);
            },
            group->AliveGuard());
        return;
    }

    AnimatedElement* rect = _elements.legacyRect.get();
    if (AnimatedElement* text = _elements.legacyText.get())
        text->SetText(markup);
    if (!rect)
        return;
    if (!rect->IsActive()) {
        SetHeight(HiddenHeight);
        rect->SetActive(true);
    }
    const void* key = rect->Key(AnimationTarget::Channel::PositionY);
    tweens.Kill(key);
    tweens.Kill(this);
    // The inverse of SetHeight: y = -95 with an element 40 high gives 55. A toast that is still
    // visible therefore moves on from where it stands instead of jumping down first.
    const float start = -rect->Position().y - rect->Size().y;
    Tweener::Options rise;
    rise.ease = Ease::OutBack;
    rise.alive = rect->AliveGuard();
    tweens.Run(
        key, MoveTime, [this, start](float t) { SetHeight(start + (ShownHeight - start) * t); }, rise);
    // Both movements are queued now under one key, so a single Kill stops both. The sink waits
    // ShowTime, longer than the rise takes, so the two do not move the toast at once.
    Tweener::Options sink;
    sink.ease = Ease::InOutQuad;
    sink.delay = ShowTime;
    sink.alive = rect->AliveGuard();
    sink.onComplete = [this] {
        if (AnimatedElement* r = _elements.legacyRect.get())
            r->SetActive(false);
    };
    tweens.Run(
        key, MoveTime, [this](float t) { SetHeight(ShownHeight + (HiddenHeight - ShownHeight) * t); }, sink);
}

} // namespace brannoch
