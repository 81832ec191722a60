/*
 * Holds one question with its answer and tells its owner by index when a click opens or closes it.
 */
#include "menu/community/FaqPrefab.h"

namespace brannoch {

void FaqPrefab::Init(int index, std::string question, std::string answer, std::function<void(int)> onOpen,
    std::function<void(int)> onClose)
{
    _index = index;
    _question = std::move(question);
    _answer = std::move(answer);
    _onOpen = std::move(onOpen);
    _onClose = std::move(onClose);
    _expanded = false;
}

void FaqPrefab::Click()
{
    _expanded = !_expanded;
    if (_expanded) {
        if (_onOpen)
            _onOpen(_index);
    } else if (_onClose) {
        _onClose(_index);
    }
}

void FaqPrefab::Deselect()
{
    // Does not call _onClose, as the owner itself asked for the closing.
    _expanded = false;
}

} // namespace brannoch
