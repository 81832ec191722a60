/*
 * Builds the shown status text from a kept word and stepping dots.
 */
#include "development/cards/CardStatus.h"

#include <utility>

namespace brannoch {

void CardStatus::SetWord(std::string word, bool withDots)
{
    _word = std::move(word);
    _text = withDots ? _word + _dots.Shown() : _word;
}

void CardStatus::ShowAlone(std::string text)
{
    // The kept word is untouched, so the next dot step replaces this text.
    _text = std::move(text);
}

bool CardStatus::Step(float seconds)
{
    if (!_dots.Step(seconds))
        return false;
    _text = _word + _dots.Shown();
    return true;
}

} // namespace brannoch
