/*
 * Keeps the question rows and the index of the open one, -1 for none. A click goes to the row,
 * which flips itself and calls back into SelectPrefab or DeselectPrefab.
 */
#include "menu/community/FaqPanel.h"

#include "menu/community/CommunityTexts.h"

namespace brannoch {

void FaqPanel::Init(const std::vector<FirestoreFrequentlyAskedQuestion>& questions)
{
    if (_filled)
        return;
    _filled = true;
    for (const FirestoreFrequentlyAskedQuestion& question : questions) {
        FaqPrefab& row = _rows.emplace_back();
        // The new row is already counted, so the first gets index 0.
        row.Init(
            static_cast<int>(_rows.size()) - 1, CommunityTexts::InLanguage(question.question),
            CommunityTexts::Body(question.answer), [this](int index) { SelectPrefab(index); },
            [this](int index) { DeselectPrefab(index); });
    }
    onChanged.emit();
}

void FaqPanel::Click(int index)
{
    if (index < 0 || index >= static_cast<int>(_rows.size()))
        return;
    _rows[static_cast<std::size_t>(index)].Click();
    onChanged.emit();
}

void FaqPanel::SelectPrefab(int index)
{
    if (index == _open)
        return;
    // Deselect makes no callback, so _open still holds the old index until the next line.
    if (_open >= 0 && _open < static_cast<int>(_rows.size()))
        _rows[static_cast<std::size_t>(_open)].Deselect();
    _open = index;
}

void FaqPanel::DeselectPrefab(int index)
{
    if (index == _open)
        _open = -1;
}

} // namespace brannoch
