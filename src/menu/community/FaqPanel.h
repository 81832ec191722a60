#pragma once

#include "menu/MenuPage.h"
#include "menu/community/FaqPrefab.h"
#include "menu/community/FirestoreFrequentlyAskedQuestion.h"

#include <deque>
#include <sigc++/signal.h>
#include <vector>

namespace brannoch {

/// The hub's answers: one row per question, at most one open at a time.
class FaqPanel {
public:
    /// Fills the list once; later calls change nothing.
    void Init(const std::vector<FirestoreFrequentlyAskedQuestion>& questions);
    /// Opens or closes the question, closing the one that was open.
    void Click(int index);
    void SelectPrefab(int index);
    void DeselectPrefab(int index);

    bool Filled() const { return _filled; }
    const std::deque<FaqPrefab>& Rows() const { return _rows; }
    int OpenIndex() const { return _open; }
    MenuPage& Fade() { return _fade; }
    const MenuPage& Fade() const { return _fade; }

    sigc::signal<void()> onChanged;

private:
    std::deque<FaqPrefab> _rows;
    int _open = -1;
    bool _filled = false;
    MenuPage _fade;
};

} // namespace brannoch
