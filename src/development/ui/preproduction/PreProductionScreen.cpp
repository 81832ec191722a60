/*
 * Mirrors the pre-production stage for QML and passes clicks and slider moves back to it. Each
 * handler acts on the stage controller or its employee panel and then calls Refresh, which rereads
 * the whole stage and announces everything with a single changed signal. The members are display
 * copies that the next Refresh overwrites, so a lasting change has to go through the controller. A
 * newly started stage refreshes the copies first and then asks for the screen to be shown.
 */
#include "PreProductionScreen.h"

#include "core/data/DataManager.h"
#include "core/data/Employee.h"
#include "core/text/LanguageController.h"
#include "development/preproduction/PreProductionStageController.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "studio/employees/EmployeesController.h"
#include "studio/offices/EmployeeProgressBar.h"

#include <QColor>
#include <QVariantMap>
#include <algorithm>
#include <fmt/format.h>

namespace brannoch {

namespace {
QVariantList Tiles(const std::vector<GameKeyFeature>& pool, int chosen)
{
    QVariantList tiles;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        QVariantMap tile;
        tile["title"] = Q(LanguageController::GetCapString(pool[i].titleKey));
        tile["icon"] = Q(pool[i].iconKey);
        // The tile's position in the pool is its id, so a choice outside the pool, such as -1,
        // leaves all tiles unselected.
        tile["selected"] = static_cast<int>(i) == chosen;
        tiles.push_back(tile);
    }
    return tiles;
}

/// The card of a staff member with the energy left after the planned responsibilities.
QVariantMap Card(int index, std::int32_t used)
{
    QVariantMap card;
    const Employee* employee = EmployeesController::GetEmployee(index);
    // An index without an employee gives an empty map, and the callers still add their own keys to
    // it, so the entry keeps its place in the list.
    if (!employee)
        return card;
    // The highest stat is the full length of both skill bars: 30 against a best of 60 fills half.
    // The floor of 1 keeps the division valid when the best stat is 0.
    const float best = std::max(1.0f, EmployeesController::GetMaxEmployeeStat());
    // Energy may fall below zero and is clamped only for the bar and the colour. With 130 used it
    // is -30: the text shows "-30", the bar is empty, the colour is that of 0 and the card counts
    // as overloaded.
    const std::int32_t energy = 100 - used;
    const Color32 colour = EmployeeProgressBar::GetEnergyColor(static_cast<float>(std::clamp(energy, 0, 100)));
    card["index"] = index;
    card["name"] = Q(employee->name);
    card["portrait"] = Q(EmployeesController::LoadEmployeePortrait(*employee));
    card["technology"] = std::clamp(employee->technology / best, 0.0f, 1.0f);
    card["design"] = std::clamp(employee->design / best, 0.0f, 1.0f);
    card["energy"] = std::clamp(energy / 100.0, 0.0, 1.0);
    card["energyText"] = Q(fmt::format("{}", energy));
    card["energyColor"] = ToQColor(colour);
    card["overloaded"] = energy < 0;
    return card;
}
} // namespace

PreProductionScreen::PreProductionScreen(QObject* parent)
    : QObject(parent)
{
    // Without a stage the members keep their defaults and nothing is connected. This is the only
    // place that connects, so a stage created later would not reach this object.
    if (!PreProductionStageController::Exists())
        return;
    _started = PreProductionStageController::Instance().onStarted.connect([this] {
        // The refresh comes before the request to show, so whoever answers the signal already
        // reads the new offer.
        Refresh();
        Q_EMIT showRequested();
    });
}

PreProductionScreen::~PreProductionScreen()
{
    // The connected lambda holds this object's pointer, so it must be cut off before the object
    // goes. If the constructor returned early the connection is empty and this does nothing.
    _started.disconnect();
}

