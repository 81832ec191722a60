/*
 * Null-tolerant helpers for showing elements and testing apps: a missing element is skipped or
 * counts as hidden, and a key with no app counts as locked.
 */
#include "interface/desktop/LauncherParts.h"

#include "interface/animation/AnimatedElement.h"
#include "interface/desktop/App.h"
#include "interface/desktop/AppsManager.h"

namespace brannoch {

void LauncherParts::SetShown(AnimatedElement* element, bool shown)
{
    if (element)
        element->SetActive(shown);
}

bool LauncherParts::Shown(const AnimatedElement* element)
{
    return element && element->IsActive();
}

bool LauncherParts::Unlocked(const std::string& key)
{
    const App* app = AppsManager::GetApp(key);
    return app && app->IsUnlocked();
}

} // namespace brannoch
