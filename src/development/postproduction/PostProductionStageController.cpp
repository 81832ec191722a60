/*
 * Runs the finishing stage of a game: the player picks options, sees their joint price and
 * duration, and pays to start the work. StartPostProduction fills the tile groups from the option
 * lists and asks for the page to open; clicks and budget changes then update the selection fields
 * and end in UpdateTopPanel, which recalculates the totals and signals the change.
 * ConfirmButtonClick recalculates once more, pays, writes the choices into the project and
 * switches the stage. Selections are positions in the option lists, so those lists must keep their
 * order while the page is in use.
 */
#include "development/postproduction/PostProductionStageController.h"

#include "core/balance/Conversions.h"
#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/BlankText.h"
#include "development/day/DevelopmentController.h"
#include "development/day/DevelopmentServices.h"
#include "studio/research/Researches.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
// Without a Researches instance nothing counts as researched, so the options stay locked.
bool Researched(const std::string& key)
{
    return Researches::Exists() && Researches::CheckTechnologyResearched(key);
}
} // namespace

// Only the option lists are filled here; tiles and selections are set by StartPostProduction.
PostProductionStageController::PostProductionStageController(DevelopmentServices& services)
    : soundTechnologies(BuiltInSoundTechnologies())
    , anticheatLevels(BuiltInAnticheatLevels())
    , multiplayerLevels(BuiltInMultiplayerLevels())
    , cloudServices(BuiltInCloudServices())
    , _services(services)
{ }

PostProductionStageController::~PostProductionStageController() = default;

std::vector<PostProductionStageController::SoundTechnology> PostProductionStageController::BuiltInSoundTechnologies()
{
    return {
        { "sound_digital_audio", 50000, 5 },
        { "sound_surround_audio", 250000, 10 },
        { "sound_spatial_audio", 1200000, 15 },
    };
}

std::vector<PostProductionStageController::AntiCheatLevel> PostProductionStageController::BuiltInAnticheatLevels()
{
    return {
        { "anticheat_checksums", 80000, 4, 5 },
        { "anticheat_server_checks", 400000, 8, 12 },
        { "anticheat_behaviour_analysis", 1500000, 12, 20 },
    };
}

std::vector<PostProductionStageController::MultiplayerLevel> PostProductionStageController::BuiltInMultiplayerLevels()
{
    return {
        { "multiplayer_local_network", 100000, 6, 0, 1.1f },
        { "multiplayer_online", 500000, 12, 20000, 1.25f },
        { "multiplayer_crossplay", 2000000, 18, 60000, 1.4f },
    };
}

std::vector<PostProductionStageController::CloudService> PostProductionStageController::BuiltInCloudServices()
{
    return {
        { "cloud_saves", 150000, 4, 5000 },
        { "cloud_trading", 600000, 8, 15000 },
        { "cloud_live_events", 1500000, 12, 40000 },
    };
}

// Outside the game scene the lists are the built-in ones, so the console designer and the tools read the same.
const std::vector<PostProductionStageController::SoundTechnology>& PostProductionStageController::GetSoundTechnologies()
{
    // The fallback list is built once, on the first call, and lives until the program ends. A
    // reference into the instance's list is valid only as long as that instance, so callers should
    // not keep it beyond the scene.
    static const std::vector<SoundTechnology> builtIn = BuiltInSoundTechnologies();
    return Exists() ? Instance().soundTechnologies : builtIn;
}

const std::vector<PostProductionStageController::AntiCheatLevel>& PostProductionStageController::GetAnticheatLevels()
{
    static const std::vector<AntiCheatLevel> builtIn = BuiltInAnticheatLevels();
    return Exists() ? Instance().anticheatLevels : builtIn;
}

const std::vector<PostProductionStageController::MultiplayerLevel>&
PostProductionStageController::GetMultiplayerLevels()
{
    static const std::vector<MultiplayerLevel> builtIn = BuiltInMultiplayerLevels();
    return Exists() ? Instance().multiplayerLevels : builtIn;
}

const std::vector<PostProductionStageController::CloudService>& PostProductionStageController::GetCloudServices()
{
    static const std::vector<CloudService> builtIn = BuiltInCloudServices();
    return Exists() ? Instance().cloudServices : builtIn;
}

