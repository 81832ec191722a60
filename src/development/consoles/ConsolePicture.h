#pragma once

#include "core/saves/SerializableDictionary.h"

#include <array>
#include <string>

namespace brannoch {

struct ConsoleDesign;
struct ConsoleDesignTable;
struct PlayerConsole;

/// What a console's picture draws: six stacked sprites, the body's background, main and additional layers, then
/// the gamepad's three in front of it. A layer that the design lacks, or the gamepad of a portable console, stays
/// hidden.
struct ConsolePicture {
    struct Layer {
        bool shown = false;
        std::string spriteKey;
        Color tint { 1, 1, 1, 1 };
        bool operator==(const Layer&) const = default;
    };
    enum LayerIndex : std::size_t {
        Background,
        Main,
        Additional,
        GamepadBackground,
        GamepadMain,
        GamepadAdditional,
        LayerCount
    };

    std::array<Layer, LayerCount> layers {};

    /// A home console beside its gamepad.
    static ConsolePicture Home(const ConsoleDesign& body, const ConsoleDesign& gamepad, Color main, Color additional,
        Color gamepadMain, Color gamepadAdditional);
    /// A portable console alone.
    static ConsolePicture Portable(const ConsoleDesign& design, Color main, Color additional);
    /// A console record by its designs in `table`; throws std::out_of_range for a design the table lacks.
    static ConsolePicture Of(const PlayerConsole& console, const ConsoleDesignTable& table);

    /// Recolours one player-coloured layer (Main, Additional, GamepadMain or GamepadAdditional).
    void SetColor(LayerIndex layer, Color color) { layers.at(layer).tint = color; }

    bool operator==(const ConsolePicture&) const = default;
};

} // namespace brannoch
