/*
 * Walks the player through four pages, from type and name over looks and hardware to options, and
 * turns the choices into a paid console project. Selections are kept as indices into tables that
 * are copied when the designer opens, and the tiles' selected marks are derived from those
 * indices. The cost is a stored snapshot: changing a slider or an option does not update it, so
 * RefreshSummary has to run before the bars, the affordability check or BuildConsole are read.
 * Confirming refreshes it first, then checks, pays and hands the console over.
 */
#include "development/consoles/ConsoleCreationController.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/data/DataManager.h"
#include "core/finances/FinancesController.h"
#include "core/saves/BlankText.h"
#include "core/text/StringUtility.h"
#include "development/consoles/ConsoleCreationServices.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
constexpr const char* GraphicsResearchPrefix = "graphics_technology_";

/// ⌊x^1.35⌋: each power is a whole number before its price multiplies it.
std::int64_t HardwarePower(float slider)
{
    // Slider 10 gives 22.39 and so 22; slider 100 gives 501.19 and so 501.
    return Conversions::Truncate(std::pow(slider, 1.35f));
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

void Remove(std::vector<std::int32_t>& list, std::int32_t value)
{
    // An absent value leaves the list as it was, so deselecting something twice is harmless.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

template <typename Row> const Row& RowAt(const std::vector<Row>& rows, std::int32_t id)
{
    // The sign is tested first because a negative id cast to std::size_t would become a huge
    // number. Several callers use this function for its range check alone and drop the row.
    if (id < 0 || static_cast<std::size_t>(id) >= rows.size())
        throw std::out_of_range("There is no console option " + std::to_string(id));
    return rows[static_cast<std::size_t>(id)];
}
} // namespace

ConsoleCreationController::ConsoleCreationController(ConsoleCreationServices& services)
    : _services(services)
{ }

ConsoleCreationController::~ConsoleCreationController() = default;

void ConsoleCreationController::LoadData()
{
    // The table is read before the other overload runs, so a failed read leaves the current looks
    // in place.
    LoadData(ConsoleDesignTable::Load());
}

void ConsoleCreationController::LoadData(ConsoleDesignTable designs)
{
    _designs = std::move(designs);
    // Selected indices belong to the old table, so the design page has to be filled again before
    // Preview shows a picture.
    _designInited = false;
}

const ConsoleDesign& ConsoleCreationController::GetConsoleDesign(std::int32_t id)
{
    return Instance()._designs.Home(id);
}

const ConsoleDesign& ConsoleCreationController::GetPortableConsoleDesign(std::int32_t id)
{
    return Instance()._designs.Portable(id);
}

const ConsoleDesign& ConsoleCreationController::GetGamepadDesign(std::int32_t id)
{
    return Instance()._designs.Gamepad(id);
}

ConsolePicture ConsoleCreationController::PictureOf(const PlayerConsole& console)
{
    return ConsolePicture::Of(console, Instance()._designs);
}

float ConsoleCreationController::StaffSpeed() const
{
    const float speed = _services.ConsoleStaffSpeed();
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds;
    // SpeedDays divides by this value.
    if (!(speed > 0))
        throw std::domain_error("The staff's speed on a console must be above 0");
    return speed;
}

std::int32_t ConsoleCreationController::SpeedDays(std::int32_t days) const
{
    // Rounds up, so a started day counts in full: 10 days at speed 1.5 are 6.67 and become 7,
    // while 0 days stay 0.
    return Conversions::Truncate(std::ceil(static_cast<float>(days) / StaffSpeed()));
}

void ConsoleCreationController::OpenConsoleCreation()
{
    _page = Page::TypeAndName;
    _name.clear();
    RefreshSuggestions();
    _designInited = false;
    // The tiles come before the summary because this call clears the old selections and loads the
    // tables that the quote reads. The sliders are kept, so the first quote can already be above
    // zero.
    BuildOptionTiles();
    RefreshSummary();
}

void ConsoleCreationController::SetType(ConsoleType type)
{
    if (type != ConsoleType::Home && type != ConsoleType::Portable)
        throw std::out_of_range("There is no such console type");
    _type = type;
    // The body index points into the list of the previous type, so the page must be refilled. This
    // happens even when the same type is set again, which drops the chosen body and colours on the
    // next visit.
    _designInited = false;
    RefreshSuggestions();
}

void ConsoleCreationController::RefreshSuggestions()
{
    std::string last;
    // Searches from the highest id down and stops at the first console of the same kind. With none
    // found the title stays empty and is passed on that way.
    for (std::int32_t id = CompanyDataController::GetConsolesNumber() - 1; id >= 0; --id) {
        const PlayerConsole& console = CompanyDataController::GetConsole(id);
        if (console.isPortable == IsPortable()) {
            last = console.title;
            break;
        }
    }
    _suggestions = StringUtility::GetConsoleNameSuggestions(last, IsPortable());
}

void ConsoleCreationController::NameSuggestionClick(std::int32_t id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= _suggestions.size())
        throw std::out_of_range("There is no name suggestion " + std::to_string(id));
    _name = _suggestions[static_cast<std::size_t>(id)];
}

