#pragma once

#include "core/data/GradientData.h"
#include "core/saves/SaveInfo.h"

#include <array>
#include <string>
#include <string_view>

namespace brannoch {

/// The main menu's way into play: it continues the loaded company, or founds a new one in a new slot and opens the
/// game with it.
class CompanyCreationController {
public:
    /// What the player chose for a new company.
    struct NewCompany {
        std::string name;
        std::string logoKey;
        GradientData logoGradient;
        int titleFont = 0;
        SaveInfo::Difficulty difficulty = SaveInfo::Difficulty::Default;
        bool sandbox = false;
        // The player's own character.
        std::string characterName = "You";
        int characterGender = 0;
        int characterPortrait = 0;
        /// The share of technology in the character's skills, 35 to 65.
        int technologyPercentage = 50;
    };

    /// The game data tables a new slot keeps its own copy of, in the order they are written.
    static constexpr std::array<std::string_view, 8> SlotTables { "balance_values", "companies", "game_features",
        "game_releases", "key_features", "platforms", "research_technologies", "themes" };

    /// The play button: the loaded company's game when a slot is loaded; otherwise a new company is founded.
    static void Play();
    /// Writes a complete new slot for `company`, loads it and opens the game scene. False, with nothing counted,
    /// when the slot could not be made.
    static bool CreateSave(const NewCompany& company);
};

} // namespace brannoch