std::int32_t PostProductionStageController::GetAnticheatSalesBoost(const std::string& key)
{
    // Unlike the list getters, this has no fallback to the built-in levels: without an instance,
    // and for a blank or unknown key, the boost is 0.
    if (BlankText::IsBlank(key) || !Exists())
        return 0;
    for (const AntiCheatLevel& level : Instance().anticheatLevels) {
        if (level.key == key)
            return level.salesBoost;
    }
    return 0;
}

float PostProductionStageController::GetMultiplayerPopularityMultiplayer(const std::string& key)
{
    // The neutral result is 1 and not 0, because the value is a multiplier. It covers a blank key,
    // an unknown key and a missing instance.
    if (BlankText::IsBlank(key) || !Exists())
        return 1;
    for (const MultiplayerLevel& level : Instance().multiplayerLevels) {
        if (level.key == key)
            return level.popularityMultiplayer;
    }
    return 1;
}

float PostProductionStageController::StaffSpeed() const
{
    return _services.StaffSpeed(false, true, false);
}

// Rounds up, so a started day counts in full: 5 days of work at a staff speed of 2 take 2.5 and
// are given as 3.
std::int32_t PostProductionStageController::SpeedDays(std::int32_t days) const
{
    return Conversions::Truncate(std::ceil(static_cast<float>(days) / StaffSpeed()));
}

bool PostProductionStageController::StartPostProduction()
{
    // A second call while the stage is open keeps the player's selections and does not ask for the
    // page again.
    if (_open)
        return true;
    // Holds back UpdateTopPanel, which InitLocalization reaches before the multiplayer and cloud
    // selections are reset. Without it the totals would be worked out from leftover selections and
    // listeners would be told of a half-filled page.
    _inInit = true;
    // Every group is filled, whatever the ones before found.
    bool any = InitSoundTechnologies();
    // The call stands left of the || on purpose: the other way round, a group would be skipped as
    // soon as an earlier one had something researched.
    any = InitAnticheat() || any;
    any = InitLocalization() || any;
    any = InitMultiplayer() || any;
    any = InitCloudServices() || any;
    _inInit = false;
    // With nothing researched in any group there is nothing to choose, so the stage is not opened
    // and no signal goes out. The caller learns this from the false.
    if (!any)
        return false;
    _open = true;
    onOpenRequested.emit();
    return true;
}

// Clears both sets of totals first, so the update counts from zero: _shownBefore ends up empty and
// _shown holds the current totals.
void PostProductionStageController::Opened()
{
    _shown = {};
    _shownBefore = {};
    UpdateTopPanel();
}

bool PostProductionStageController::InitSoundTechnologies()
{
    // The sound group has no tile for "none", so -1 stands for no choice, and tile index and list
    // index are the same.
    _selSoundTechnology = -1;
    _soundTiles.clear();
    bool any = false;
    for (const SoundTechnology& sound : soundTechnologies) {
        const bool researched = Researched(sound.key);
        any = any || researched;
        _soundTiles.push_back({ sound.key, researched, sound.price, SpeedDays(sound.days), 0, false, true });
    }
    return any;
}

bool PostProductionStageController::InitAnticheat()
{
    _selAnticheatLevel = 0;
    _anticheatTiles.clear();
    // Tile 0 is the "none" choice: unlocked, selected from the start and not deselectable. It
    // moves the real levels up by one, so tile 2 is anticheatLevels[1]; code that reads the list
    // subtracts 1.
    _anticheatTiles.push_back({ NoAntiCheat, true, 0, 0, 0, true, false });
    bool any = false;
    for (const AntiCheatLevel& level : anticheatLevels) {
        // The "none" tile does not count towards the result, which is true only when a real level
        // is researched.
        const bool researched = Researched(level.key);
        any = any || researched;
        _anticheatTiles.push_back({ level.key, researched, level.price, SpeedDays(level.days), 0, false, false });
    }
    return any;
}

bool PostProductionStageController::InitLocalization()
{
    _localizationUnlocked = Researched(LocalizationTechnology);
    _localizationMoney = 0;
    _localizationTime = 0;
    UpdateLocalizationEffectiveness();
    return _localizationUnlocked;
}

