/*
 * Bridges the engine designer's rules to a QML page. An invokable that edits the engine passes the
 * action to _designer and then calls Refresh, which rebuilds the cached texts, maps, ratios and
 * flags and emits changed(). Getters such as page(), price() and days() read _designer directly,
 * yet QML reads them again only on that signal, so an edit that skips Refresh leaves the page
 * stale. Opening starts from the designer's onStarted signal, while closing comes from the page or
 * from a finished engine. Results handed back to QML begin as refused and change only if the
 * guarded work gets that far.
 */
#include "EngineDesignerScreen.h"

#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/data/GameFeature.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "interface/animation/Animations.h"
#include "interface/desktop/AppsManager.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"

#include <QVariantMap>
#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Money(std::int64_t amount)
{
    return StringUtility::FormatInt(amount) + "$";
}

/// "12 days".
std::string DaysText(std::int32_t days)
{
    return fmt::format("{} {}", days, LanguageController::GetString("days"));
}

/// The designer's pages take their lists in the order the rules give them.
const char* Preview(std::size_t index)
{
    // Index 0 gives TXT, 1 to 3 give 2D and 4 onwards 3D, so the labels depend on the order of
    // GRAPHICS_TECHNOLOGIES.
    return index == 0 ? "TXT" : index <= 3 ? "2D" : "3D";
}

/// The days bar is full at a hundred days.
constexpr qreal DaysBarFull = 100;
} // namespace

EngineDesignerScreen::EngineDesignerScreen(QObject* parent)
    : QObject(parent)
    , _transition(Animations::Instance())
{
    _started = _designer.onStarted.connect([this] { Open(); });
}

EngineDesignerScreen::~EngineDesignerScreen()
{
    // The slot captures this, so it is cut before anything else and a late start cannot call Open
    // on a dying screen.
    _started.disconnect();
    // A designer that goes while open gives its pause layer back.
    if (_transition.Shown())
        Guarded("Closing the engine designer", [this] { AppsManager::PlayCloseAppAnim(_transition); });
}

void EngineDesignerScreen::attach(QQuickItem* ground, QQuickItem* content, QQuickItem* flash)
{
    // Any layer may be null, which clears the transition's pointer to it.
    _transition.fgCanvas = ground ? QuickElement::For(ground) : nullptr;
    _transition.bgCanvas = content ? QuickElement::For(content) : nullptr;
    _transition.animImage = flash ? QuickElement::For(flash) : nullptr;
}

void EngineDesignerScreen::Open()
{
    Guarded("Opening the engine designer", [this] {
        AppsManager::PlayOpenAppAnim(_transition);
        _shown = true;
        // The lists and texts are rebuilt before the two signals go out, so a page reacting to
        // them reads current values.
        Refresh();
        Q_EMIT shownChanged();
        Q_EMIT opened();
    });
}

void EngineDesignerScreen::close()
{
    Guarded("Closing the engine designer", [this] {
        AppsManager::PlayCloseAppAnim(_transition);
        _shown = false;
        Q_EMIT shownChanged();
    });
}

void EngineDesignerScreen::setName(const QString& name)
{
    Guarded("Naming the engine", [this, &name] {
        _designer.OnNameInputChanged(name.toStdString());
        Refresh();
    });
}

void EngineDesignerScreen::chooseSuggestion(int id)
{
    Guarded("Taking a suggested engine name", [this, id] {
        // The sign is tested before the cast, as a negative int would turn into a huge size_t. An
        // id out of range changes nothing and skips the Refresh.
        if (id < 0 || static_cast<std::size_t>(id) >= EngineDevelopmentController::NameSuggestionsCount)
            return;
        _designer.NameSuggestionClick(static_cast<std::size_t>(id));
        Refresh();
    });
}

bool EngineDesignerScreen::create()
{
    bool done = false;
    Guarded("Going on to the engine's graphics", [this, &done] {
        done = _designer.CreateButtonClick();
        Refresh();
    });
    return done;
}

void EngineDesignerScreen::toggleGraphics(int id)
{
    Guarded("Choosing the engine's graphics", [this, id] {
        // The id is the table index that Refresh put in the map, and the current selection decides
        // whether the click adds or removes.
        if (_designer.IsGraphicsTechnologySelected(id))
            _designer.DeselectGraphicsTechnology(id);
        else
            _designer.SelectGraphicsTechnology(id);
        Refresh();
    });
}

bool EngineDesignerScreen::quality(int id, int step)
{
    bool done = false;
    Guarded("Changing the engine's quality", [this, id, step, &done] {
        if (id < 0 || static_cast<std::size_t>(id) >= EngineDevelopmentController::QualityKeys.size())
            return;
        done = _designer.ClickQualitySettingButton(static_cast<std::size_t>(id), step);
        Refresh();
    });
    return done;
}

void EngineDesignerScreen::toggleFeature(int index)
{
    Guarded("Choosing a feature of the engine", [this, index] {
        // The index counts within the features shown now, in the order Refresh lists them, so the
        // page's rows must follow changed() for a click to hit the right feature.
        const auto& shown = _designer.ShownFeatures();
        if (index < 0 || static_cast<std::size_t>(index) >= shown.size())
            return;
        const GameFeature& feature = *shown.at(static_cast<std::size_t>(index));
        if (_designer.IsFeatureSelected(feature.key))
            _designer.DeselectFeature(feature);
        else
            _designer.SelectFeature(feature);
        Refresh();
    });
}

void EngineDesignerScreen::selectAll()
{
    Guarded("Choosing every feature", [this] {
        _designer.SelectAllButtonClick();
        Refresh();
    });
}

