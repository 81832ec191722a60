#include "tools/ui/data/KeyFeaturesEditorScreen.h"

#include "core/sprites/RuntimeSpritesController.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "tools/InvariantNumber.h"

#include <QVariantMap>
#include <limits>

namespace brannoch {

namespace {
enum Field { Key, TitleKey, IconKey, Icon, Gameplay, Visuals, Narrative, Polish };

QString IconOf(const std::string& key)
{
    const std::string sprite = key.empty() ? "icon.atom" : key;
    if (!RuntimeSpritesController::LoadSprite(sprite))
        return {};
    return QStringLiteral("image://sprite/") + QString::fromStdString(sprite);
}

/// The text as a whole number that fits, or 0.
std::int32_t EffectOf(const QString& text)
{
    const std::optional<std::int64_t> value = InvariantNumber::ParseWhole(text.toStdString());
    if (!value || *value < std::numeric_limits<std::int32_t>::min()
        || *value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(*value);
}
} // namespace

KeyFeaturesEditorScreen::KeyFeaturesEditorScreen(QObject* parent)
    : EditorPageScreen(
        { "key", "titleKey", "iconKey", "icon", "gameplayEffect", "visualsEffect", "narrativeEffect", "polishEffect" },
        [this](int row, int field) -> QVariant {
            const GameKeyFeature& feature = _editor.Rows().Shown(static_cast<std::size_t>(row));
            switch (field) {
            case Key:
                return Q(feature.key);
            case TitleKey:
                return Q(feature.titleKey);
            case IconKey:
                return Q(feature.iconKey);
            case Icon:
                return IconOf(feature.iconKey);
            case Gameplay:
                return QString::number(feature.gameplayEffect);
            case Visuals:
                return QString::number(feature.visualsEffect);
            case Narrative:
                return QString::number(feature.narrativeEffect);
            default:
                return QString::number(feature.polishEffect);
            }
        },
        parent)
    , _genrePanel(new CompatibilityPanelScreen(CompatibilityEditor::GenreKeys(), this))
{ }

QColor KeyFeaturesEditorScreen::bandColour(const QString& text) const
{
    return ToQColor(CompatibilityEditor::BandColour(text.toStdString()));
}

QString KeyFeaturesEditorScreen::compatibilityTitle() const
{
    if (!_editor.Compatibility())
        return {};
    const GameKeyFeature& feature = _editor.Rows().Shown(_editor.Compatibility()->row);
    return Q(Cap(feature.titleKey) + " " + LanguageController::GetString("compatibility"));
}

QVariantList KeyFeaturesEditorScreen::compatibilityRows() const
{
    QVariantList list;
    if (!_editor.Compatibility())
        return list;
    for (const KeyFeaturesEditor::Partner& partner : _editor.Compatibility()->partners) {
        list.append(QVariantMap { { QStringLiteral("key"), Q(partner.key) },
            { QStringLiteral("title"), Q(Cap(partner.titleKey)) }, { QStringLiteral("icon"), IconOf(partner.iconKey) },
            { QStringLiteral("value"), Q(partner.value) }, { QStringLiteral("included"), partner.included } });
    }
    return list;
}

void KeyFeaturesEditorScreen::openEditor()
{
    Guarded("Opening the key features", [this] {
        if (!_editor.Open())
            return;
        _rows->Reset(static_cast<int>(_editor.Rows().ShownCount()));
        SetOpen(true);
        Q_EMIT compatibilityChanged();
    });
}

void KeyFeaturesEditorScreen::addFeature()
{
    Guarded("Adding a key feature", [this] {
        _editor.AddFeature();
        _rows->Appended();
    });
}

void KeyFeaturesEditorScreen::remove(int row)
{
    Guarded("Removing a key feature", [&] {
        _editor.Rows().Remove(static_cast<std::size_t>(row));
        _rows->Removed(row);
    });
}

void KeyFeaturesEditorScreen::setField(int row, const QString& field, const QString& text)
{
    Guarded("Editing a key feature", [&] {
        GameKeyFeature& feature = _editor.Rows().Shown(static_cast<std::size_t>(row));
        if (field == QLatin1String("gameplayEffect"))
            feature.gameplayEffect = EffectOf(text);
        else if (field == QLatin1String("visualsEffect"))
            feature.visualsEffect = EffectOf(text);
        else if (field == QLatin1String("narrativeEffect"))
            feature.narrativeEffect = EffectOf(text);
        else if (field == QLatin1String("polishEffect"))
            feature.polishEffect = EffectOf(text);
        else if (field == QLatin1String("titleKey"))
            feature.titleKey = text.toStdString();
        else if (field == QLatin1String("key"))
            feature.key = text.toStdString();
        else if (field == QLatin1String("iconKey"))
            feature.iconKey = text.toStdString();
        else
            return;
        _rows->Changed(row);
    });
}

void KeyFeaturesEditorScreen::openGenres(int row)
{
    Guarded("Opening a key feature's genres", [&] {
        auto& record = _editor.Rows().Shown(static_cast<std::size_t>(row));
        _genrePanel->Open(record.genresCompatibility, [this, row] { _rows->Changed(row); });
    });
}

void KeyFeaturesEditorScreen::openCompatibility(int row)
{
    Guarded("Opening a key feature's compatibility", [&] {
        _editor.OpenCompatibility(static_cast<std::size_t>(row));
        Q_EMIT compatibilityChanged();
    });
}

void KeyFeaturesEditorScreen::setPartnerValue(int partner, const QString& text)
{
    _editor.SetPartnerValue(static_cast<std::size_t>(partner), text.toStdString());
}

void KeyFeaturesEditorScreen::setPartnerIncluded(int partner, bool included)
{
    _editor.SetPartnerIncluded(static_cast<std::size_t>(partner), included);
    Q_EMIT compatibilityChanged();
}

void KeyFeaturesEditorScreen::confirmCompatibility()
{
    Guarded("Confirming a key feature's compatibility", [this] {
        _editor.ConfirmCompatibility();
        Q_EMIT compatibilityChanged();
    });
}

void KeyFeaturesEditorScreen::save()
{
    Guarded("Saving the key features", [this] {
        if (_editor.Save())
            SetOpen(false);
    });
}

void KeyFeaturesEditorScreen::close()
{
    _editor.Close();
    SetOpen(false);
}

} // namespace brannoch
