/*
 * Gives QML one animated level row for a feature or a technology. The animation state lives in
 * FeatureLevelProgress, which is driven by the shared Tweener; the getters read that state
 * directly, and its change signal is passed on as changed. Starting a row sets title and icon
 * first and then hands the progress range and delay to the animation.
 */
#include "FeatureLevelRowScreen.h"

#include "core/data/DataManager.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "development/prototyping/FeatureLevelProgress.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "platform/time/Tweener.h"

namespace brannoch {

FeatureLevelRowScreen::FeatureLevelRowScreen(QObject* parent)
    : QObject(parent)
    , _progress(std::make_unique<FeatureLevelProgress>(Tweener::Instance()))
{
    _progress->Changed().connect([this] { Q_EMIT changed(); });
}

// Defined here because destroying the unique_ptr needs the complete FeatureLevelProgress type,
// which this file includes.
FeatureLevelRowScreen::~FeatureLevelRowScreen() = default;

bool FeatureLevelRowScreen::shown() const
{
    return _progress->State().visible;
}

qreal FeatureLevelRowScreen::alpha() const
{
    return _progress->State().alpha;
}

qreal FeatureLevelRowScreen::bar() const
{
    return _progress->State().bar;
}

QString FeatureLevelRowScreen::levelText() const
{
    const FeatureLevelProgress::View& view = _progress->State();
    // The text grows with the arrow step. Going from level 2 to 3, it adds " -" at step 1, "> " at
    // step 2 and "3" at step 3, which together read " -> 3" after the start level.
    std::string text
        = Format(LanguageController::GetString("prototyping_level_short"), std::to_string(view.startLevel));
    if (view.arrowStep >= 1)
        text += " -";
    if (view.arrowStep >= 2)
        text += "> ";
    if (view.arrowStep >= 3)
        text += std::to_string(view.endLevel);
    return Q(text);
}

qreal FeatureLevelRowScreen::highlight() const
{
    return _progress->State().highlight;
}

QString FeatureLevelRowScreen::pointsText() const
{
    return Q("+" + std::to_string(_progress->State().researchPoints));
}

qreal FeatureLevelRowScreen::pointsAlpha() const
{
    return _progress->State().pointsAlpha;
}

bool FeatureLevelRowScreen::finished() const
{
    return _progress->Finished();
}

void FeatureLevelRowScreen::animateFeature(const QString& feature, qreal startProgress, qreal endProgress, qreal delay)
{
    Guarded("Showing a feature's level", [&] {
        const GameFeature* record = DataManager::GetFeature(feature.toStdString());
        // Thrown before title and icon are touched, so an unknown key leaves the row's previous
        // content and animation as they were.
        if (record == nullptr)
            throw std::invalid_argument("Unknown feature " + feature.toStdString());
        _title = Q(LanguageController::GetCapString(record->titleKey));
        _icon = Q(record->iconKey);
        // Comes last, so title and icon already fit the feature when the animation reports its
        // first change.
        Run(static_cast<float>(startProgress), static_cast<float>(endProgress), static_cast<float>(delay));
    });
}

void FeatureLevelRowScreen::animateTechnology(
    const QString& technology, qreal startProgress, qreal endProgress, qreal delay)
{
    Guarded("Showing a technology's level", [&] {
        const std::string key = technology.toStdString();
        // A technology has no record to look up: its key serves directly as the text key and also
        // selects the icon.
        _title = Q(LanguageController::GetCapString(key));
        _icon = Q(FeatureLevelProgress::TechnologyIconKey(key));
        Run(static_cast<float>(startProgress), static_cast<float>(endProgress), static_cast<float>(delay));
    });
}

void FeatureLevelRowScreen::hide()
{
    Guarded("Hiding a level row", [this] { _progress->Hide(); });
}

void FeatureLevelRowScreen::Run(float startProgress, float endProgress, float delay)
{
    _progress->Animate(startProgress, endProgress, delay);
}

} // namespace brannoch