QString EngineDesignerScreen::next()
{
    QString result = QStringLiteral("refused");
    Guarded("Going on in the engine designer", [this, &result] {
        switch (_designer.NextButtonClick()) {
        case EngineDevelopmentController::NextResult::Refused:
            break;
        case EngineDevelopmentController::NextResult::Moved:
            result = QStringLiteral("moved");
            break;
        case EngineDevelopmentController::NextResult::FinishRefused:
            result = QStringLiteral("unaffordable");
            break;
        case EngineDevelopmentController::NextResult::Finished:
            result = QStringLiteral("finished");
            // Closing comes first, so the page already knows it is hidden when the Refresh below
            // emits changed().
            close();
            break;
        }
        Refresh();
    });
    return result;
}

bool EngineDesignerScreen::back()
{
    bool done = false;
    Guarded("Going back in the engine designer", [this, &done] {
        done = _designer.BackButtonClick();
        Refresh();
    });
    return done;
}

void EngineDesignerScreen::Refresh()
{
    Guarded("Showing the engine designer", [this] {
        _nameValid = _designer.CheckName();
        _suggestions.clear();
        for (const std::string& suggestion : _designer.NameSuggestions())
            _suggestions.push_back(Text(suggestion));

        _graphics.clear();
        for (std::size_t i = 0; i < DataManager::GRAPHICS_TECHNOLOGIES.size(); ++i) {
            if (!EngineDevelopmentController::GraphicsTechnologyShown(i))
                continue;
            // The id stays the index in the full table, not the row's place. If technology 1 is
            // hidden, the rows carry 0, 2, 3 and so on, and toggleGraphics still reaches the right
            // one.
            const auto id = static_cast<std::int32_t>(i);
            _graphics.push_back(QVariantMap { { "id", id }, { "preview", Preview(i) },
                { "title", Text(LanguageController::GetCapString(std::string(DataManager::GRAPHICS_TECHNOLOGIES[i]))) },
                { "subtitle",
                    Text(Money(EngineDevelopmentController::CalculateGraphicsTechnologyPrice(i)) + "  ·  "
                        + DaysText(EngineDevelopmentController::CalculateGraphicsTechnologyDays(i))) },
                { "isNew", !CompanyDataController::CheckEngineFeatureUsed("graphics." + std::to_string(i)) },
                { "selected", _designer.IsGraphicsTechnologySelected(id) } });
        }

        _qualities.clear();
        for (std::size_t i = 0; i < EngineDevelopmentController::QualityKeys.size(); ++i) {
            // Levels count from 0 but are shown from 1: level 0 with a top of 2 reads "1" and can
            // only go up, level 2 reads "3" and can only go down.
            const std::int32_t level = _designer.QualityLevel(i);
            const std::int32_t top = EngineDevelopmentController::QualityTop(i);
            _qualities.push_back(QVariantMap { { "title",
                                                   Text(LanguageController::GetCapString("engine_quality_"
                                                       + std::string(EngineDevelopmentController::QualityKeys[i]))) },
                { "level", Text(std::to_string(level + 1)) }, { "canDown", level > 0 }, { "canUp", level < top } });
        }

        _features.clear();
        for (const GameFeature* feature : _designer.ShownFeatures())
            _features.push_back(QVariantMap { { "key", Text(feature->key) },
                { "title", Text(LanguageController::GetCapString(feature->titleKey)) },
                { "icon", Text(feature->iconKey) },
                { "price", Text(Money(EngineDevelopmentController::CalculateFeaturePrice(*feature))) },
                { "days", Text(DaysText(EngineDevelopmentController::CalculateFeatureDays(*feature))) },
                { "isNew", !CompanyDataController::CheckEngineFeatureUsed(feature->key) },
                { "selected", _designer.IsFeatureSelected(feature->key) } });

        const std::int64_t price = _designer.Price();
        const std::int64_t balance = FinancesController::Balance();
        // The integer division drops everything below a thousand for display, so 1,234,567 reads
        // as 1,234,000. The _affordable test further down uses the exact balance.
        const std::string balanceText
            = fmt::format(" ({}: {})", LanguageController::GetCapString("balance"), Money(balance / 1000 * 1000));
        _moneyText = Text(Money(price) + balanceText);
        // The {0} is left for the page to fill while it counts. Sharing balanceText with
        // _moneyText makes both labels read alike around the number.
        _moneyFormat = Text("{0}$" + balanceText);
        _daysFormat = Text("{0} " + LanguageController::GetString("days"));
        // With no money or a debt the bar is simply full, which also avoids dividing by zero.
        // Otherwise a price of 250,000 against 1,000,000 gives 0.25, and a price above the balance
        // is held at 1.
        _moneyRatio = balance > 0 ? std::clamp(static_cast<qreal>(price) / static_cast<qreal>(balance), 0.0, 1.0) : 1;
        _affordable = balance >= price;
        _daysText = Text(DaysText(_designer.Days()));
        // 37 days fill 0.37 of the bar, and 150 days are held at 1.
        _daysRatio = std::clamp(static_cast<qreal>(_designer.Days()) / DaysBarFull, 0.0, 1.0);

        using Page = EngineDevelopmentController::Page;
        switch (_designer.CurrentPage()) {
        case Page::Name:
            _finishNext = false;
            break;
        case Page::Graphics:
            // Both feature lists must be empty for the engine to finish from here; a single
            // production feature is enough to keep the flag false.
            _finishNext = EngineDevelopmentController::PrototypingList().empty()
                && EngineDevelopmentController::ProductionList().empty();
            break;
        case Page::PrototypingFeatures:
            _finishNext = EngineDevelopmentController::ProductionList().empty();
            break;
        case Page::ProductionFeatures:
            _finishNext = true;
            break;
        }
        // Emitted last, once every cached field is set, so bindings never mix new prices with old
        // flags.
        Q_EMIT changed();
    });
}

} // namespace brannoch
