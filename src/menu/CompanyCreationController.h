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
    /// The built-in logo a new company has until another is chosen.
    static constexpr std::string_view DefaultLogo = "logo.korveld";

    /// A company founded without a choice of its own (the wizard's first page as it opens) has the default logo on
    /// a violet to green gradient, never an empty logo on black.
    struct NewCompany {
        std::string name;
        std::string logoKey { DefaultLogo };
        GradientData logoGradient { { 0.42f, 0.39f, 1.0f, 1.0f }, { 0.12f, 0.77f, 0.62f, 1.0f }, 0 };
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

    /// The play button: the loaded company's game when a slot is loaded. False when none is, and a new company must
    /// be founded first.
    static bool Play();
    /// The number the next new slot gets.
    static int NextSlot();
    /// Makes the next slot's folder empty before anything is written into it. A folder left by a company that was
    /// never saved (the program ended before its first save, or its slot could not be loaded) holds nothing of a
    /// played game and is deleted; one that holds a save is never deleted but moved aside under a name that is no
    /// slot's. Throws when it cannot be cleared.
    static void PrepareSlotFolder(int slot);
    /// Writes a complete new slot for `company` into an emptied folder, loads it and opens the game scene. False,
    /// with nothing counted, when the slot could not be made.
    static bool CreateSave(const NewCompany& company);
    /// The same, in a slot folder already prepared and holding the company's mods.
    static bool CreateSaveInPreparedSlot(const NewCompany& company);
    /// The text without the blanks around it.
    static std::string Trimmed(const std::string& text);
};

} // namespace brannoch
