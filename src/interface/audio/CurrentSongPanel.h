#pragma once

#include "interface/hud/ElementRef.h"

#include <string>
#include <string_view>

namespace brannoch {

/// The toast that names each new track of the music. In the standard layout it rises from below the screen's edge,
/// stays three seconds and sinks back; in the bottom layout it fades in and out above the bar. The newest panel is
/// the one the music player announces to.
class CurrentSongPanel {
public:
    /// Heights of the standard toast above the screen's lower edge, hidden and shown.
    static constexpr float HiddenHeight = -40;
    static constexpr float ShownHeight = 55;
    static constexpr float MoveTime = 0.5f;
    static constexpr float ShowTime = 3;
    static constexpr float BottomOpenTime = 0.5f;
    static constexpr float BottomCloseTime = 0.25f;

    struct Elements {
        ElementRef legacyRect; // placed by its height above the lower edge: y is minus that height minus its own
        ElementRef legacyText;
        ElementRef bottomCg;
        ElementRef bottomText;
    };

    CurrentSongPanel();
    ~CurrentSongPanel();
    CurrentSongPanel(const CurrentSongPanel&) = delete;
    CurrentSongPanel& operator=(const CurrentSongPanel&) = delete;

    static CurrentSongPanel* Instance();

    void SetElements(Elements elements);
    /// Shows the toast with `title`, a track's file name without its extension.
    void Animate(const std::string& title);
    /// A toast of the layout left behind is taken down at once: the standard one would stay under the bar.
    void SetBottomLayoutMode(bool bottomLayout);

    /// `title` as label markup that shows it exactly as written, the author after " by " smaller and dimmer.
    static std::string Markup(std::string_view title);

private:
    void SetHeight(float height);

    Elements _elements;
    bool _bottomLayoutMode = false;
};

} // namespace brannoch