void PreProductionScreen::Refresh()
{
    if (!PreProductionStageController::Exists())
        return;
    const PreProductionStageController& stage = PreProductionStageController::Instance();
    switch (stage.CurrentPage()) {
    case PreProductionStageController::Page::Aspects:
        _page = 1;
        break;
    case PreProductionStageController::Page::Employees:
        _page = 2;
        break;
    default:
        _page = 0;
        break;
    }
    _title = Q(stage.Title());
    _leftTiles = Tiles(stage.CurrentOffer().left, stage.LeftChoice());
    _rightTiles = Tiles(stage.CurrentOffer().right, stage.RightChoice());
    _featuresChosen = stage.BothChosen();
    _pairValue = stage.KnownPairValue().value_or(-1);

    _aspects.clear();
    _shares.clear();
    const auto& shares = stage.GetDevelopmentAspects();
    // One index ties together the aspect's key, share, slider and importance here, and the
    // responsible employee further down, so all of them must keep the order of GAME_ASPECTS.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string key(DataManager::GAME_ASPECTS.at(i));
        QVariantMap aspect;
        aspect["title"] = Q(LanguageController::GetCapString(key));
        aspect["icon"] = Q("icon." + key);
        aspect["share"] = shares.at(i);
        aspect["text"] = Q(fmt::format("{}: {}%", LanguageController::GetCapString(key), shares.at(i)));
        // The stage holds sliders from 0 to 100 and QML works from 0 to 1. sliderMoved does the
        // opposite conversion, so both must change together.
        aspect["slider"] = stage.Sliders().at(i) / 100;
        aspect["importance"] = stage.KnownAspectImportance(i).value_or(-1);
        _aspects.push_back(aspect);
        _shares.push_back(shares.at(i));
    }
    // The button reads "confirm" on the last page, which is the employees page, or the sliders
    // page when the game is small.
    _continueText
        = Q(LanguageController::GetCapString(_page == 2 || (_page == 1 && stage.SmallGame()) ? "confirm" : "continue"));

    const EmployeeResponsibleAspectsPanel& panel = stage.Employees();
    const std::vector<std::int32_t> used = panel.GetEnergyUsageData(shares);
    const auto usedBy = [&used](int index) {
        // The usage list is indexed by employee, and an index outside it counts as no energy used.
        return index >= 0 && static_cast<std::size_t>(index) < used.size() ? used[static_cast<std::size_t>(index)] : 0;
    };
    _staff.clear();
    for (const int index : panel.Listed()) {
        QVariantMap card = Card(index, usedBy(index));
        card["selected"] = panel.EmployeeSelected() == index;
        _staff.push_back(card);
    }
    _areas.clear();
    for (std::size_t i = 0; i < 4; ++i) {
        const int employee = panel.Selected().at(i);
        // A filled area starts from the employee's card and an empty one from an empty map. The
        // area's own keys are added afterwards and share no name with the card's, so neither
        // overwrites the other.
        QVariantMap area = employee >= 0 ? Card(employee, usedBy(employee)) : QVariantMap {};
        const std::string key(DataManager::GAME_ASPECTS.at(i));
        area["title"] = Q(LanguageController::GetCapString(key));
        area["icon"] = Q("icon." + key);
        area["filled"] = employee >= 0;
        area["picked"] = panel.AreaSelected() == static_cast<int>(i);
        _areas.push_back(area);
    }
    // Only the employees page can disable the button. On the other two it stays enabled, and a
    // refusal is told by the result of the confirm call.
    _continueEnabled = _page != 2 || panel.CheckCanContinue();
    Q_EMIT changed();
}

void PreProductionScreen::tileClicked(bool left, int id)
{
    Guarded("Choosing a key concept", [&] {
        PreProductionStageController::Instance().ToggleFeature(left, id);
        Refresh();
    });
}

bool PreProductionScreen::confirmFeatures()
{
    // Starts as false so that a call that breaks off before the assignment reads as refused.
    bool moved = false;
    Guarded("Confirming the key concepts", [&] {
        moved = PreProductionStageController::Instance().ConfirmFeaturesClick();
        Refresh();
    });
    return moved;
}

void PreProductionScreen::sliderMoved(int aspect, qreal value)
{
    Guarded("Sharing the aspects", [&] {
        PreProductionStageController& stage = PreProductionStageController::Instance();
        // The controller takes all four sliders at once, so one entry of a copy is replaced: a
        // value of 0.25 becomes 25. An aspect outside 0 to 3 makes at() throw before the stage is
        // touched.
        std::array<float, 4> sliders = stage.Sliders();
        sliders.at(static_cast<std::size_t>(aspect)) = static_cast<float>(std::clamp(value, 0.0, 1.0) * 100);
        // With every slider at nought there is nothing to share out: the shares stay as they were.
        if (sliders[0] + sliders[1] + sliders[2] + sliders[3] > 0)
            stage.AspectSliderValueChanged(sliders);
        // Runs even when the new sliders were not handed over, so the view returns to the values
        // the stage still holds.
        Refresh();
    });
}

bool PreProductionScreen::confirmAspects()
{
    bool done = false;
    Guarded("Confirming the aspects", [&] {
        done = PreProductionStageController::Instance().ConfirmDevelopmentAspects();
        Refresh();
    });
    return done;
}

void PreProductionScreen::staffClicked(int employee)
{
    Guarded("Picking a manager", [&] {
        PreProductionStageController::Instance().Employees().SelectListEmployee(employee);
        Refresh();
    });
}

void PreProductionScreen::areaClicked(int area)
{
    Guarded("Picking an aspect", [&] {
        EmployeeResponsibleAspectsPanel& panel = PreProductionStageController::Instance().Employees();
        // A click on an area with an employee goes to that employee, and one on an empty area goes
        // to the area itself. The check must read the panel before either call, as both may change
        // its state.
        if (panel.Selected().at(static_cast<std::size_t>(area)) >= 0)
            panel.SelectAreaEmployee(area);
        else
            panel.AreaClick(area);
        Refresh();
    });
}

} // namespace brannoch
