#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// Switches every shortcut off while it is shown, and on again when it is hidden or goes. It keeps no count: of two
/// shown at once, hiding one switches the shortcuts back on.
class KeyboardInputDisablerItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(KeyboardInputDisabler)

public:
    explicit KeyboardInputDisablerItem(QQuickItem* parent = nullptr);
    ~KeyboardInputDisablerItem() override;

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void Sync();

    bool _complete = false;
    bool _disabling = false;
};

} // namespace brannoch