ConsoleCreationController::NameCheck ConsoleCreationController::ConfirmConsoleName()
{
    if (BlankText::IsBlank(_name))
        return NameCheck::Blank;
    if (!CompanyDataController::CheckUniqueName(_name))
        return NameCheck::Taken;
    // The page is filled only after both name checks pass; a refused name leaves the player on the
    // first page.
    _page = Page::Design;
    FillDesignPage();
    return NameCheck::Accepted;
}

const std::vector<ConsoleDesign>& ConsoleCreationController::BodyDesigns() const
{
    return IsPortable() ? _designs.portableConsoleDesigns : _designs.consoleDesigns;
}

void ConsoleCreationController::FillDesignPage()
{
    // Going back to the name page and forward again keeps the chosen bodies and colours, unless
    // the type was set or new looks were loaded in between.
    if (_designInited)
        return;
    // Clearing the index first means that a list without a design 0 leaves nothing selected when
    // the lookup throws.
    _selConsoleDesign = -1;
    SelectConsoleDesign(0);
    if (!IsPortable()) {
        _selGamepadDesign = -1;
        SelectGamepadDesign(0);
    }
    // Set last, so that a throw above leaves the page unfilled and the next visit tries again.
    _designInited = true;
}

void ConsoleCreationController::SelectConsoleDesign(std::int32_t id)
{
    // The lookup comes before any change, so a bad id throws with the old selection and colours
    // intact.
    const ConsoleDesign& design = IsPortable() ? _designs.Portable(id) : _designs.Home(id);
    _selConsoleDesign = id;
    _colors[static_cast<std::size_t>(Picker::Main)] = design.defaultMainColor;
    // A design without a second layer leaves the previous second colour in its slot;
    // AdditionalPickerShown hides the picker then.
    if (design.hasAdditionalColor)
        _colors[static_cast<std::size_t>(Picker::Additional)] = design.defaultAdditionalColor;
}

void ConsoleCreationController::SelectGamepadDesign(std::int32_t id)
{
    const ConsoleDesign& design = _designs.Gamepad(id);
    _selGamepadDesign = id;
    _colors[static_cast<std::size_t>(Picker::GamepadMain)] = design.defaultMainColor;
    if (design.hasAdditionalColor)
        _colors[static_cast<std::size_t>(Picker::GamepadAdditional)] = design.defaultAdditionalColor;
}

void ConsoleCreationController::SetPickerColor(Picker picker, Color color)
{
    _colors.at(static_cast<std::size_t>(picker)) = color;
}

bool ConsoleCreationController::AdditionalPickerShown() const
{
    if (_selConsoleDesign < 0)
        return false;
    const ConsoleDesign& design
        = IsPortable() ? _designs.Portable(_selConsoleDesign) : _designs.Home(_selConsoleDesign);
    return design.hasAdditionalColor;
}

bool ConsoleCreationController::GamepadAdditionalPickerShown() const
{
    // The index test must come first, as -1 means that no gamepad has been chosen yet.
    return _selGamepadDesign >= 0 && _designs.Gamepad(_selGamepadDesign).hasAdditionalColor;
}

ConsolePicture ConsoleCreationController::Preview() const
{
    // The flag matters as well as the index: after a change of type the index is still set but
    // refers to the other list.
    if (!_designInited || _selConsoleDesign < 0)
        return {};
    const auto color = [this](Picker picker) { return PickerColor(picker); };
    if (IsPortable())
        return ConsolePicture::Portable(
            _designs.Portable(_selConsoleDesign), color(Picker::Main), color(Picker::Additional));
    return ConsolePicture::Home(_designs.Home(_selConsoleDesign), _designs.Gamepad(_selGamepadDesign),
        color(Picker::Main), color(Picker::Additional), color(Picker::GamepadMain), color(Picker::GamepadAdditional));
}

