#pragma once

#include "development/creation/Creation.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The new-game app: the sequel page, the first page (name, themes, genres, platforms), the second page (engine,
/// graphics, size, audience and the price) and the logo page with the confirm that starts the project. Every
/// figure and label comes from the wizard's rules; the page only lays them out.
class CreationScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// 0 the sequel page, 1 the first, 2 the second, 3 the logo page.
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool available READ available NOTIFY menuChanged)
    /// The launcher's entries: maps with "title" and "icon".
    Q_PROPERTY(QVariantList submenu READ submenu NOTIFY menuChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)

    Q_PROPERTY(QVariantList sequelRows READ sequelRows NOTIFY changed)
    Q_PROPERTY(int sequelSelected READ sequelSelected NOTIFY changed)
    Q_PROPERTY(bool isSequel READ isSequel NOTIFY changed)

    /// The theme and genre slots on the page: one or two maps with "key", "title", "icon", "trending", "isNew",
    /// "empty".
    Q_PROPERTY(QVariantList themeSlots READ themeSlots NOTIFY changed)
    Q_PROPERTY(QVariantList genreSlots READ genreSlots NOTIFY changed)
    /// The tiles of the open picker, and which slot it fills.
    Q_PROPERTY(QVariantList themeChoices READ themeChoices NOTIFY changed)
    Q_PROPERTY(QVariantList genreChoices READ genreChoices NOTIFY changed)
    Q_PROPERTY(QString pickerSelected READ pickerSelected NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool canGenerateName READ canGenerateName NOTIFY changed)
    /// Maps with "key", "title", "icon", "ownConsole", "popularity", "popularityText", "price", "licenceShown",
    /// "licence", "selected" and "genres" (maps with "icon", "value", "tooltip").
    Q_PROPERTY(QVariantList platforms READ platforms NOTIFY changed)
    Q_PROPERTY(QString platformsCount READ platformsCount NOTIFY changed)
    Q_PROPERTY(bool circleShown READ circleShown NOTIFY changed)
    Q_PROPERTY(int circleValue READ circleValue NOTIFY changed)
    Q_PROPERTY(bool canContinue READ canContinue NOTIFY changed)
    /// "-10,000$", or empty when the platforms cost nothing.
    Q_PROPERTY(QString continuePrice READ continuePrice NOTIFY changed)
    Q_PROPERTY(bool continueAffordable READ continueAffordable NOTIFY changed)

    Q_PROPERTY(bool engineShown READ engineShown NOTIFY changed)
    /// Maps with "id", "name", "selected".
    Q_PROPERTY(QVariantList engines READ engines NOTIFY changed)
    /// Maps with "id", "preview", "title", "price", "selected", for the technologies offered.
    Q_PROPERTY(QVariantList graphics READ graphics NOTIFY changed)
    Q_PROPERTY(QStringList sizes READ sizes NOTIFY optionsChanged)
    Q_PROPERTY(int selectedSize READ selectedSize NOTIFY changed)
    Q_PROPERTY(bool audienceShown READ audienceShown NOTIFY changed)
    Q_PROPERTY(int audience READ audience NOTIFY changed)
    Q_PROPERTY(QString audienceLabel READ audienceLabel NOTIFY changed)
    /// Maps with "icon", "value", "tooltip".
    Q_PROPERTY(QVariantList audienceFits READ audienceFits NOTIFY changed)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY changed)
    Q_PROPERTY(QString createPrice READ createPrice NOTIFY changed)
    Q_PROPERTY(bool createAffordable READ createAffordable NOTIFY changed)
    Q_PROPERTY(QString logo READ logo NOTIFY changed)
    /// The game so far, for the second page: "Theme parks + space · Adventure" and "PC, Pocket Fox".
    Q_PROPERTY(QString summaryKinds READ summaryKinds NOTIFY changed)
    Q_PROPERTY(QString summaryPlatforms READ summaryPlatforms NOTIFY changed)