bool PostProductionStageController::InitMultiplayer()
{
    _selMultiplayerLevel = 0;
    _multiplayerTiles.clear();
    // Built like the anti-cheat group: index 0 is "none", and the real levels begin at tile 1.
    _multiplayerTiles.push_back({ NoMultiplayer, true, 0, 0, 0, true, false });
    bool any = false;
    for (const MultiplayerLevel& level : multiplayerLevels) {
        const bool researched = Researched(level.key);
        any = any || researched;
        _multiplayerTiles.push_back(
            { level.key, researched, level.price, SpeedDays(level.days), level.serviceFee, false, false });
    }
    return any;
}

bool PostProductionStageController::InitCloudServices()
{
    // This group allows several choices at once, so it keeps a list of ids where the others keep a
    // single one.
    _selCloudServices.clear();
    _cloudTiles.clear();
    bool any = false;
    for (const CloudService& service : cloudServices) {
        const bool researched = Researched(service.key);
        any = any || researched;
        _cloudTiles.push_back(
            { service.key, researched, service.price, SpeedDays(service.days), service.serviceFee, false, true });
    }
    return any;
}

std::vector<PostProductionStageController::Tile>& PostProductionStageController::TilesFor(Group group)
{
    switch (group) {
    case Group::Sound:
        return _soundTiles;
    case Group::AntiCheat:
        return _anticheatTiles;
    case Group::Multiplayer:
        return _multiplayerTiles;
    case Group::Cloud:
        return _cloudTiles;
    }
    throw std::invalid_argument("Unknown option group");
}

const std::vector<PostProductionStageController::Tile>& PostProductionStageController::Tiles(Group group) const
{
    // Casting const away lets both versions share one switch; TilesFor changes nothing, and the
    // result is handed out as const again.
    return const_cast<PostProductionStageController*>(this)->TilesFor(group);
}

void PostProductionStageController::ClickTile(Group group, std::size_t index)
{
    // An index outside the group throws std::out_of_range, while a locked tile is ignored.
    Tile& tile = TilesFor(group).at(index);
    if (!tile.unlocked)
        return;
    const auto id = static_cast<std::int32_t>(index);
    if (tile.selected) {
        // Groups with a "none" tile stop here, so exactly one of their tiles stays selected; the
        // player leaves a level by choosing another.
        if (!tile.canDeselect)
            return;
        tile.selected = false;
        if (group == Group::Sound)
            DeselectSoundTechnology();
        else if (group == Group::Cloud)
            DeselectCloudService(id);
        return;
    }
    // The new tile is marked first, and the select method then clears the mark of the previous
    // one. That method compares against the stored selection, not the marks.
    tile.selected = true;
    switch (group) {
    case Group::Sound:
        SelectSoundTechnology(id);
        break;
    case Group::AntiCheat:
        SelectAnticheatLevel(id);
        break;
    case Group::Multiplayer:
        SelectMultiplayerLevel(id);
        break;
    case Group::Cloud:
        SelectCloudService(id);
        break;
    }
}

void PostProductionStageController::Deselect(Group group, std::int32_t index)
{
    std::vector<Tile>& tiles = TilesFor(group);
    // The range check lets callers pass -1 for "nothing selected" without testing it themselves.
    if (index >= 0 && static_cast<std::size_t>(index) < tiles.size())
        tiles[static_cast<std::size_t>(index)].selected = false;
}

void PostProductionStageController::SelectSoundTechnology(std::int32_t id)
{
    if (id == _selSoundTechnology)
        return;
    Deselect(Group::Sound, _selSoundTechnology);
    _selSoundTechnology = id;
    UpdateTopPanel();
}

void PostProductionStageController::DeselectSoundTechnology()
{
    if (_selSoundTechnology == -1)
        return;
    Deselect(Group::Sound, _selSoundTechnology);
    _selSoundTechnology = -1;
    UpdateTopPanel();
}

void PostProductionStageController::SelectAnticheatLevel(std::int32_t id)
{
    if (id == _selAnticheatLevel)
        return;
    Deselect(Group::AntiCheat, _selAnticheatLevel);
    _selAnticheatLevel = id;
    UpdateTopPanel();
}

void PostProductionStageController::SelectMultiplayerLevel(std::int32_t id)
{
    if (id == _selMultiplayerLevel)
        return;
    Deselect(Group::Multiplayer, _selMultiplayerLevel);
    _selMultiplayerLevel = id;
    UpdateTopPanel();
}