void ConsoleCreationController::SetSlider(Aspect aspect, float value)
{
    // std::clamp would pass NaN through, since its comparisons are all false, and the value would
    // then reach the power and the truncation.
    if (std::isnan(value))
        throw std::invalid_argument("A hardware slider needs a number");
    _sliders.at(static_cast<std::size_t>(aspect)) = std::clamp(value, 0.0f, SliderMax);
}

std::int32_t ConsoleCreationController::InvestmentLevel(Aspect aspect) const
{
    // The price uses the unrounded slider instead, so 10 and 10.9 both store level 10 but have
    // powers of 22 and 25.
    return Conversions::Truncate(Slider(aspect));
}

void ConsoleCreationController::BuildOptionTiles()
{
    // The tables are replaced and the selections reset together, because the selections are
    // indices into these tables. Sound uses -1 for nothing chosen, anti-cheat and multiplayer use
    // 0.
    _soundTechnologies = PostProductionStageController::GetSoundTechnologies();
    _anticheatLevels = PostProductionStageController::GetAnticheatLevels();
    _multiplayerLevels = PostProductionStageController::GetMultiplayerLevels();
    _cloudServices = PostProductionStageController::GetCloudServices();
    _selGraphicsTechnologies.clear();
    _selSoundTechnology = -1;
    _selAnticheatLevel = 0;
    _selMultiplayerLevel = 0;
    _selCloudServices.clear();

    std::vector<OptionTile>& graphics = TilesFor(OptionGroup::Graphics);
    graphics.clear();
    // The index is shared by the key list and the price and day tables, so all three must keep the
    // same order. A key list longer than the tables throws from at().
    for (std::size_t i = 0; i < DataManager::GRAPHICS_TECHNOLOGIES.size(); ++i) {
        const std::string key(DataManager::GRAPHICS_TECHNOLOGIES[i]);
        const bool unlocked
            = i < FreeGraphicsTechnologies || _services.IsTechnologyResearched(GraphicsResearchPrefix + key);
        // The graphics price is used as it stands, without the option multiplier. The last value
        // is true in the groups where a second tap clears a tile, and false for anti-cheat and
        // multiplayer.
        graphics.push_back({ key, unlocked, _graphicsTechnologiesPrices.at(i),
            SpeedDays(_graphicsTechnologiesDays.at(i)), 0, false, true });
    }
    std::vector<OptionTile>& sound = TilesFor(OptionGroup::Sound);
    sound.clear();
    // A row of 10,000 and 4 days shows 200,000 and 12 days before the staff's speed is applied; at
    // speed 1.5 the tile says 8 days.
    for (const auto& row : _soundTechnologies)
        sound.push_back({ row.key, _services.IsTechnologyResearched(row.key), row.price * OptionPriceMultiplier,
            SpeedDays(OptionDaysMultiplier * row.days), 0, false, true });
    std::vector<OptionTile>& anticheat = TilesFor(OptionGroup::AntiCheat);
    anticheat.clear();
    // The free "none" tile takes index 0 and is never locked, which moves each table row up by
    // one. Selection ids follow the tiles, so row lookups subtract 1.
    anticheat.push_back({ PostProductionStageController::NoAntiCheat, true, 0, 0, 0, true, false });
    for (const auto& row : _anticheatLevels)
        anticheat.push_back({ row.key, _services.IsTechnologyResearched(row.key), row.price * OptionPriceMultiplier,
            SpeedDays(OptionDaysMultiplier * row.days), 0, false, false });
    std::vector<OptionTile>& multiplayer = TilesFor(OptionGroup::Multiplayer);
    multiplayer.clear();
    multiplayer.push_back({ PostProductionStageController::NoMultiplayer, true, 0, 0, 0, true, false });
    for (const auto& row : _multiplayerLevels)
        multiplayer.push_back({ row.key, _services.IsTechnologyResearched(row.key), row.price * OptionPriceMultiplier,
            SpeedDays(OptionDaysMultiplier * row.days), row.serviceFee * OptionPriceMultiplier, false, false });
    std::vector<OptionTile>& cloud = TilesFor(OptionGroup::Cloud);
    cloud.clear();
    for (const auto& row : _cloudServices)
        cloud.push_back({ row.key, _services.IsTechnologyResearched(row.key), row.price * OptionPriceMultiplier,
            SpeedDays(OptionDaysMultiplier * row.days), row.serviceFee * OptionPriceMultiplier, false, true });
    MarkTiles();
}

