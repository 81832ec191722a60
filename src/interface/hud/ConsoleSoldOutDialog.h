#pragma once

#include "interface/hud/ElementRef.h"

#include <cstdint>
#include <deque>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class Animations;
class HudServices;
struct PlayerConsole;

/// The question the HUD asks when a console of the player sold its last copy: stop its sales, or produce more with
/// a share of the balance. One console asks at a time; the others that sold out meanwhile wait their turn. While it
/// is shown it holds a pause layer of the clock of its own.
class ConsoleSoldOutDialog {
public:
    /// The dialog's elements; any may be missing.
    struct Elements {
        ElementRef panel;
        ElementRef mainCg;
        ElementRef productionCg;
    };

    /// `changed` is raised whenever what the dialog shows changed.
    ConsoleSoldOutDialog(HudServices& services, Animations& animations, sigc::signal<void()>& changed);
    ~ConsoleSoldOutDialog();
    ConsoleSoldOutDialog(const ConsoleSoldOutDialog&) = delete;
    ConsoleSoldOutDialog& operator=(const ConsoleSoldOutDialog&) = delete;

    void SetElements(Elements elements) { _elements = std::move(elements); }

    void Show(const PlayerConsole& console);
    void StopSalesClick();
    void ProduceMoreClick();
    void CancelProduction();
    void ConfirmProduction();
    void SliderValueChanged(float value);

    bool Shown() const { return _shown; }
    bool ProductionShown() const { return _productionShown; }
    const std::string& Text() const { return _text; }
    const std::string& SliderText() const { return _sliderText; }
    const std::string& BalanceText() const { return _balanceText; }
    float SliderValue() const { return _sliderValue; }
    std::int64_t AdditionalCopies() const { return _additionalCopies; }
    /// The copies a slider value buys: that percentage of the balance, in whole thousands, never below 0.
    static std::int64_t CopiesFor(std::int64_t balance, float sliderValue, std::int32_t productionCost);

private:
    void OpenNext();
    void Close();

    HudServices& _services;
    Animations& _animations;
    sigc::signal<void()>& _changed;
    Elements _elements;

    bool _shown = false;
    bool _productionShown = false;
    std::string _console;
    std::deque<std::string> _waitingConsoles;
    std::int32_t _productionCost = 0;
    std::int64_t _additionalCopies = 0;
    float _sliderValue = 0;
    std::string _text;
    std::string _sliderText;
    std::string _balanceText;
};

} // namespace brannoch
