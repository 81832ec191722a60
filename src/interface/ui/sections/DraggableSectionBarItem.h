#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <memory>
#include <sigc++/signal.h>
#include <string>

namespace brannoch {

class DraggableSectionMenuSelectionHighlighter;
class SectionRow;

/// What the two draggable section menus share on screen: the bar the player clicks and drags, the chosen and the
/// highlighted section, the labels' colours and the choice of a section. Each menu keeps its own sections and its
/// own rules; this part makes the bar's rules for them once everything is known, and drops them when it changes.
class DraggableSectionBarItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* bar READ bar WRITE setBar NOTIFY barChanged)
    Q_PROPERTY(int section READ section NOTIFY sectionChanged)
    Q_PROPERTY(int highlightedSection READ highlightedSection NOTIFY sectionChanged)
    Q_PROPERTY(QColor selectedColor MEMBER _selectedColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor deselectedColor MEMBER _deselectedColor NOTIFY settingsChanged)

public:
    QQuickItem* bar() const { return _bar; }
    void setBar(QQuickItem* bar);
    int section() const;
    int highlightedSection() const;

    Q_INVOKABLE void selectSection(int section);
    Q_INVOKABLE void forceSelectSection(int section, bool invokeEvent = false);

    // The pointer on the bar, in this item's units.
    Q_INVOKABLE void barEntered();
    Q_INVOKABLE void barExited();
    Q_INVOKABLE void barPressed();
    Q_INVOKABLE void barReleased();
    Q_INVOKABLE void barDragStarted();
    Q_INVOKABLE void barDragged(qreal dx);
    Q_INVOKABLE void barDropped();

Q_SIGNALS:
    void barChanged();
    void sectionChanged();
    void settingsChanged();
    /// The player chose another section.
    void sectionSelected(int section);

protected:
    /// `name` names the menu in the reports of a failed step.
    DraggableSectionBarItem(const char* name, QQuickItem* parent);
    ~DraggableSectionBarItem() override;

    /// The menu's rules once made; null before.
    virtual SectionRow* Rules() const = 0;
    /// Makes the rules when the bar and every section are known, leaving them null otherwise.
    virtual void Build() = 0;
    /// Drops the rules, which refer to the bar's.
    virtual void DropRules() = 0;
    virtual void SelectInRules(std::int32_t section) = 0;
    virtual void ForceSelectInRules(std::int32_t section, bool invokeEvent) = 0;

    /// Makes the rules once the bar and every section's label are known.
    bool Ready();
    /// The sections, the bar or the layout changed: the rules are made again at the next polish.
    void Reset();
    /// The bar's rules for a new menu.
    DraggableSectionMenuSelectionHighlighter& MakeHighlighter();
    DraggableSectionMenuSelectionHighlighter* Highlighter() const { return _highlighter.get(); }
    /// Passes the rules' change of section on to the screen.
    void FollowSection(sigc::signal<void(std::int32_t)>& changed);
    /// Where a step failed, for its report.
    std::string Where(const char* step) const { return _name + "." + step; }

    void updatePolish() override;

    QColor _selectedColor = QColor(175, 240, 255);
    QColor _deselectedColor = QColor(255, 255, 255);

private:
    template <typename Step> void OnBar(const char* step, Step&& run);

    std::string _name;
    QPointer<QQuickItem> _bar;
    std::unique_ptr<DraggableSectionMenuSelectionHighlighter> _highlighter;
};

} // namespace brannoch