// Rebuilds the selected marks from the stored choices. Each select and deselect method ends with
// this call, as ClickTile reads the marks to decide between choosing and clearing.
void ConsoleCreationController::MarkTiles()
{
    auto& graphics = TilesFor(OptionGroup::Graphics);
    for (std::size_t i = 0; i < graphics.size(); ++i)
        graphics[i].selected = Contains(_selGraphicsTechnologies, static_cast<std::int32_t>(i));
    auto& sound = TilesFor(OptionGroup::Sound);
    for (std::size_t i = 0; i < sound.size(); ++i)
        sound[i].selected = static_cast<std::int32_t>(i) == _selSoundTechnology;
    auto& anticheat = TilesFor(OptionGroup::AntiCheat);
    for (std::size_t i = 0; i < anticheat.size(); ++i)
        anticheat[i].selected = static_cast<std::int32_t>(i) == _selAnticheatLevel;
    auto& multiplayer = TilesFor(OptionGroup::Multiplayer);
    for (std::size_t i = 0; i < multiplayer.size(); ++i)
        multiplayer[i].selected = static_cast<std::int32_t>(i) == _selMultiplayerLevel;
    auto& cloud = TilesFor(OptionGroup::Cloud);
    for (std::size_t i = 0; i < cloud.size(); ++i)
        cloud[i].selected = Contains(_selCloudServices, static_cast<std::int32_t>(i));
}

std::vector<ConsoleCreationController::OptionTile>& ConsoleCreationController::TilesFor(OptionGroup group)
{
    // The enum's order is the order of the tile lists; a new group also needs a larger array.
    return _tiles.at(static_cast<std::size_t>(group));
}

const std::vector<ConsoleCreationController::OptionTile>& ConsoleCreationController::Tiles(OptionGroup group) const
{
    return _tiles.at(static_cast<std::size_t>(group));
}

void ConsoleCreationController::ClickTile(OptionGroup group, std::size_t index)
{
    const OptionTile& tile = TilesFor(group).at(index);
    // The lock is checked here only. The select methods check the range but not the research, so a
    // direct call can choose a locked option.
    if (!tile.unlocked)
        return;
    const auto id = static_cast<std::int32_t>(index);
    switch (group) {
    case OptionGroup::Graphics:
        if (tile.selected)
            DeselectGraphicsTechnology(id);
        else
            SelectGraphicsTechnology(id);
        break;
    case OptionGroup::Sound:
        if (tile.selected)
            DeselectSoundTechnology();
        else
            SelectSoundTechnology(id);
        break;
    case OptionGroup::AntiCheat:
        // Tapping the chosen level just selects it again, so one level, possibly "none", is chosen
        // at all times.
        SelectAnticheatLevel(id);
        break;
    case OptionGroup::Multiplayer:
        SelectMultiplayerLevel(id);
        break;
    case OptionGroup::Cloud:
        if (tile.selected)
            DeselectCloudService(id);
        else
            SelectCloudService(id);
        break;
    }
}

void ConsoleCreationController::SelectGraphicsTechnology(std::int32_t id)
{
    if (id < 0 || static_cast<std::size_t>(id) >= _graphicsTechnologiesPrices.size())
        throw std::out_of_range("There is no graphics technology " + std::to_string(id));
    // A duplicate would be charged twice, because the quote adds up each entry of the list.
    if (!Contains(_selGraphicsTechnologies, id))
        _selGraphicsTechnologies.push_back(id);
    MarkTiles();
}

void ConsoleCreationController::DeselectGraphicsTechnology(std::int32_t id)
{
    Remove(_selGraphicsTechnologies, id);
    MarkTiles();
}

void ConsoleCreationController::SelectSoundTechnology(std::int32_t id)
{
    // Called for its range check: a bad id throws before the selection changes.
    RowAt(_soundTechnologies, id);
    _selSoundTechnology = id;
    MarkTiles();
}

