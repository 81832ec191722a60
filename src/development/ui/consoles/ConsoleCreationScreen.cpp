/*
 * Lets the page drive the console designer: getters translate the designer's state into Qt types,
 * and slots pass the player's choices on and emit signals so that bindings read again. The design
 * itself lives in ConsoleCreationController; this screen keeps the summary's figures and bars,
 * because the figures count towards their targets over time. ShowSummary starts that count or sets
 * the figures at once. Moving between pages goes through next and back, which read the old page
 * before the designer moves.
 */
#include "ConsoleCreationScreen.h"

#include "ConsoleDesignPreviewController.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "development/consoles/ConsoleCreationController.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/time/Tweener.h"

#include <QVariantMap>
#include <fmt/format.h>

namespace brannoch {

namespace {
using Designer = ConsoleCreationController;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

/// "-50,000$ & +3d & -2,000$/w": what a tile costs.
std::string Detail(const Designer::OptionTile& tile)
{
    std::string detail;
    // Parts of zero or less are left out: a price of 50000 with 3 days and no fee gives two parts
    // with one " & " between them, and a free tile gives empty text.
    const auto add = [&detail](const std::string& part) { detail += (detail.empty() ? "" : " & ") + part; };
    if (tile.price > 0)
        add("-" + StringUtility::FormatInt(tile.price) + "$");
    if (tile.days > 0)
        add(fmt::format("+{}d", tile.days));
    if (tile.fee > 0)
        add("-" + StringUtility::FormatInt(tile.fee) + "$/w");
    return detail;
}

/// A design tile: the design's layers in its own colours.
QVariantMap DesignTile(const ConsoleDesign& design)
{
    const ConsolePicture picture
        = ConsolePicture::Portable(design, design.defaultMainColor, design.defaultAdditionalColor);
    QVariantList layers = ConsoleDesignPreviewController::Layers(picture);
    // The tile keeps the first three layers at most; later ones are dropped from the end.
    while (layers.size() > 3)
        layers.removeLast();
    return QVariantMap { { "layers", layers } };
}
} // namespace

ConsoleCreationScreen::ConsoleCreationScreen(QObject* parent)
    : ToolPageScreen("Leaving the console designer", parent)
{
    if (Designer* designer = Live())
        _openRequest = designer->onOpenRequested.connect([this] { open(); });
}

ConsoleCreationScreen::~ConsoleCreationScreen()
{
    // Both the link and a running count hold `this`, so they must end before the members go. The
    // tween is found by the address of `_summaryTween`, whose value is never used.
    _openRequest.disconnect();
    Tweener::Instance().Kill(&_summaryTween);
}

ConsoleCreationController* ConsoleCreationScreen::Live() const
{
    // Looked up at each call instead of stored, so callers have to check for null.
    return ConsoleCreationController::Exists() ? &ConsoleCreationController::Instance() : nullptr;
}

int ConsoleCreationScreen::page() const
{
    return Live() ? static_cast<int>(Live()->CurrentPage()) : 0;
}

bool ConsoleCreationScreen::portable() const
{
    return Live() && Live()->IsPortable();
}

QString ConsoleCreationScreen::name() const
{
    return Live() ? Q(Live()->Name()) : QString();
}

QStringList ConsoleCreationScreen::suggestions() const
{
    QStringList list;
    if (Live())
        for (const std::string& suggestion : Live()->NameSuggestions())
            list.push_back(Q(suggestion));
    return list;
}

QVariantList ConsoleCreationScreen::bodyDesigns() const
{
    QVariantList list;
    Guarded("Listing the console bodies", [this, &list] {
        if (Live())
            for (const ConsoleDesign& design : Live()->BodyDesigns())
                list.push_back(DesignTile(design));
    });
    return list;
}

QVariantList ConsoleCreationScreen::gamepadDesigns() const
{
    QVariantList list;
    Guarded("Listing the gamepads", [this, &list] {
        if (Live())
            for (const ConsoleDesign& design : Live()->Designs().gamepadDesigns)
                list.push_back(DesignTile(design));
    });
    return list;
}

int ConsoleCreationScreen::selectedBody() const
{
    return Live() ? Live()->SelectedConsoleDesign() : -1;
}

int ConsoleCreationScreen::selectedGamepad() const
{
    return Live() ? Live()->SelectedGamepadDesign() : -1;
}

QVariantList ConsoleCreationScreen::colors() const
{
    QVariantList list;
    // The order matches setColor's `picker` numbers, so an entry's position can be passed back as
    // `picker`.
    if (Live())
        for (const Designer::Picker picker : { Designer::Picker::Main, Designer::Picker::Additional,
                 Designer::Picker::GamepadMain, Designer::Picker::GamepadAdditional })
            list.push_back(ToQColor(Live()->PickerColor(picker)));
    return list;
}

bool ConsoleCreationScreen::additionalShown() const
{
    bool shown = false;
    Guarded("Asking for the second colour", [this, &shown] { shown = Live() && Live()->AdditionalPickerShown(); });
    return shown;
}

bool ConsoleCreationScreen::gamepadAdditionalShown() const
{
    bool shown = false;
    Guarded("Asking for the gamepad's second colour",
        [this, &shown] { shown = Live() && Live()->GamepadAdditionalPickerShown(); });
    return shown;
}

QVariantList ConsoleCreationScreen::previewLayers() const
{
    QVariantList layers;
    Guarded("Drawing the new console", [this, &layers] {
        if (Live())
            layers = ConsoleDesignPreviewController::Layers(Live()->Preview());
    });
    return layers;
}

QVariantList ConsoleCreationScreen::sliders() const
{
    QVariantList list;
    // The page wants 0..1, so the designer's figure is divided by SliderMax; setSlider multiplies
    // it back.
    if (Live())
        for (const Designer::Aspect aspect :
            { Designer::Aspect::Cpu, Designer::Aspect::Gpu, Designer::Aspect::Ram, Designer::Aspect::Storage })
            list.push_back(static_cast<qreal>(Live()->Slider(aspect) / Designer::SliderMax));
    return list;
}

QStringList ConsoleCreationScreen::sliderTexts() const
{
    QStringList list;
    if (Live())
        for (const Designer::Aspect aspect :
            { Designer::Aspect::Cpu, Designer::Aspect::Gpu, Designer::Aspect::Ram, Designer::Aspect::Storage })
            list.push_back(Q(std::to_string(Live()->InvestmentLevel(aspect)) + "%"));
    return list;
}

namespace {
QVariantList TileList(const ConsoleCreationController* designer, Designer::OptionGroup group)
{
    QVariantList list;
    if (designer == nullptr)
        return list;
    for (const Designer::OptionTile& tile : designer->Tiles(group)) {
        // Locked tiles aren't filtered out here; the page gets the flag and decides how to show
        // them.
        list.push_back(QVariantMap { { "title", Q(LanguageController::GetCapString(tile.titleKey)) },
            { "detail", Q(Detail(tile)) }, { "unlocked", tile.unlocked }, { "selected", tile.selected } });
    }
    return list;
}
} // namespace

QVariantList ConsoleCreationScreen::graphicsTiles() const
{
    return TileList(Live(), Designer::OptionGroup::Graphics);
}
QVariantList ConsoleCreationScreen::soundTiles() const
{
    return TileList(Live(), Designer::OptionGroup::Sound);
}
QVariantList ConsoleCreationScreen::anticheatTiles() const
{
    return TileList(Live(), Designer::OptionGroup::AntiCheat);
}
QVariantList ConsoleCreationScreen::multiplayerTiles() const
{
    return TileList(Live(), Designer::OptionGroup::Multiplayer);
}
QVariantList ConsoleCreationScreen::cloudTiles() const
{
    return TileList(Live(), Designer::OptionGroup::Cloud);
}

QString ConsoleCreationScreen::daysText() const
{
    return Q(std::to_string(_shownDays) + " " + LanguageController::GetString("days"));
}

QString ConsoleCreationScreen::moneyText() const
{
    // Only the price counts up; the balance is read afresh each time the text is asked for.
    return Q(StringUtility::FormatInt(_shownMoney) + "$ (" + LanguageController::GetCapString("balance") + ": "
        + StringUtility::FormatInt(FinancesController::Balance(), true) + "$)");
}

QString ConsoleCreationScreen::feeText() const
{
    return Q(StringUtility::FormatInt(_shownFee) + "$/" + LanguageController::GetString("week"));
}

bool ConsoleCreationScreen::affordable() const
{
    return Live() && Live()->CanAfford();
}

void ConsoleCreationScreen::Refresh()
{
    // The summary isn't announced here, since ShowSummary emits summaryChanged itself.
    Q_EMIT stateChanged();
    Q_EMIT nameChanged();
    Q_EMIT designsChanged();
    Q_EMIT slidersChanged();
    Q_EMIT tilesChanged();
}

void ConsoleCreationScreen::SetShown(std::int64_t money, std::int32_t days, std::int64_t fee)
{
    _shownMoney = money;
    _shownDays = days;
    _shownFee = fee;
}

void ConsoleCreationScreen::ShowSummary(bool animated)
{
    Designer* designer = Live();
    if (designer == nullptr)
        return;
    const Designer::Quote to = designer->RefreshSummary();
    // The bars are stored straight away, ahead of the count; only the three figures move step by
    // step.
    _timeBar = designer->TimeBar();
    _moneyBar = designer->MoneyBar(animated);
    Tweener& tweener = Tweener::Instance();
    // An earlier count is stopped on both paths, since it would otherwise go on overwriting the
    // figures set below.
    tweener.Kill(&_summaryTween);
    if (!animated) {
        SetShown(to.money, to.days, to.serviceFee);
        Q_EMIT summaryChanged();
        return;
    }
    // Copied by value because each step overwrites the members; a step that started from the
    // members would add its share on top of the last one's. They hold what is on show now, so a
    // count cut short goes on from where it stood.
    const std::int64_t money = _shownMoney;
    const std::int32_t days = _shownDays;
    const std::int64_t fee = _shownFee;
    Tweener::Options options;
    options.ease = Ease::Linear;
    tweener.Run(
        &_summaryTween, 0.25f,
        [this, money, days, fee, to](float t) {
            // Only the difference is scaled, and the cast cuts the fraction towards zero: from 100
            // to 50 at t = 0.25 the share is -12.5, cut to -12, so 88 shows. At t = 1 the whole
            // difference is added and the figure lands on its target.
            const double f = static_cast<double>(t);
            SetShown(money + static_cast<std::int64_t>(static_cast<double>(to.money - money) * f),
                days + static_cast<std::int32_t>(static_cast<double>(to.days - days) * f),
                fee + static_cast<std::int64_t>(static_cast<double>(to.serviceFee - fee) * f));
            Q_EMIT summaryChanged();
        },
        options);
    // Sent once straight away so the page takes up the new bars without waiting for the first
    // step.
    Q_EMIT summaryChanged();
}

void ConsoleCreationScreen::open()
{
    Guarded("Opening the console designer", [this] {
        Designer* designer = Live();
        // A page already open is left as it is, so a second request doesn't start the designer
        // over.
        if (designer == nullptr || shown())
            return;
        OpenPage();
        designer->OpenConsoleCreation();
        Refresh();
        ShowSummary(true);
        Q_EMIT shownChanged();
        // There is no page to leave on opening, so -1 stands in for the old one.
        Q_EMIT pageMoved(-1, page(), false);
    });
}

void ConsoleCreationScreen::close()
{
    Guarded("Closing the console designer", [this] {
        ClosePage();
        Q_EMIT shownChanged();
    });
}

void ConsoleCreationScreen::setType(int section)
{
    Guarded("Choosing the console's type", [this, section] {
        if (Designer* designer = Live()) {
            // 1 picks the portable console and any other number the home one; nothing is rejected
            // here. Refresh then has the page read everything but the summary again.
            designer->SetType(section == 1 ? Designer::ConsoleType::Portable : Designer::ConsoleType::Home);
            Refresh();
        }
    });
}

void ConsoleCreationScreen::setName(const QString& name)
{
    Guarded("Naming the console", [this, &name] {
        // No nameChanged follows, as the caller already has the text; suggestionClicked emits it
        // because there the new name comes from the designer.
        if (Designer* designer = Live())
            designer->SetName(name.toStdString());
    });
}

void ConsoleCreationScreen::suggestionClicked(int id)
{
    Guarded("Taking a suggested name", [this, id] {
        if (Designer* designer = Live()) {
            designer->NameSuggestionClick(id);
            Q_EMIT nameChanged();
        }
    });
}

void ConsoleCreationScreen::selectBody(int id)
{
    Guarded("Choosing a console body", [this, id] {
        // Choosing the selected body again does nothing, which spares the page from rebuilding its
        // tiles and preview.
        if (Designer* designer = Live(); designer && id != designer->SelectedConsoleDesign()) {
            designer->SelectConsoleDesign(id);
            Q_EMIT designsChanged();
        }
    });
}

void ConsoleCreationScreen::selectGamepad(int id)
{
    Guarded("Choosing a gamepad", [this, id] {
        if (Designer* designer = Live(); designer && id != designer->SelectedGamepadDesign()) {
            designer->SelectGamepadDesign(id);
            Q_EMIT designsChanged();
        }
    });
}

void ConsoleCreationScreen::setColor(int picker, const QColor& color)
{
    Guarded("Colouring the console", [this, picker, &color] {
        if (Designer* designer = Live()) {
            // Checked before the cast, since a number outside the four pickers would become an
            // enum value that names none of them.
            if (picker < 0 || picker > 3)
                throw std::out_of_range("There is no colour picker " + std::to_string(picker));
            designer->SetPickerColor(static_cast<Designer::Picker>(picker), FromQColor(color));
            Q_EMIT designsChanged();
        }
    });
}

void ConsoleCreationScreen::setSlider(int aspect, qreal value)
{
    Guarded("Setting the console's hardware", [this, aspect, value] {
        if (Designer* designer = Live()) {
            if (aspect < 0 || aspect > 3)
                throw std::out_of_range("There is no hardware slider " + std::to_string(aspect));
            designer->SetSlider(static_cast<Designer::Aspect>(aspect), static_cast<float>(value) * Designer::SliderMax);
            Q_EMIT slidersChanged();
            // Set at once, not counted: a drag can call this again and again, and each call would
            // restart the 0.25 s count.
            ShowSummary(false);
        }
    });
}

void ConsoleCreationScreen::clickTile(int group, int index)
{
    Guarded("Choosing a console option", [this, group, index] {
        if (Designer* designer = Live()) {
            // A negative index has to be stopped before the cast to std::size_t, where -1 would
            // become the largest value there is.
            if (group < 0 || group > 4 || index < 0)
                throw std::out_of_range("There is no such console option");
            designer->ClickTile(static_cast<Designer::OptionGroup>(group), static_cast<std::size_t>(index));
            Q_EMIT tilesChanged();
            ShowSummary(true);
        }
    });
}

void ConsoleCreationScreen::Move(int from, bool back)
{
    // By now the designer is already on the new page, so the old one must come in as `from`, while
    // page() gives the new one. The state is announced before pageMoved, so that bindings have
    // been told of it when the move starts.
    Q_EMIT stateChanged();
    Q_EMIT designsChanged();
    Q_EMIT pageMoved(from, page(), back);
}

void ConsoleCreationScreen::next()
{
    Guarded("Going on in the console designer", [this] {
        Designer* designer = Live();
        if (designer == nullptr)
            return;
        // Read before any call that may move the designer, or pageMoved would get the new page
        // twice.
        const int from = page();
        // The name page and the options page each have a check that can refuse; the other pages
        // simply go on. A refusal emits what was wrong and returns without Move, so the page stays
        // where it is.
        switch (designer->CurrentPage()) {
        case Designer::Page::TypeAndName:
            switch (designer->ConfirmConsoleName()) {
            case Designer::NameCheck::Blank:
                Q_EMIT refused(QStringLiteral("namePlaceholder"));
                return;
            case Designer::NameCheck::Taken:
                Q_EMIT refused(QStringLiteral("nameText"));
                return;
            case Designer::NameCheck::Accepted:
                Move(from, false);
                return;
            }
            return;
        case Designer::Page::Options:
            switch (designer->FinishConsoleCreation()) {
            case Designer::Confirm::NoGraphics:
                Q_EMIT refused(QStringLiteral("graphicsTitle"));
                return;
            case Designer::Confirm::TooExpensive:
                Q_EMIT refused(QStringLiteral("money"));
                return;
            case Designer::Confirm::Created:
                // Setting the figures at once also stops a count still running before the page
                // closes.
                ShowSummary(false);
                close();
                return;
            }
            return;
        default:
            designer->NextButtonClick();
            ShowSummary(false);
            Move(from, false);
        }
    });
}

void ConsoleCreationScreen::back()
{
    Guarded("Going back in the console designer", [this] {
        Designer* designer = Live();
        const int from = page();
        // When BackButtonClick returns false no signal goes out, so the page stays as it is.
        if (designer && designer->BackButtonClick())
            Move(from, true);
    });
}

} // namespace brannoch
