#pragma once

#include "interface/animation/AnimatedElement.h"
#include "interface/tutorial/TutorialPage.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace brannoch {

class Animations;
class TutorialController;

/// The tutorial's own layer over the game: the twenty cards of the main sequence, the staff cards, the tip cards
/// and the place where the timeline demonstration moves its copies. The screen hands it its elements; the buttons
/// on the cards call its operations.
class TutorialCanvas {
public:
    static constexpr int PagesCount = 20;
    /// The pause between closing one card and opening the next.
    static constexpr float SwitchDelay = 0.15f;

    TutorialCanvas(TutorialController& controller, Animations& animations);
    TutorialCanvas(const TutorialCanvas&) = delete;
    TutorialCanvas& operator=(const TutorialCanvas&) = delete;

    // The scene's parts.
    std::array<TutorialPage, PagesCount> pages {};
    std::vector<TutorialPage> employeesPages;
    std::vector<TutorialPage> tipPages;
    /// The first two feature cards of the production timeline's grid, in grid order; fewer when it has fewer.
    std::function<std::vector<AnimatedElement*>()> timelineFeatures;
    /// Makes a copy of a feature card over the canvas at the card's place and hides the card; the copy's position
    /// is the card's place in the copies' layer.
    std::function<AnimatedElement*(AnimatedElement& feature)> copyFeature;
    std::function<void(AnimatedElement* copy)> destroyCopy;
    /// The creation wizard's theme and genre pickers for a slot, and the employees app's candidate search.
    std::function<void(int slot)> themeSelectionClick;
    std::function<void(int slot)> genreSelectionClick;
    std::function<void()> openEmployeesSearch;
    /// Where the demonstration drops the two copies on the timeline, in the copies' layer.
    std::array<Vec2, 2> timelineTargets { Vec2 { 142.5f, 300 }, Vec2 { 327.5f, 300 } };

    void OpenPage(int page);
    void ClosePage(int page);
    /// Shows `page`: at once when the page before it is not on screen, else after that one has faded.
    void SwitchPage(int page);
    /// The page is open or opening, and not closed since.
    bool PageActive(int page) const;
    /// Forgets which pages were open, when the scene's parts go.
    void Reset();

    /// The staff cards: the first one opens; each button closes the card on screen and opens the following one.
    void OpenEmployeeTutorial();
    void EmployeeSwitchPage();
    /// The close button of the last staff card.
    void CloseEmployeePage();
    bool EmployeePageActive(int index) const;

    /// The tip card of `key`, or none.
    const TutorialPage* FindTip(const std::string& key) const;
    /// The close button of a tip card: closes it and gives back the tip's pause.
    void CloseTip(const std::string& key);
    void UnPause();

    // Card buttons that act on the game.
    void StartGame();
    void ThemeSelectionClick();
    void GenreSelectionClick();
    void OpenEmployeesSearch();

private:
    const TutorialPage* Page(int page) const;

    TutorialController& _controller;
    Animations& _animations;
    std::array<bool, PagesCount> _open {};
};

} // namespace brannoch
