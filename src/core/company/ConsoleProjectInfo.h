#pragma once

#include "core/company/PlayerConsole.h"

namespace brannoch {

/// The console the company is making, and how far it has come.
struct ConsoleProjectInfo {
    bool hasProject = false;
    PlayerConsole console;
    /// 0..100.
    float progress = 0;
    /// Progress made on each working day.
    float addProgress = 0;

    bool operator==(const ConsoleProjectInfo&) const = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("hasProject", self.hasProject);
        field("console", self.console);
        field("progress", self.progress);
        field("addProgress", self.addProgress);
    }
};

} // namespace brannoch
