#pragma once

#include <optional>
#include <string_view>

namespace brannoch {

/// The developers' switch: shows or hides the interface objects meant for the developers, by the global setting
/// "debug". The player has no menu entry for it; typing one of two fixed game names in the creation app throws it.
/// The two names are a cheat code, not a secret: anyone may know them.
class DebugFeaturesController {
public:
    static constexpr std::string_view SwitchOnText = "kiwi_mango_plum_berry";
    static constexpr std::string_view SwitchOffText = "kiwi_mango_plum_cherry";

    /// Whether the developer objects are shown.
    static bool FeaturesEnabled();
    /// Stores the setting; every developer object follows it at once.
    static void SetFeaturesEnabled(bool enabled);

    /// The setting a game name switches to, when the name, without blanks around it, is one of the two texts
    /// (exact case).
    static std::optional<bool> SwitchValue(std::string_view gameName);
    /// Throws the switch when `gameName` is one of the texts; true when it was, and the name must not be used.
    static bool TrySwitch(std::string_view gameName);
};

} // namespace brannoch
