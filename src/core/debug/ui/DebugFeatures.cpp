/*
 * Mirrors the stored developer setting into a property. A write goes to the setting alone, and the
 * cached value follows when the setting's change signal calls UpdateFeatures.
 */
#include "DebugFeatures.h"

#include "core/debug/DebugFeaturesController.h"
#include "core/saves/SavesController.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

DebugFeatures::DebugFeatures(QObject* parent)
    : QObject(parent)
{
    Guarded("Showing the developer objects", [this] {
        if (!SavesController::Exists())
            return;
        // The handler captures this, so the destructor has to disconnect it. The key must match
        // the one DebugFeaturesController stores under.
        _setting = SavesController::OnSettingChanged().connect([this](const std::string& key) {
            if (key == "debug")
                UpdateFeatures();
        });
        UpdateFeatures();
    });
}

DebugFeatures::~DebugFeatures()
{
    _setting.disconnect();
}

void DebugFeatures::setEnabled(bool enabled)
{
    Guarded("Switching the developer objects", [enabled] { DebugFeaturesController::SetFeaturesEnabled(enabled); });
}

void DebugFeatures::UpdateFeatures()
{
    const bool enabled = DebugFeaturesController::FeaturesEnabled();
    // Storing the same value again emits nothing, so bindings are not re-evaluated needlessly.
    if (enabled == _enabled)
        return;
    _enabled = enabled;
    Q_EMIT enabledChanged();
}

} // namespace brannoch