void PostProductionStageController::SelectCloudService(std::int32_t id)
{
    // The check keeps an id from being entered twice, which would charge its price, days and fee
    // twice. Ids stay in the order of the clicks, and the confirm stores the keys in that order.
    if (std::find(_selCloudServices.begin(), _selCloudServices.end(), id) == _selCloudServices.end())
        _selCloudServices.push_back(id);
    UpdateTopPanel();
}

void PostProductionStageController::DeselectCloudService(std::int32_t id)
{
    const auto found = std::find(_selCloudServices.begin(), _selCloudServices.end(), id);
    if (found != _selCloudServices.end())
        _selCloudServices.erase(found);
    UpdateTopPanel();
}

void PostProductionStageController::SetLocalizationBudget(std::int32_t moneySteps, std::int32_t timeSteps)
{
    if (!_localizationUnlocked)
        return;
    // Both budgets count slider steps, not money or days; values outside the sliders are pulled to
    // the nearest end.
    _localizationMoney = std::clamp(moneySteps, 0, localizationMoneyMax);
    _localizationTime = std::clamp(timeSteps, 0, localizationTimeMax);
    UpdateLocalizationEffectiveness();
}

std::int32_t PostProductionStageController::LocalizationDays() const
{
    return SpeedDays(_localizationTime * LocalizationDaysStep);
}

void PostProductionStageController::UpdateLocalizationEffectiveness()
{
    // Money buys translations and time proofreads them: each is worth something only with enough of the other.
    const float m = localizationMoneyMax > 0
        ? static_cast<float>(_localizationMoney) / static_cast<float>(localizationMoneyMax) * 0.6f
        : 0.0f;
    float a = 0;
    float b = 0;
    if (m != 0) {
        const float t = localizationTimeMax > 0
            ? static_cast<float>(_localizationTime) / static_cast<float>(localizationTimeMax) * 0.4f
            : 0.0f;
        if (t != 0) {
            // The time part is limited first, because the limit of the money part is taken from
            // the result. With m at 0.03 a full time slider gives b = 0.15 instead of 0.4.
            b = std::clamp(t, 0.0f, 5 * m);
            a = std::clamp(m, 0.0f, 4 * b);
        }
    }
    // Without an effective budget the sum is 0 and the reach stays at its base of 0.4, or 40
    // percent. Both sliders at their maximum give 0.6 + 0.4 = 1 and so 0.9, or 90 percent. The
    // power below 1 makes early steps worth more than late ones.
    _marketReach = 0.5f * std::pow(a + b, 0.6f) + 0.4f;
    _localizationAudienceReach = Conversions::Truncate(std::ceil(_marketReach * 100));
    UpdateTopPanel();
}

PostProductionStageController::Totals PostProductionStageController::CalculateValues() const
{
    Totals totals;
    std::int64_t days = 0;
    if (_selSoundTechnology >= 0) {
        const SoundTechnology& sound = soundTechnologies.at(static_cast<std::size_t>(_selSoundTechnology));
        totals.money += sound.price;
        days += sound.days;
    }
    if (_selAnticheatLevel > 0) {
        const AntiCheatLevel& level = anticheatLevels.at(static_cast<std::size_t>(_selAnticheatLevel - 1));
        totals.money += level.price;
        days += level.days;
    }
    // A budget on one slider alone buys nothing, so it costs nothing.
    if (_localizationTime > 0)
        totals.money += _localizationMoney * LocalizationMoneyStep;
    if (_localizationMoney > 0)
        days += _localizationTime * LocalizationDaysStep;
    if (_selMultiplayerLevel > 0) {
        const MultiplayerLevel& level = multiplayerLevels.at(static_cast<std::size_t>(_selMultiplayerLevel - 1));
        totals.money += level.price;
        days += level.days;
        // This assigns and the cloud loop below adds, so the multiplayer fee has to come first.
        // Online play at 20,000 with cloud saves at 5,000 gives 25,000.
        totals.fee = level.serviceFee;
    }
    for (const std::int32_t id : _selCloudServices) {
        const CloudService& service = cloudServices.at(static_cast<std::size_t>(id));
        totals.money += service.price;
        days += service.days;
        totals.fee += service.serviceFee;
    }
    // The days are summed raw and rounded once, so the total can be lower than the sum of the
    // tiles. Work of 5 and 4 days at speed 1.5 shows as 4 and 3 on the tiles but takes 6 together.
    totals.days = Conversions::Truncate(std::ceil(static_cast<float>(days) / StaffSpeed()));
    const GameProject* project = CompanyDataController::Exists() ? CompanyDataController::GetCurrentProject() : nullptr;
    if (applyIncrementalEffectsInPostProduction && project != nullptr) {
        // These are percentages stored when the prototype was paid: index 7 is time, index 6 is
        // cost. 9 days with 25 percent more time make 11.25 and round to 11. The service fee is
        // not raised.
        const float timeIncrease = project->incrementalFeatureEffects.at(7);
        const float costIncrease = project->incrementalFeatureEffects.at(6);
        totals.days = Conversions::RoundHalfToEven(static_cast<float>(totals.days) * (1 + timeIncrease / 100));
        totals.money = static_cast<std::int64_t>(
            std::trunc(static_cast<double>(static_cast<float>(totals.money) * (1 + costIncrease / 100))));
    }
    return totals;
}

