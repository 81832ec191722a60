#pragma once

#include <optional>
#include <string_view>

namespace brannoch {

/// The developers' switch: shows or hides the interface objects meant for the developers, by the global setting
/// "debug". The player has no menu entry for it; typing one of two phrases as a game's name in the creation app
/// throws it. The phrases are the configuration's values "developer_features_on" and "developer_features_off".
class DebugFeaturesController {
public:
    static constexpr const char* SwitchOnKey = "developer_features_on";
    static constexpr const char* SwitchOffKey = "developer_features_off";

    /// Whether the developer objects are shown.
    static bool FeaturesEnabled();
    /// Stores the setting; every developer object follows it at once.
    static void SetFeaturesEnabled(bool enabled);

    /// The setting a game name switches to, when the name, without blanks around it, is one of the two configured
    /// phrases (exact case). A phrase the configuration leaves empty switches nothing.
    static std::optional<bool> SwitchValue(std::string_view gameName);
};

} // namespace brannoch