public:
    explicit CreationScreen(QObject* parent = nullptr);
    ~CreationScreen() override;

    int page() const { return _page; }
    bool available() const;
    QVariantList submenu() const;
    QString balanceText() const { return _balanceText; }
    QVariantList sequelRows() const { return _sequelRows; }
    int sequelSelected() const { return _creation.SequelSelectedGame(); }
    bool isSequel() const { return _creation.IsSequel(); }
    QVariantList themeSlots() const { return _themeSlots; }
    QVariantList genreSlots() const { return _genreSlots; }
    QVariantList themeChoices() const { return _themeChoices; }
    QVariantList genreChoices() const { return _genreChoices; }
    QString pickerSelected() const { return _pickerSelected; }
    QString name() const { return QString::fromStdString(_creation.Name()); }
    bool canGenerateName() const { return _creation.CanGenerateName(); }
    QVariantList platforms() const { return _platformTiles; }
    QString platformsCount() const { return _platformsCount; }
    bool circleShown() const { return _circleValue >= 0; }
    int circleValue() const { return _circleValue; }
    bool canContinue() const { return _canContinue; }
    QString continuePrice() const { return _continuePrice; }
    bool continueAffordable() const { return _continueAffordable; }
    bool engineShown() const { return _engineShown; }
    QVariantList engines() const { return _engines; }
    QVariantList graphics() const { return _graphics; }
    QStringList sizes() const { return _sizes; }
    int selectedSize() const { return static_cast<int>(_creation.SelectedSize()); }
    bool audienceShown() const { return _audienceShown; }
    int audience() const { return _creation.SelectedTargetAudience(); }
    QString audienceLabel() const;
    QVariantList audienceFits() const { return _audienceFits; }
    bool canCreate() const { return _canCreate; }
    QString createPrice() const { return _createPrice; }
    bool createAffordable() const { return _createAffordable; }
    QString logo() const { return QString::fromStdString(_creation.LogoData()); }
    QString summaryKinds() const { return _summaryKinds; }
    QString summaryPlatforms() const { return _summaryPlatforms; }

    /// The launcher's entry `index` was chosen: remembers whether it was the sequel's, or opens the engine designer.
    /// True when the app itself is to open.
    Q_INVOKABLE bool chooseEntry(int index);
    /// The app opened: every page back to its start.
    Q_INVOKABLE void open();

    /// Each returns false when refused, for the page to play the refusal.
    Q_INVOKABLE void toggleSequelGame(int id);
    Q_INVOKABLE bool sequelContinue();
    Q_INVOKABLE void openThemePicker(int slot);
    Q_INVOKABLE void chooseTheme(const QString& key);
    Q_INVOKABLE void deselectSecondTheme();
    Q_INVOKABLE void openGenrePicker(int slot);
    Q_INVOKABLE void chooseGenre(const QString& key);
    Q_INVOKABLE void deselectSecondGenre();
    Q_INVOKABLE void setName(const QString& name);
    Q_INVOKABLE void generateRandomName();
    Q_INVOKABLE bool togglePlatform(const QString& key);
    /// "refused", "developer_on", "developer_off" or "continued".
    Q_INVOKABLE QString continueClick();
    Q_INVOKABLE void toggleEngine(int id);
    Q_INVOKABLE void toggleGraphics(int id);
    Q_INVOKABLE void selectSize(int item);
    Q_INVOKABLE void nextAudience();
    Q_INVOKABLE bool create();
    /// Opens the logo editor on the game's logo; a confirmed logo shows on the page.
    Q_INVOKABLE bool editLogo();
    Q_INVOKABLE bool confirm();
    /// One page back; false when the app is to close.
    Q_INVOKABLE bool back();

    Creation& Rules() { return _creation; }

Q_SIGNALS:
    void changed();
    void menuChanged();
    /// The sizes on offer, once each opening.
    void optionsChanged();
    /// The project was made; the app closes.
    void created();

private:
    void Refresh();
    QVariantList Slots(const std::array<std::string, 2>& keys, bool single, bool theme) const;

    Creation _creation;
    /// The studio's events outlive the scene's screens.
    sigc::connection _menuConnection;
    sigc::connection _appConnection;
    bool _sequelNext = false;
    int _page = 1;
    QString _balanceText;
    QVariantList _sequelRows;
    QVariantList _themeSlots;
    QVariantList _genreSlots;
    QVariantList _themeChoices;
    QVariantList _genreChoices;
    QString _pickerSelected;
    QVariantList _platformTiles;
    QString _platformsCount;
    int _circleValue = -1;
    bool _canContinue = false;
    QString _continuePrice;
    bool _continueAffordable = true;
    bool _engineShown = false;
    QVariantList _engines;
    QVariantList _graphics;
    QStringList _sizes;
    bool _audienceShown = false;
    QVariantList _audienceFits;
    bool _canCreate = false;
    QString _createPrice;
    bool _createAffordable = true;
    QString _summaryKinds;
    QString _summaryPlatforms;
};

} // namespace brannoch
