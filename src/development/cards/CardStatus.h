#pragma once

#include "development/cards/StatusDots.h"

#include <string>

namespace brannoch {

/// The status line of a project card: the word for what is being done, followed by running dots while the work
/// goes on, or a word of its own while the work stands (paused, done).
class CardStatus {
public:
    /// Shows `word`, with the dots as they stand now when `withDots`; the dots run after it from then on.
    void SetWord(std::string word, bool withDots);
    /// Shows `text` alone; the word comes back with the next step of the dots.
    void ShowAlone(std::string text);
    /// One frame of running dots; true when the line changed.
    bool Step(float seconds);
    /// The next step of the dots comes after `seconds` (0: at the next frame).
    void Hold(float seconds) { _dots.Hold(seconds); }

    const std::string& Text() const { return _text; }

private:
    std::string _word;
    StatusDots _dots;
    std::string _text;
};

} // namespace brannoch
