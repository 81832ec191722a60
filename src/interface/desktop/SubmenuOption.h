#pragma once

#include <functional>
#include <string>

namespace brannoch {

/// One entry of an app's small menu in the launcher: a way into the app (a new game, an own engine, a sequel).
struct SubmenuOption {
    std::string titleKey;
    /// A sprite key.
    std::string iconKey;
    std::function<void()> onClickEvent;
    /// The title is a text key, shown capitalised in the player's language; otherwise it stands as written.
    bool localizeTitle = true;
};

} // namespace brannoch
