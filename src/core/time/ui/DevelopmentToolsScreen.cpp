/*
 * Carries values between the developer tools and their QML panel. When the tools open or close,
 * Refresh copies their shown texts and time scale into this object, and confirm sends the edited
 * texts back together with the time scale kept here. Moving the slider changes only the copy until
 * confirm is called.
 */
#include "DevelopmentToolsScreen.h"

#include "core/time/DevelopmentTools.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

DevelopmentToolsScreen::DevelopmentToolsScreen(QObject* parent)
    : QObject(parent)
    , _available(DevelopmentTools::Exists())
{
    if (!_available)
        return;
    DevelopmentTools& tools = DevelopmentTools::Instance();
    // Read once, before QML can ask, because the property is declared CONSTANT and has no signal
    // to announce a later value.
    _hasAccounts = tools.HasAccounts();
    _opened = tools.onOpenChanged.connect([this] { Refresh(); });
    Refresh();
}

DevelopmentToolsScreen::~DevelopmentToolsScreen()
{
    _opened.disconnect();
}

qreal DevelopmentToolsScreen::minTimeScale() const
{
    return DevelopmentTools::MinTimeScale;
}

qreal DevelopmentToolsScreen::maxTimeScale() const
{
    return DevelopmentTools::MaxTimeScale;
}

void DevelopmentToolsScreen::setTimeScale(qreal value)
{
    // An unchanged value ends here, so a slider bound both ways to the property does not keep
    // signalling itself.
    if (qFuzzyCompare(value, _timeScale))
        return;
    _timeScale = value;
    Q_EMIT timeScaleChanged();
}

QString DevelopmentToolsScreen::timeScaleText() const
{
    QString text;
    Guarded("Showing the time scale",
        [&] { text = QString::fromStdString(DevelopmentTools::TimeScaleLabel(static_cast<float>(_timeScale))); });
    return text;
}

void DevelopmentToolsScreen::openPanel()
{
    Guarded("Opening the developer tools", [] {
        if (DevelopmentTools::Exists())
            DevelopmentTools::Instance().Open();
    });
}

void DevelopmentToolsScreen::confirm(const QString& balance, const QString& fans, const QString& researchPoints)
{
    Guarded("Applying the developer tools", [&] {
        if (DevelopmentTools::Exists())
            DevelopmentTools::Instance().Confirm(static_cast<float>(_timeScale), balance.toStdString(),
                fans.toStdString(), researchPoints.toStdString());
    });
}

void DevelopmentToolsScreen::cancel()
{
    Guarded("Closing the developer tools", [] {
        if (DevelopmentTools::Exists())
            DevelopmentTools::Instance().Cancel();
    });
}

void DevelopmentToolsScreen::Refresh()
{
    Guarded("Showing the developer tools", [this] {
        const DevelopmentTools& tools = DevelopmentTools::Instance();
        // On closing, the fields keep the last shown values.
        if (tools.IsOpen()) {
            const auto& shown = tools.Shown();
            _balance = QString::fromStdString(shown.balance);
            _fans = QString::fromStdString(shown.fans);
            _researchPoints = QString::fromStdString(shown.researchPoints);
            // Goes through the setter because the time scale and its label listen to
            // timeScaleChanged, not to openChanged.
            setTimeScale(shown.timeScale);
        }
        _open = tools.IsOpen();
        // Emitted last: it also announces the three texts, which must already hold their new
        // values when QML reads them.
        Q_EMIT openChanged();
    });
}

} // namespace brannoch
