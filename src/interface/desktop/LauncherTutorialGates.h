#pragma once

#include <string>

namespace brannoch {

struct LauncherServices;

/// Where the tutorial steers the launcher: while a page asks the player to open one app, the others stay shut, and
/// doing what the page asked turns it.
class LauncherTutorialGates {
public:
    explicit LauncherTutorialGates(const LauncherServices& services);

    /// The tutorial page that runs, 0 when none.
    int Page() const;
    /// Whether the app may open now; opening the one the page asks for moves the tutorial on.
    bool LetAppOpen(const std::string& key) const;
    /// The early pages keep the running project: it cannot be cancelled.
    bool LetProjectBeCancelled() const;
    /// The ring popped up: the page that asked for it moves on.
    void RingOpened() const;
    /// The page that shows the ring keeps the home button away.
    bool LetHomeButtonShow() const;

private:
    const LauncherServices& _services;
};

} // namespace brannoch
