#pragma once

#include <functional>
#include <string>

namespace brannoch {

/// One question of the hub's answers: collapsed it shows the question, expanded also the answer.
class FaqPrefab {
public:
    /// The collapsed row's height, and how much taller than its answer an expanded row is.
    static constexpr float CollapsedHeight = 75;
    static constexpr float ExpandedExtra = 90;
    /// The expand icon's turn when collapsed (a plus) and expanded (a cross).
    static constexpr float CollapsedIconAngle = 45;
    static constexpr float ExpandedIconAngle = 0;

    void Init(int index, std::string question, std::string answer, std::function<void(int)> onOpen,
        std::function<void(int)> onClose);
    void Click();
    /// Collapses the row without telling the list.
    void Deselect();

    int Index() const { return _index; }
    const std::string& Question() const { return _question; }
    const std::string& Answer() const { return _answer; }
    bool Expanded() const { return _expanded; }
    float IconAngle() const { return _expanded ? ExpandedIconAngle : CollapsedIconAngle; }

private:
    int _index = -1;
    std::string _question;
    std::string _answer;
    bool _expanded = false;
    std::function<void(int)> _onOpen;
    std::function<void(int)> _onClose;
};

} // namespace brannoch
