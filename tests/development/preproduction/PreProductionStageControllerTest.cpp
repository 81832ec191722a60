/*
 * Checks three parts of pre-production: dealing key concepts into two pools, turning four sliders
 * into shares of 100, and placing employees on the four development aspects. The offer is random,
 * so it is repeated over many seeds and only its fixed rules are checked. The panel cases follow
 * the picks after each click and then the energy and effectiveness that are written to employees
 * and project. Employees are named by their index in the list given to Init, and -1 means that
 * there is none.
 */
#include "development/preproduction/PreProductionStageController.h"
#include "development/preproduction/EmployeeResponsibleAspectsPanel.h"

#include "core/company/GameProject.h"
#include "core/data/Employee.h"
#include "core/random/GlobalRandom.h"

#include <gtest/gtest.h>
#include <set>

namespace brannoch {
namespace {

// Sets a fit for "action" alone, which is the genre each offer below is built for.
GameKeyFeature KeyFeature(const std::string& key, std::int32_t fit)
{
    GameKeyFeature feature;
    feature.key = key;
    feature.titleKey = key;
    feature.genresCompatibility.Set("action", fit);
    return feature;
}

// The position becomes the key, so the fourth fit belongs to "k3".
std::vector<GameKeyFeature> Catalogue(const std::vector<std::int32_t>& fits)
{
    std::vector<GameKeyFeature> catalogue;
    for (std::size_t i = 0; i < fits.size(); ++i)
        catalogue.push_back(KeyFeature("k" + std::to_string(i), fits[i]));
    return catalogue;
}

bool Holds(const std::vector<GameKeyFeature>& pool, const std::string& key)
{
    return std::any_of(pool.begin(), pool.end(), [&key](const GameKeyFeature& f) { return f.key == key; });
}

TEST(PreProductionOffer, AnchorsFollowTheGenreFit)
{
    // Each seed gives a different deal, while the anchors must hold in all of them.
    for (int seed = 0; seed < 20; ++seed) {
        GlobalRandom::Seed(seed);
        // Nobody suits the genre: the two best fits anchor the pools, the best on the left.
        auto offer
            = PreProductionStageController::BuildOffer(Catalogue({ 50, 70, 40, 65, 30, 20, 10, 55, 45 }), "action");
        // "k1" with 70 is the best fit and "k3" with 65 the second. Neither counts as suiting the
        // genre, as 90 does in the next offer, where "k3" takes the left and "k1" moves to the
        // right.
        EXPECT_TRUE(Holds(offer.left, "k1"));
        EXPECT_TRUE(Holds(offer.right, "k3"));
        // One suits: it is always on the left.
        offer = PreProductionStageController::BuildOffer(Catalogue({ 50, 70, 40, 90, 30, 20, 10, 55, 45 }), "action");
        EXPECT_TRUE(Holds(offer.left, "k3"));
        EXPECT_TRUE(Holds(offer.right, "k1"));
        ASSERT_EQ(offer.left.size(), 4u);
        ASSERT_EQ(offer.right.size(), 4u);
        std::set<std::string> keys;
        for (const auto* pool : { &offer.left, &offer.right }) {
            for (const GameKeyFeature& feature : *pool)
                keys.insert(feature.key);
        }
        // Two pools of four can only make eight different keys if none is repeated. With nine in
        // the catalogue, one is left out each time.
        EXPECT_EQ(keys.size(), 8u) << "no key concept is offered twice";
    }
}

TEST(PreProductionOffer, ASmallCatalogueIsDealtOverBothPools)
{
    auto offer = PreProductionStageController::BuildOffer(Catalogue({ 50, 70, 40, 65, 30 }), "action");
    // Five cannot fill two pools of four, so all are dealt out and the odd one goes to the left.
    EXPECT_EQ(offer.left.size(), 3u);
    EXPECT_EQ(offer.right.size(), 2u);
    offer = PreProductionStageController::BuildOffer(Catalogue({ 50 }), "action");
    EXPECT_TRUE(offer.left.empty() && offer.right.empty()) << "with one key concept there is no pair to offer";
}

TEST(PreProductionShares, SlidersBecomeWholeSharesWithAFloor)
{
    using Shares = std::array<std::int32_t, 4>;
    // No share falls below 15, and the larger sliders pay for it. In the last case 10 is raised to
    // 15, and the other 85 split as 20 : 30 : 40 give 18.9, 28.3 and 37.8, which round to 19, 28
    // and 38.
    const std::vector<std::pair<std::array<float, 4>, Shares>> cases {
        { { 70, 70, 70, 70 }, { 25, 25, 25, 25 } },
        { { 100, 10, 10, 10 }, { 55, 15, 15, 15 } },
        { { 100, 0, 0, 0 }, { 55, 15, 15, 15 } },
        { { 50, 50, 0, 0 }, { 35, 35, 15, 15 } },
        { { 10, 20, 30, 40 }, { 15, 19, 28, 38 } },
    };
    for (const auto& [sliders, shares] : cases) {
        const Shares result = PreProductionStageController::AdjustSliderValues(sliders);
        EXPECT_EQ(result, shares) << sliders[0] << " " << sliders[1] << " " << sliders[2] << " " << sliders[3];
        EXPECT_EQ(result[0] + result[1] + result[2] + result[3], 100);
    }
    // Four zeros have no proportions to share by, so the call throws instead of choosing a split.
    EXPECT_THROW(PreProductionStageController::AdjustSliderValues({ 0, 0, 0, 0 }), std::domain_error);
}

std::vector<Employee> Staff(const std::vector<std::pair<float, float>>& skills)
{
    std::vector<Employee> staff;
    for (const auto& [technology, design] : skills) {
        Employee employee;
        employee.technology = technology;
        employee.design = design;
        staff.push_back(employee);
    }
    return staff;
}

TEST(ResponsibleAspects, EveryClickMovesAsThePlayerExpects)
{
    // The order of clicks matters, as each step starts from the picks that the one before it left.
    // A select call answers true when the employee is now picked and false when the click placed,
    // swapped or released somebody.
    EmployeeResponsibleAspectsPanel panel;
    panel.Init(Staff({ { 50, 50 }, { 40, 20 }, { 10, 60 } }));
    using Picks = std::array<int, 4>;

    EXPECT_TRUE(panel.SelectListEmployee(1)); // staff first, then an empty area
    panel.AreaClick(0);
    EXPECT_EQ(panel.Selected(), (Picks { 1, -1, -1, -1 }));
    EXPECT_EQ(panel.EmployeeSelected(), -1);

    panel.AreaClick(2); // area first, then staff
    EXPECT_EQ(panel.AreaSelected(), 2);
    EXPECT_FALSE(panel.SelectListEmployee(2));
    EXPECT_EQ(panel.Selected(), (Picks { 1, -1, 2, -1 }));

    panel.AreaClick(3); // a picked empty area clicked again is let go
    panel.AreaClick(3);
    EXPECT_EQ(panel.AreaSelected(), -1);

    EXPECT_TRUE(panel.SelectAreaEmployee(0)); // two filled areas swap
    EXPECT_FALSE(panel.SelectAreaEmployee(2));
    EXPECT_EQ(panel.Selected(), (Picks { 2, -1, 1, -1 }));

    EXPECT_TRUE(panel.SelectAreaEmployee(0)); // a filled area's employee moves to an empty one
    panel.AreaClick(3);
    EXPECT_EQ(panel.Selected(), (Picks { -1, -1, 1, 2 }));
    // Two areas are still empty, so the player may not go on.
    EXPECT_FALSE(panel.CheckCanContinue());

    panel.AreaClick(1); // an empty area picked, then a filled one: its employee moves there
    EXPECT_FALSE(panel.SelectAreaEmployee(3));
    EXPECT_EQ(panel.Selected(), (Picks { -1, 2, 1, -1 }));
    EXPECT_EQ(panel.AreaSelected(), -1);

    EXPECT_TRUE(panel.SelectListEmployee(0)); // a picked staff member replaces an area's employee
    EXPECT_FALSE(panel.SelectAreaEmployee(2));
    // Employee 1, who held this area, is pushed out and holds none now.
    EXPECT_EQ(panel.Selected(), (Picks { -1, 2, 0, -1 }));

    EXPECT_TRUE(panel.SelectListEmployee(1)); // clicking the highlighted card lets it go
    EXPECT_FALSE(panel.SelectListEmployee(1));
    EXPECT_EQ(panel.EmployeeSelected(), -1);

    EXPECT_TRUE(panel.SelectAreaEmployee(2)); // a filled area picked, then an empty one: its employee moves there
    panel.AreaClick(3);
    EXPECT_EQ(panel.Selected(), (Picks { -1, 2, -1, 0 }));
}

TEST(ResponsibleAspects, EnergyAndEffectiveness)
{
    EmployeeResponsibleAspectsPanel panel;
    std::vector<Employee> staff = Staff({ { 80, 40 }, { 20, 20 }, { 10, 80 } });
    panel.Init(staff);
    // The employee is picked again for each area, because placing somebody clears the pick. One
    // employee may hold several areas.
    for (int area = 0; area < 4; ++area) {
        panel.SelectListEmployee(0);
        panel.AreaClick(area);
    }
    EXPECT_EQ(panel.GetEnergyUsageData({ 25, 25, 25, 25 }), (std::vector<std::int32_t> { 220, 0, 0 }))
        << "one employee for all four aspects plans 100 - 220 = -120";

    // Gameplay by the best technology, visuals by half the best design, narrative and polish by a quarter.
    panel.Init(staff);
    for (const auto& [employee, area] : { std::pair { 0, 0 }, { 0, 1 }, { 1, 2 }, { 1, 3 } }) {
        panel.SelectListEmployee(employee);
        panel.AreaClick(area);
    }
    GameProject project;
    project.developmentAspectsManagementEffectiveness = {};
    // Skills are measured against the best of the whole staff, placed or not: the best design of
    // 80 belongs to the third employee, who has no area. A design of 40 is half of that and gives
    // 61.
    panel.SaveEmployeesData({ 40, 20, 20, 20 }, staff, project);
    EXPECT_EQ(project.developmentAspectsManagementEffectiveness, (std::vector<std::int32_t> { 100, 61, 37, 37 }));
    EXPECT_EQ(staff[0].state.developmentAspectResponsible, 1) << "the last aspect of several";
    // The energy of both held areas is added up, one part for a share of 40 and one for a share of
    // 20.
    EXPECT_EQ(staff[0].state.developmentAspectEnergyUsed, 70 + 50);
    EXPECT_EQ(staff[1].state.developmentAspectResponsible, 3);
    EXPECT_EQ(staff[2].state.developmentAspectResponsible, -1);
    // A tenth gives the same 37 as a quarter did above, so the value does not fall further for
    // weak skills.
    EXPECT_EQ(EmployeeResponsibleAspectsPanel::Effectiveness(0.1f), 37);
}

TEST(ResponsibleAspects, ALargeStaffListsOnlyTheEightMostSkilled)
{
    std::vector<std::pair<float, float>> skills;
    for (int i = 0; i < 12; ++i)
        skills.emplace_back(static_cast<float>(i % 2 == 0 ? 10 + i : 5), static_cast<float>(i % 2 == 0 ? 5 : 10 + i));
    // Without this the first employee would be the weakest and drop out. With a skill of 50 he is
    // kept, and the employees 1 to 4 are the ones left off.
    skills[0] = { 50, 0 };
    EmployeeResponsibleAspectsPanel panel;
    panel.Init(Staff(skills));
    // The list keeps the order of the staff, not the order of skill: the employees 5 to 11 follow
    // by index although their skills rise.
    EXPECT_EQ(panel.Listed(), (std::vector<int> { 0, 5, 6, 7, 8, 9, 10, 11 }));
}

} // namespace
} // namespace brannoch