void ConsoleCreationController::DeselectSoundTechnology()
{
    _selSoundTechnology = -1;
    MarkTiles();
}

void ConsoleCreationController::SelectAnticheatLevel(std::int32_t id)
{
    // Id 0 has no table row and skips the check; id 1 is checked as row 0.
    if (id != 0)
        RowAt(_anticheatLevels, id - 1);
    _selAnticheatLevel = id;
    MarkTiles();
}

void ConsoleCreationController::SelectMultiplayerLevel(std::int32_t id)
{
    if (id != 0)
        RowAt(_multiplayerLevels, id - 1);
    _selMultiplayerLevel = id;
    MarkTiles();
}

void ConsoleCreationController::SelectCloudService(std::int32_t id)
{
    RowAt(_cloudServices, id);
    if (!Contains(_selCloudServices, id))
        _selCloudServices.push_back(id);
    MarkTiles();
}

void ConsoleCreationController::DeselectCloudService(std::int32_t id)
{
    Remove(_selCloudServices, id);
    MarkTiles();
}

ConsoleCreationController::Quote ConsoleCreationController::CalculateValues() const
{
    const float cpu = Slider(Aspect::Cpu);
    const float gpu = Slider(Aspect::Gpu);
    const float ram = Slider(Aspect::Ram);
    const float storage = Slider(Aspect::Storage);

    // With all four sliders at 10 each power is 22, so the hardware costs 260,000 times 22, or
    // 5,720,000.
    std::int64_t money = 80'000 * HardwarePower(cpu) + 120'000 * HardwarePower(gpu) + 40'000 * HardwarePower(ram)
        + 20'000 * HardwarePower(storage);
    // Each part is cut to whole days on its own. All sliders at 100 give 59 + 100 + 33 + 16 = 208
    // days; the processor yields 59 because 100 / 1.667 is just under 60.
    std::int32_t rawDays = Conversions::Truncate(cpu / 1.667f) + Conversions::Truncate(gpu)
        + Conversions::Truncate(ram) / 3 + Conversions::Truncate(storage) / 6;
    for (const std::int32_t id : _selGraphicsTechnologies) {
        money += _graphicsTechnologiesPrices.at(static_cast<std::size_t>(id));
        rawDays += _graphicsTechnologiesDays.at(static_cast<std::size_t>(id));
    }

    // Option rows are summed apart from hardware and graphics, as only they carry the console
    // multipliers.
    std::int64_t optionPrices = 0;
    std::int32_t optionDays = 0;
    std::int64_t fees = 0;
    if (_selSoundTechnology >= 0) {
        const auto& row = RowAt(_soundTechnologies, _selSoundTechnology);
        optionPrices += row.price;
        optionDays += row.days;
    }
    // 0 is the "none" tile and adds nothing; level 1 reads row 0.
    if (_selAnticheatLevel > 0) {
        const auto& row = RowAt(_anticheatLevels, _selAnticheatLevel - 1);
        optionPrices += row.price;
        optionDays += row.days;
    }
    if (_selMultiplayerLevel > 0) {
        const auto& row = RowAt(_multiplayerLevels, _selMultiplayerLevel - 1);
        optionPrices += row.price;
        optionDays += row.days;
        fees += row.serviceFee;
    }
    for (const std::int32_t id : _selCloudServices) {
        const auto& row = RowAt(_cloudServices, id);
        optionPrices += row.price;
        optionDays += row.days;
        fees += row.serviceFee;
    }
    money += OptionPriceMultiplier * optionPrices;
    rawDays += OptionDaysMultiplier * optionDays;

    Quote quote;
    quote.money = money;
    // The speed is applied once to the whole sum, so the result can be lower than the tiles' days
    // added up. At speed 2, parts of 3 and 5 days round to 2 and 3 on their own, but together 8
    // days become 4.
    quote.days = SpeedDays(rawDays);
    quote.serviceFee = OptionPriceMultiplier * fees;
    return quote;
}

const ConsoleCreationController::Quote& ConsoleCreationController::RefreshSummary()
{
    _summary = CalculateValues();
    return _summary;
}

float ConsoleCreationController::TimeBar() const
{
    return std::clamp(static_cast<float>(_summary.days) / FullTimeBarDays, 0.0f, 1.0f);
}

