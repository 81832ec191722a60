#pragma once

#include "core/data/Color32.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brannoch {

/// A random event or dilemma of the world, built in code by the random events and never stored.
struct RandomEvent {
    std::string Key;
    /// The event's chance weight.
    std::int32_t Probability = 0;
    std::string Background;
    Color32 BackgroundColor;
    /// Whether the event may happen now.
    std::function<bool()> CheckCanInvokeFunction;
    /// Applies the event and returns its text.
    std::function<std::string()> InvokeAndGetText;
    bool IsDilemma = false;
    /// The texts of the dilemma and of its buttons.
    std::function<std::vector<std::string>()> DilemmaTextFunction;
    /// Applies the answer of the chosen button; tells whether it went ahead, and its text.
    std::function<std::pair<bool, std::string>(std::int32_t button)> DilemmaButtonAction;
    /// The event happens at most once.
    bool SingleCall = false;
};

} // namespace brannoch