bool PostProductionStageController::CanAfford() const
{
    // The balance may drop below zero within the loan limit: with 100,000 in hand and a limit of
    // 50,000, a cost of 140,000 still passes.
    return FinancesController::Balance() - CalculateValues().money > -FinancesController::MaxLoan();
}

void PostProductionStageController::UpdateTopPanel()
{
    if (_inInit)
        return;
    // The old totals are kept before the new ones replace them, so listeners of onChanged find
    // both states.
    _shownBefore = _shown;
    _shown = CalculateValues();
    onChanged.emit();
}

bool PostProductionStageController::ConfirmButtonClick()
{
    if (!_open || !CompanyDataController::Exists() || !CompanyDataController::HasProject())
        return false;
    const Totals totals = CalculateValues();
    if (FinancesController::Balance() - totals.money < -FinancesController::MaxLoan())
        return false;
    // The payment comes before any write to the project, so a refusal leaves the game unchanged
    // and the stage open.
    if (!FinancesController::RemoveMoney(totals.money, FinancesController::ExpenseType::Development, true))
        return false;

    GameProject& project = *CompanyDataController::GetCurrentProject();
    Game& game = project.game;
    project.postProductionMultiplier = 1;
    if (_selSoundTechnology >= 0)
        game.soundTechnology = soundTechnologies.at(static_cast<std::size_t>(_selSoundTechnology)).key;
    if (_selAnticheatLevel > 0) {
        const AntiCheatLevel& level = anticheatLevels.at(static_cast<std::size_t>(_selAnticheatLevel - 1));
        // The staff spend part of the finishing work on protection, which brings no points. Without days there is
        // nothing to share, and the share never goes below nothing.
        if (totals.days > 0) {
            const float share = static_cast<float>(SpeedDays(level.days)) / static_cast<float>(totals.days);
            // For example, 8 days of protection in a total of 20 give a share of 0.4 and a
            // multiplier of 0.6. The share can exceed 1 because its days are rounded up
            // separately, hence the lower bound.
            project.postProductionMultiplier = std::max(0.0f, 1 - share);
        }
        game.anticheat = level.key;
    }
    game.localizationMarketReach = _localizationAudienceReach;
    if (_selMultiplayerLevel > 0)
        game.multiplayer = multiplayerLevels.at(static_cast<std::size_t>(_selMultiplayerLevel - 1)).key;
    if (!_selCloudServices.empty()) {
        game.cloudFeatures.clear();
        for (const std::int32_t id : _selCloudServices)
            game.cloudFeatures.push_back(cloudServices.at(static_cast<std::size_t>(id)).key);
    }
    game.serviceFee = totals.fee;
    // Zero days would be a zero divisor and leave no work to progress through, so the stage number
    // is set directly instead, before SwitchStage runs.
    if (totals.days > 0)
        project.stageAddProgress = 100.0f / static_cast<float>(totals.days) / StaffSpeed();
    else
        project.stage = 3;

    // Cleared before the signal, so a listener that starts post-production again is not turned
    // away as already open. The stage switch comes last, when the project holds all its new
    // values.
    _open = false;
    onCloseRequested.emit();
    if (DevelopmentController::Exists())
        DevelopmentController::Instance().SwitchStage();
    return true;
}

} // namespace brannoch
