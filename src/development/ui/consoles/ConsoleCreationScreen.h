#pragma once

#include "interface/desktop/ui/ToolPageScreen.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <sigc++/connection.h>

namespace brannoch {

class ConsoleCreationController;

/// The console designer's page: the four steps from the type and name to the services, the live picture and
/// the summary of money, days and weekly fee. It opens from the creation app's new-console entry with the apps'
/// transition, which holds the clock while it shows.
class ConsoleCreationScreen : public brannoch::ToolPageScreen {
    Q_OBJECT
    QML_ELEMENT
    /// The whole page, shown and hidden by the transition, and the part of it that fades in.
    Q_PROPERTY(int page READ page NOTIFY stateChanged)
    Q_PROPERTY(bool portable READ portable NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY stateChanged)
    Q_PROPERTY(QVariantList bodyDesigns READ bodyDesigns NOTIFY designsChanged)
    Q_PROPERTY(QVariantList gamepadDesigns READ gamepadDesigns NOTIFY designsChanged)
    Q_PROPERTY(int selectedBody READ selectedBody NOTIFY designsChanged)
    Q_PROPERTY(int selectedGamepad READ selectedGamepad NOTIFY designsChanged)
    Q_PROPERTY(QVariantList colors READ colors NOTIFY designsChanged)
    Q_PROPERTY(bool additionalShown READ additionalShown NOTIFY designsChanged)
    Q_PROPERTY(bool gamepadAdditionalShown READ gamepadAdditionalShown NOTIFY designsChanged)
    Q_PROPERTY(QVariantList previewLayers READ previewLayers NOTIFY designsChanged)
    Q_PROPERTY(QVariantList sliders READ sliders NOTIFY slidersChanged)
    /// Each slider's investment as the player reads it, "40%".
    Q_PROPERTY(QStringList sliderTexts READ sliderTexts NOTIFY slidersChanged)
    Q_PROPERTY(QVariantList graphicsTiles READ graphicsTiles NOTIFY tilesChanged)
    Q_PROPERTY(QVariantList soundTiles READ soundTiles NOTIFY tilesChanged)
    Q_PROPERTY(QVariantList anticheatTiles READ anticheatTiles NOTIFY tilesChanged)
    Q_PROPERTY(QVariantList multiplayerTiles READ multiplayerTiles NOTIFY tilesChanged)
    Q_PROPERTY(QVariantList cloudTiles READ cloudTiles NOTIFY tilesChanged)
    Q_PROPERTY(QString daysText READ daysText NOTIFY summaryChanged)
    Q_PROPERTY(QString moneyText READ moneyText NOTIFY summaryChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY summaryChanged)
    Q_PROPERTY(qreal timeBar READ timeBar NOTIFY summaryChanged)
    Q_PROPERTY(qreal moneyBar READ moneyBar NOTIFY summaryChanged)
    Q_PROPERTY(bool affordable READ affordable NOTIFY summaryChanged)

public:
    explicit ConsoleCreationScreen(QObject* parent = nullptr);
    ~ConsoleCreationScreen() override;

    int page() const;
    bool portable() const;
    QString name() const;
    QStringList suggestions() const;
    QVariantList bodyDesigns() const;
    QVariantList gamepadDesigns() const;
    int selectedBody() const;
    int selectedGamepad() const;
    QVariantList colors() const;
    bool additionalShown() const;
    bool gamepadAdditionalShown() const;
    QVariantList previewLayers() const;
    QVariantList sliders() const;
    QStringList sliderTexts() const;
    QVariantList graphicsTiles() const;
    QVariantList soundTiles() const;
    QVariantList anticheatTiles() const;
    QVariantList multiplayerTiles() const;
    QVariantList cloudTiles() const;
    QString daysText() const;
    QString moneyText() const;
    QString feeText() const;
    qreal timeBar() const { return _timeBar; }
    qreal moneyBar() const { return _moneyBar; }
    bool affordable() const;

    /// The creation app's entry: opens on the first page.
    Q_INVOKABLE void open();
    /// The close button: nothing is paid or kept.
    Q_INVOKABLE void close();
    Q_INVOKABLE void setType(int section);
    Q_INVOKABLE void setName(const QString& name);
    Q_INVOKABLE void suggestionClicked(int id);
    Q_INVOKABLE void selectBody(int id);
    Q_INVOKABLE void selectGamepad(int id);
    /// `picker` 0 main, 1 additional, 2 gamepad main, 3 gamepad additional.
    Q_INVOKABLE void setColor(int picker, const QColor& color);
    /// `value` 0..1 of the slider's track.
    Q_INVOKABLE void setSlider(int aspect, qreal value);
    /// `group` 0 graphics, 1 sound, 2 anti-cheat, 3 multiplayer, 4 cloud.
    Q_INVOKABLE void clickTile(int group, int index);
    /// The next button (the name's confirm on the first page); a refusal raises `refused`.
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void stateChanged();
    void nameChanged();
    void designsChanged();
    void slidersChanged();
    void tilesChanged();
    void summaryChanged();
    /// The page moved; `back` when it went back.
    void pageMoved(int from, int to, bool back);
    /// A refused step: "namePlaceholder", "nameText", "graphicsTitle" or "money".
    void refused(const QString& what);

private:
    ConsoleCreationController* Live() const;
    void Refresh();
    /// The summary's figures: counted from the last ones within 0.25 s, or set at once.
    void ShowSummary(bool animated);
    void SetShown(std::int64_t money, std::int32_t days, std::int64_t fee);
    void Move(int from, bool back);

    sigc::connection _openRequest;
    const char _summaryTween = 0;
    std::int64_t _shownMoney = 0;
    std::int32_t _shownDays = 0;
    std::int64_t _shownFee = 0;
    qreal _timeBar = 0;
    qreal _moneyBar = 0;
};

} // namespace brannoch
