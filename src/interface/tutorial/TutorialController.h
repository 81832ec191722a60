#pragma once

#include <string>

namespace brannoch {

/// Leads a new player from the first click to the first engine: twenty pages, one after another, each moved on by
/// the action it asks for, a few one-time tips, and the staff pages shown when the studio first has room for more
/// than one employee. The progress belongs to the device, not to the save.
///
/// One lives in the game scene; the static operations are how every other screen reports what the player did, and
/// do nothing when there is none.
class TutorialController {
public:
    static constexpr int PagesCount = 20;

    TutorialController();
    ~TutorialController();
    TutorialController(const TutorialController&) = delete;
    TutorialController& operator=(const TutorialController&) = delete;

    static bool Exists();
    static TutorialController& Instance();

    /// True while the main sequence runs.
    static bool InTutorial();
    /// The page reached, 0 to 19.
    static int TutorialPage();

    /// Moves to the next page when the tutorial runs and is on exactly `page`.
    static void TryMoveNextPage(int page);
    /// Shows the tip of `key` once on this device.
    static void ShowTip(const std::string& key);
    /// Shows the first of the staff pages.
    static void OpenEmployeesTutorial();

private:
    static inline TutorialController* instance = nullptr;
    bool _inTutorial = false;
    int _tutorialPage = 0;
};

} // namespace brannoch
