#pragma once

namespace brannoch {

struct CompanyData;
struct PlayerConsole;

/// The console the studio is making, kept in the company record: it starts at no progress and gains a fixed share
/// each working day, so that staff working at `speed` finish it in the days its design asked for.
class StudioConsoleProject {
public:
    /// Throws std::invalid_argument without days or without a speed above 0, changing nothing.
    static void Start(CompanyData& data, PlayerConsole console, int days, float speed);
};

} // namespace brannoch
