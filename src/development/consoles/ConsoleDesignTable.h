#pragma once

#include "development/consoles/ConsoleDesign.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace brannoch {

/// Every console look the designer offers: the home bodies, the portable consoles and the gamepads, each list in
/// its fixed order. A saved console names its looks by their place in these lists, so designs are only ever added
/// at the end.
struct ConsoleDesignTable {
    std::vector<ConsoleDesign> consoleDesigns;
    std::vector<ConsoleDesign> portableConsoleDesigns;
    std::vector<ConsoleDesign> gamepadDesigns;

    /// The shipped table; throws RecordError for a table that cannot be read and std::invalid_argument for one
    /// with an empty list or a design without a main layer.
    static ConsoleDesignTable Load();
    static ConsoleDesignTable FromText(std::string_view text);

    /// Throws std::out_of_range for an index outside its list.
    const ConsoleDesign& Home(std::int32_t id) const;
    const ConsoleDesign& Portable(std::int32_t id) const;
    const ConsoleDesign& Gamepad(std::int32_t id) const;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("consoleDesigns", self.consoleDesigns);
        field("portableConsoleDesigns", self.portableConsoleDesigns);
        field("gamepadDesigns", self.gamepadDesigns);
    }
};

} // namespace brannoch