float ConsoleCreationController::MoneyBar(bool fullWhenBroke) const
{
    // A balance of 0 or less has no usable ratio, so the caller decides which end of the bar to
    // show.
    const std::int64_t balance = FinancesController::Balance();
    if (balance <= 0)
        return fullWhenBroke ? 1.0f : 0.0f;
    return std::clamp(
        static_cast<float>(static_cast<double>(_summary.money) / static_cast<double>(balance)), 0.0f, 1.0f);
}

bool ConsoleCreationController::CanAfford() const
{
    // Spending exactly up to the limit is allowed: with a balance of 1,000,000 and a loan limit of
    // 500,000, a cost of 1,500,000 still passes.
    return FinancesController::Balance() - _summary.money >= -FinancesController::MaxLoan();
}

bool ConsoleCreationController::NextButtonClick()
{
    switch (_page) {
    case Page::Design:
        _page = Page::Hardware;
        return true;
    case Page::Hardware:
        _page = Page::Options;
        return true;
    case Page::Options:
        // On the last page "next" is the purchase. Success returns to the first page, and a
        // refusal stays here and gives false.
        return FinishConsoleCreation() == Confirm::Created;
    case Page::TypeAndName:
        return ConfirmConsoleName() == NameCheck::Accepted;
    }
    return false;
}

bool ConsoleCreationController::BackButtonClick()
{
    switch (_page) {
    case Page::Options:
        _page = Page::Hardware;
        return true;
    case Page::Hardware:
        _page = Page::Design;
        return true;
    case Page::Design:
        _page = Page::TypeAndName;
        return true;
    case Page::TypeAndName:
        return false;
    }
    return false;
}

// Only reads the current state. The money and the fee come from the stored summary, so a caller
// must refresh it first if anything changed.
PlayerConsole ConsoleCreationController::BuildConsole() const
{
    PlayerConsole console;
    console.title = _name;
    console.isPortable = IsPortable();
    console.consoleDesign = _selConsoleDesign;
    console.mainColor = PickerColor(Picker::Main);
    console.additionalColor = PickerColor(Picker::Additional);
    console.gamepadDesign = _selGamepadDesign;
    console.gamepadMainColor = PickerColor(Picker::GamepadMain);
    console.gamepadAdditionalColor = PickerColor(Picker::GamepadAdditional);
    // Graphics are stored as indices, while the other options below are stored by key. An option
    // left at none keeps the field's default instead of the "none" tile's key.
    console.graphicsTechnologies = _selGraphicsTechnologies;
    if (_selSoundTechnology >= 0)
        console.soundTechnology = RowAt(_soundTechnologies, _selSoundTechnology).key;
    if (_selAnticheatLevel > 0)
        console.anticheat = RowAt(_anticheatLevels, _selAnticheatLevel - 1).key;
    if (_selMultiplayerLevel > 0)
        console.multiplayer = RowAt(_multiplayerLevels, _selMultiplayerLevel - 1).key;
    for (const std::int32_t id : _selCloudServices)
        console.cloudFeatures.push_back(RowAt(_cloudServices, id).key);
    // Levels are written in the order of Aspect: processor, graphics chip, memory, storage.
    for (std::size_t i = 0; i < _sliders.size(); ++i)
        console.consoleFinancesDeltas.at(i) = InvestmentLevel(static_cast<Aspect>(i));
    console.serviceFee = _summary.serviceFee;
    // The console starts with its whole cost as a loss, and the same sum is kept as expenses.
    console.profit = -_summary.money;
    console.expenses = _summary.money;
    return console;
}

ConsoleCreationController::Confirm ConsoleCreationController::FinishConsoleCreation()
{
    if (_selGraphicsTechnologies.empty())
        return Confirm::NoGraphics;
    // Brings the stored cost up to date, so that the check, the payment, the console's figures and
    // the project's days all use one quote. A bad staff speed throws here, before money is taken.
    RefreshSummary();
    if (!CanAfford())
        return Confirm::TooExpensive;
    FinancesController::RemoveMoney(_summary.money, FinancesController::ExpenseType::ConsolesCreation, true);
    CompanyDataController::AddConsoleProject(BuildConsole(), _summary.days);
    // Only the page is reset; the name and the selections stay until OpenConsoleCreation clears
    // them.
    _page = Page::TypeAndName;
    return Confirm::Created;
}

} // namespace brannoch
